#pragma once

#include "IClientScriptUpdate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Makes lord names from a surname and a given name, each drawn from its own list. Texts are GBK.
class CRandomActorName {
public:
    virtual ~CRandomActorName() = default;

    /// Fills the lists from the surname and given-name tables; false when either cannot be read.
    bool Create();

    void AddSurName(std::string_view name) { m_surnames.emplace_back(name); }
    void AddBoyName(std::string_view name) { m_boyNames.emplace_back(name); }
    void AddGirlName(std::string_view name) { m_girlNames.emplace_back(name); }

    /// A name for `Sex::Male` or `Sex::Female`; nothing for another sex or while a list it needs is empty.
    std::optional<std::string_view> RadomName(int sex);

private:
    std::vector<std::string> m_surnames;
    std::vector<std::string> m_boyNames;
    std::vector<std::string> m_girlNames;
    std::string m_lastName;
};

/// Hands the surnames of "csv/randomsurname.csv" to a name store. The table's first row describes its columns.
class CRandomSurNameConfig final : public IScriptUpdateSink {
public:
    static constexpr std::string_view kFile = "csv/randomsurname.csv";

    bool Create(CRandomActorName* names);

    bool OnScriptLoad(const IScriptIterator* table, std::string_view path) override;
    bool OnScriptUpdate(const IScriptIterator* table, std::string_view path) override
    {
        return OnScriptLoad(table, path);
    }

private:
    CRandomActorName* m_names = nullptr;
};

/// Hands the given names of "csv/randomname.csv" to a name store: a name, then 1 for a boy's or 2 for a girl's.
class CRandomNameConfig final : public IScriptUpdateSink {
public:
    static constexpr std::string_view kFile = "csv/randomname.csv";

    bool Create(CRandomActorName* names);

    bool OnScriptLoad(const IScriptIterator* table, std::string_view path) override;
    bool OnScriptUpdate(const IScriptIterator* table, std::string_view path) override
    {
        return OnScriptLoad(table, path);
    }

private:
    CRandomActorName* m_names = nullptr;
};
