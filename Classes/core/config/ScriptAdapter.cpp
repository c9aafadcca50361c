/*
 * Text tables are cut into rows and fields that can be read by position or by name. The two
 * adapters differ in how they split a file into lines; both pass each line to `AddLine`, which
 * takes the first non-empty one as header and the others as rows. Variants handed out point into
 * the adapter's own storage, so they must not outlive it.
 */
#include "core/config/ScriptAdapter.h"

#include "core/Log.h"
#include "engine/Assets.h"

#include <fstream>

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    // Only ASCII letters are folded; other bytes must match exactly.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Cuts off and answers what stands before the first separator.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    // From "a,b" this takes "a" and leaves "b". Without a separator `find` gives `npos`,
    // everything is taken, and the `min` below keeps the removal within the text.
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

} // namespace

CScriptRow::CScriptRow(std::string_view line, char separator, const CScriptRow* header) : m_header(header)
{
    constexpr size_t kMaxFields = 1024;
    while (!line.empty() && m_fields.size() < kMaxFields) {
        const std::string_view field = TakeUntil(line, separator);
        // Empty fields count between commas, where they hold a column's place: "a,,c" has three
        // fields. Runs of blanks act as one separator, so "a  c" has two. A trailing comma adds no
        // field.
        if (!field.empty() || separator == ',')
            m_fields.emplace_back(field);
    }
}

CVariant CScriptRow::GetData(int index) const
{
    return index >= 0 && index < Size() ? CVariant(std::string_view(m_fields[index])) : CVariant();
}

CVariant CScriptRow::GetData(std::string_view name) const
{
    // The header row has no header of its own, so a look-up by name in it gives an empty variant.
    // If two columns share a name, the first wins.
    for (int column = 0; m_header && column < m_header->Size(); ++column) {
        if (SameName(m_header->m_fields[column], name))
            return GetData(column);
    }
    return {};
}

CVariant CScriptAdapter::GetData(int index) const
{
    return index >= 0 && index < Size() ? CVariant(&m_rows[index]) : CVariant();
}

CVariant CScriptAdapter::GetData(std::string_view name) const
{
    // A row's name is its first field, compared without regard to ASCII case.
    const auto row = std::ranges::find_if(m_rows, [&](const CScriptRow& row) { return SameName(row[0].Text(), name); });
    return row != m_rows.end() ? CVariant(&*row) : CVariant();
}

void CScriptAdapter::AddLine(std::string_view line)
{
    if (line.empty())
        return;
    if (!m_header) {
        // The header line settles the separator for the whole table; a comma in a later line
        // changes nothing.
        m_separator = line.find(',') != std::string_view::npos ? ',' : ' ';
        // Each row keeps a pointer to this header, which is why adapters cannot be copied and the
        // header must not be replaced once rows exist.
        m_header.emplace(line, m_separator, nullptr);
    } else if (m_rows.emplace_back(line, m_separator, &*m_header).Size() == 0) {
        // A line of nothing but blanks has no fields in a table separated by blanks, so its row is
        // taken out again.
        m_rows.pop_back();
    }
}

bool CScriptAdapter_csv::LoadScript(std::string_view path)
{
    const std::string file = engine::assets().read(path).value_or("");
    for (std::string_view rest = file; !rest.empty();) {
        const std::string_view line = TakeUntil(rest, '\n');
        // `ends_with` counts as 1 or 0 here, so just one trailing CR is cut off.
        AddLine(line.substr(0, line.size() - line.ends_with('\r')));
    }
    return HasHeader();
}

bool CScriptAdapter_cse::LoadScript(std::string_view path)
{
    constexpr size_t kMaxLineBytes = 8190;
    CMemTextFile file;
    if (!file.Open(path)) {
        Log("load file %s failed!", path);
        return false;
    }
    while (!file.IsEnd()) {
        const auto line = file.GetLine(kMaxLineBytes);
        // Leaving the loop is not a failure: the result depends only on whether a header was read.
        if (!line)
            break;
        AddLine(*line);
    }
    return HasHeader();
}

bool CMemTextFile::Open(std::string_view path)
{
    const auto text = engine::assets().read(path);
    m_text = text.value_or("");
    m_cursor = 0;
    return text.has_value();
}

std::optional<std::string_view> CMemTextFile::GetLine(size_t maxBytes)
{
    const size_t end = m_text.find('\r', m_cursor);
    // The tests must keep this order: once `end` is found, the cursor is known to lie inside the
    // text and can be used as an index. A zero byte at the start of a line also ends the reading.
    if (end == std::string::npos || end - m_cursor > maxBytes || m_text[m_cursor] == '\0')
        return std::nullopt;
    const auto line = std::string_view(m_text).substr(m_cursor, end - m_cursor);
    // Steps over the CR and the byte after it, which is not checked. The cursor may pass the end
    // of the text, hence the `>=` in `IsEnd`.
    m_cursor = end + 2;
    return line;
}

bool CMemTextFile::Save(const std::string& file) const
{
    // Flushing before the stream is tested lets a failed write show in the result.
    return static_cast<bool>(std::ofstream(file, std::ios::binary) << m_text << std::flush);
}
