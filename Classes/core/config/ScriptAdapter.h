#pragma once

#include "IClientScriptUpdate.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

/// One line of a table, cut into fields.
class CScriptRow final : public IScriptIterator {
public:
    /// The header names the fields; it is null for the header itself.
    CScriptRow(std::string_view line, char separator, const CScriptRow* header);

    int Size() const override { return static_cast<int>(m_fields.size()); }
    CVariant GetData(int index) const override;
    CVariant GetData(std::string_view name) const override;

private:
    std::vector<std::string> m_fields;
    const CScriptRow* m_header;
};

/// The rows of the two kinds of table, which are cut alike.
using CScriptAdaptercsv_row = CScriptRow;
using CScriptAdaptercse_row = CScriptRow;

/// A header line and rows, separated by commas if the header has one and else by blanks. There is no quoting.
class CScriptAdapter : public IScriptIterator {
public:
    CScriptAdapter() = default;
    CScriptAdapter(const CScriptAdapter&) = delete;
    CScriptAdapter& operator=(const CScriptAdapter&) = delete;

    /// False when the file is missing or has no header.
    virtual bool LoadScript(std::string_view path) = 0;
    const IScriptIterator* GetScriptIterator() const { return this; }

    int Size() const override { return static_cast<int>(m_rows.size()); }
    CVariant GetData(int index) const override;
    CVariant GetData(std::string_view name) const override;

protected:
    void AddLine(std::string_view line);
    bool HasHeader() const { return m_header.has_value(); }

private:
    std::optional<CScriptRow> m_header;
    std::deque<CScriptRow> m_rows;
    char m_separator = ',';
};

/// Lines end in LF or CR LF.
class CScriptAdapter_csv final : public CScriptAdapter {
public:
    bool LoadScript(std::string_view path) override;
};

/// Every line ends in CR LF. The rows before one that does not, or that is too long, are kept.
class CScriptAdapter_cse final : public CScriptAdapter {
public:
    bool LoadScript(std::string_view path) override;
};

/// A text file with CR LF line ends, read line by line from memory.
class CMemTextFile {
public:
    bool Open(std::string_view path);
    /// The next line without its end; nothing for one that has no end or more than `maxBytes` bytes.
    std::optional<std::string_view> GetLine(size_t maxBytes);
    bool IsEnd() const { return m_cursor >= m_text.size(); }
    /// Writes the text to a file on disk.
    bool Save(const std::string& file) const;

private:
    std::string m_text;
    size_t m_cursor = 0;
};
