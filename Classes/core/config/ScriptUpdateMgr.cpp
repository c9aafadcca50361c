/*
 * Script tables are read from the assets and handed to the sinks registered for their path.
 * `LoadScript` registers a sink and delivers to it at once, while `UpdateScript` reads a known
 * path again for the sinks it already has. All callers share one reference-counted instance. A
 * table lives only during its delivery, so sinks must copy what they need.
 */
#include "core/config/ScriptUpdateMgr.h"

#include "core/Log.h"
#include "core/config/ScriptAdapter.h"
#include "engine/Assets.h"

namespace {

std::unique_ptr<CScriptUpdateMgr> g_instance;

/// The file that the path names, for the log.
std::string FileOf(std::string_view path)
{
    return engine::assets().locate(path).value_or(std::string(path));
}

} // namespace

CScriptUpdateMgr* CScriptUpdateMgr::GetInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<CScriptUpdateMgr>();
    ++g_instance->m_references;
    return g_instance.get();
}

void CScriptUpdateMgr::Release()
{
    // The reset destroys the object this method runs on, so nothing may touch a member after it.
    if (--m_references == 0)
        g_instance.reset();
}

bool CScriptUpdateMgr::LoadScript(std::string_view path, IScriptUpdateSink* sink)
{
    if (path.empty() || !sink)
        return false;
    // The registration outlasts a failed load or a refusal by the sink; a sink must be
    // unregistered before it is destroyed.
    RegisterSink(path, sink);
    Log("%s", FileOf(path));
    const auto table = Load(path);
    if (!table)
        return false;
    ++m_loadsInProgress;
    // Every sink registered for the path receives the table, not just the one passed in.
    const bool taken = Deliver(path, *table, &IScriptUpdateSink::OnScriptLoad);
    --m_loadsInProgress;
    if (!taken)
        Log("%s update failed", FileOf(path));
    return taken;
}

bool CScriptUpdateMgr::UpdateScript(std::string_view path)
{
    // A path stays known after its last sink has gone. Its table is then still read, and the
    // delivery to nobody counts as success.
    const auto table = m_scripts.contains(path) ? Load(path) : nullptr;
    if (!table)
        return false;
    const bool taken = Deliver(path, *table, &IScriptUpdateSink::OnScriptUpdate);
    if (!taken)
        Log("脚本文件%s更新失败", FileOf(path));
    return taken;
}

void CScriptUpdateMgr::RegisterSink(std::string_view path, IScriptUpdateSink* sink)
{
    auto& sinks = m_scripts[SCRIPT_KEY(path)].sinks;
    // Only the most recent sink is compared, so registering the same one twice in a row has no
    // further effect.
    if (sink && (sinks.empty() || sinks.back() != sink))
        sinks.push_back(sink);
}

void CScriptUpdateMgr::UnRegisterSink(std::string_view path, IScriptUpdateSink* sink)
{
    // Removes all entries of this sink but keeps the path itself.
    if (const auto script = m_scripts.find(path); script != m_scripts.end())
        std::erase(script->second.sinks, sink);
}

std::unique_ptr<IScriptIterator> CScriptUpdateMgr::Load(std::string_view path)
{
    std::unique_ptr<CScriptAdapter> table;
    // The last three characters choose the reader, and case matters; any other ending gives null.
    if (path.ends_with("csv"))
        table = std::make_unique<CScriptAdapter_csv>();
    else if (path.ends_with("cse"))
        table = std::make_unique<CScriptAdapter_cse>();
    return table && table->LoadScript(path) ? std::move(table) : nullptr;
}

bool CScriptUpdateMgr::Deliver(std::string_view path, const IScriptIterator& table, Delivery delivery)
{
    // A sink may unregister itself, or another, while it is called.
    const auto& registered = m_scripts[SCRIPT_KEY(path)].sinks;
    // The loop runs over a copy while `registered` refers to the live list. With sinks A and B, if
    // A unregisters B, B is no longer found there and is skipped as a success. The first sink to
    // answer false ends the delivery, so those after it get nothing.
    return std::ranges::all_of(std::vector(registered), [&](IScriptUpdateSink* sink) {
        return std::ranges::find(registered, sink) == registered.end() || (sink->*delivery)(&table, path);
    });
}
