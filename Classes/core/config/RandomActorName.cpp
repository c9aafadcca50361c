/*
 * Two short-lived sinks read the name tables and push each name into the lists of
 * `CRandomActorName`, which then draws from them. `Create` makes the sinks, and `LoadInto` has the
 * script manager call their `OnScriptLoad` before it returns. `RadomName` finds nothing until the
 * lists are filled, so `Create` comes first.
 */
#include "core/config/RandomActorName.h"

#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/config/ScriptUpdateMgr.h"
#include "protocol/Properties.h"

#include <memory>

namespace {

/// The given-name table's marks in its second column.
enum NameKind : int32_t { kBoy = 1, kGirl = 2 };

/// Gives a sink's table to it, and lets go of the manager again afterwards.
bool LoadInto(IScriptUpdateSink& sink, std::string_view file)
{
    // `GetInstance` counts a reference, so the deleter gives it back with `Release` instead of
    // deleting the manager.
    const auto release = [](CScriptUpdateMgr* manager) { manager->Release(); };
    const std::unique_ptr<CScriptUpdateMgr, decltype(release)> manager(CScriptUpdateMgr::GetInstance(), release);
    // The manager registers the sink even when the load fails, so the sink is unregistered
    // whatever the result.
    const bool loaded = manager->LoadScript(file, &sink);
    // The sink lives only as long as the call that made it.
    manager->UnRegisterSink(file, &sink);
    if (!loaded)
        Log("load [%s] failed !", file);
    return loaded;
}

/// Calls `visit` with every row of the table but the first, which names the columns for the editor.
template <class Visit>
void ForEachDataRow(const IScriptIterator& table, Visit visit)
{
    // The adapter already keeps the file's first non-empty line apart as its header, so row 0 is
    // the second such line and the names begin with the third.
    for (int row = 1; row < table.Size(); ++row) {
        if (const IScriptIterator* fields = table[row].Object())
            visit(*fields);
    }
}

const std::string* Draw(const std::vector<std::string>& names)
{
    if (names.empty())
        return nullptr;
    const int last = static_cast<int>(names.size()) - 1;
    return &names[static_cast<size_t>(CGlobalClient::GenerateRandomNum(0, last))];
}

} // namespace

bool CRandomActorName::Create()
{
    CRandomSurNameConfig surnames;
    CRandomNameConfig givenNames;
    // Both tables are read before the results are combined, so a failure of the first does not
    // keep the second from loading.
    const bool surnamesRead = surnames.Create(this);
    const bool givenNamesRead = givenNames.Create(this);
    return surnamesRead && givenNamesRead;
}

std::optional<std::string_view> CRandomActorName::RadomName(int sex)
{
    if (sex != Sex::Male && sex != Sex::Female)
        return std::nullopt;
    const std::string* surname = Draw(m_surnames);
    const std::string* givenName = Draw(sex == Sex::Male ? m_boyNames : m_girlNames);
    if (!surname || !givenName)
        return std::nullopt;
    // The answer is a view into `m_lastName`, which the next successful call overwrites. A caller
    // that keeps the name longer must copy it.
    m_lastName = *surname + *givenName;
    return m_lastName;
}

bool CRandomSurNameConfig::Create(CRandomActorName* names)
{
    if (!names)
        return false;
    // The store must be set before the load, because `OnScriptLoad` runs inside it and refuses a
    // null store.
    m_names = names;
    return LoadInto(*this, kFile);
}

bool CRandomSurNameConfig::OnScriptLoad(const IScriptIterator* table, std::string_view)
{
    if (!table || !m_names)
        return false;
    ForEachDataRow(*table, [this](const IScriptIterator& row) { m_names->AddSurName(row[0].Text()); });
    return true;
}

bool CRandomNameConfig::Create(CRandomActorName* names)
{
    if (!names)
        return false;
    m_names = names;
    return LoadInto(*this, kFile);
}

bool CRandomNameConfig::OnScriptLoad(const IScriptIterator* table, std::string_view)
{
    if (!table || !m_names)
        return false;
    ForEachDataRow(*table, [this](const IScriptIterator& row) {
        // Table fields are texts, so a copy of the variant is converted before it is compared: "2"
        // becomes 2. Rows with a mark other than 1 or 2 are skipped.
        CVariant kind = row[1];
        kind.ChangeType(VariantType::Long);
        if (kind.Long() == kBoy)
            m_names->AddBoyName(row[0].Text());
        else if (kind.Long() == kGirl)
            m_names->AddGirlName(row[0].Text());
    });
    return true;
}
