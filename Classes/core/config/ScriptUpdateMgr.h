#pragma once

#include "IClientScriptUpdate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CScriptUpdateMgr final : public IScriptUpdateMgr {
public:
    /// The one instance, which lives until every call of this has been matched by a `Release`.
    static CScriptUpdateMgr* GetInstance();

    bool LoadScript(std::string_view path, IScriptUpdateSink* sink) override;
    bool UpdateScript(std::string_view path) override;
    void RegisterSink(std::string_view path, IScriptUpdateSink* sink) override;
    void UnRegisterSink(std::string_view path, IScriptUpdateSink* sink) override;
    void Release() override;

    /// How many loads are handing their tables to the sinks just now.
    int GetLoadsInProgress() const { return m_loadsInProgress; }

private:
    using SCRIPT_KEY = std::string;
    struct SCRIPT_INFO {
        std::vector<IScriptUpdateSink*> sinks;
    };
    using Delivery = bool (IScriptUpdateSink::*)(const IScriptIterator*, std::string_view);

    static std::unique_ptr<IScriptIterator> Load(std::string_view path);
    bool Deliver(std::string_view path, const IScriptIterator& table, Delivery delivery);

    std::map<SCRIPT_KEY, SCRIPT_INFO, std::less<>> m_scripts;
    int m_references = 0;
    int m_loadsInProgress = 0;
};
