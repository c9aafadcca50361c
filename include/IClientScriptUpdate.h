#pragma once

/// Row-and-column text tables, read into a tree of variants and handed to those who asked for them.

#include <cstdint>
#include <string_view>
#include <variant>

class IScriptIterator;

/// The order of `VARIANT`'s alternatives.
enum class VariantType { Empty, Long, Float, String, Object };

/// A text or an object in a variant belongs to its table.
using VARIANT = std::variant<std::monostate, int32_t, double, std::string_view, const IScriptIterator*>;

/// A table, a row, a field, or the emptiness that every failed look-up gives.
class CVariant {
public:
    CVariant() = default;
    CVariant(VARIANT value) : m_value(value) {}

    VariantType Type() const { return static_cast<VariantType>(m_value.index()); }

    /// An entry of a table or a row; anything else shows the assertion box.
    CVariant operator[](int index) const;

    /// Numbers convert into each other, and texts into numbers; another pair shows the assertion box.
    void ChangeType(VariantType type);

    /// Empty or 0 for what does not convert.
    std::string_view Text() const;
    int32_t Long() const;
    double Float() const;
    const IScriptIterator* Object() const;

private:
    VARIANT m_value;
};

/// A table, whose rows are named by their first field, or a row, whose fields are named by the header.
/// Names are compared without regard to ASCII case.
class IScriptIterator {
public:
    virtual ~IScriptIterator() = default;

    virtual int Size() const = 0;
    virtual CVariant GetData(int index) const = 0;
    virtual CVariant GetData(std::string_view name) const = 0;

    CVariant operator[](int index) const { return GetData(index); }
    CVariant operator[](std::string_view name) const { return GetData(name); }
};

/// Takes what it needs from a table, which lives only for the call, and answers whether it could.
class IScriptUpdateSink {
public:
    virtual ~IScriptUpdateSink() = default;

    virtual bool OnScriptLoad(const IScriptIterator* table, std::string_view path) = 0;
    virtual bool OnScriptUpdate(const IScriptIterator* table, std::string_view path) = 0;
};

class IScriptUpdateMgr {
public:
    virtual ~IScriptUpdateMgr() = default;

    /// Registers the sink and hands the table to all sinks of that path, until one refuses it.
    virtual bool LoadScript(std::string_view path, IScriptUpdateSink* sink) = 0;
    /// Hands a fresh copy of the table to its sinks.
    virtual bool UpdateScript(std::string_view path) = 0;
    virtual void RegisterSink(std::string_view path, IScriptUpdateSink* sink) = 0;
    virtual void UnRegisterSink(std::string_view path, IScriptUpdateSink* sink) = 0;
    /// Gives back the reference that getting the manager counted.
    virtual void Release() = 0;
};
