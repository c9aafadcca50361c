#pragma once

#include "protocol/Wire.h"

#include <typeinfo>

/// What a window event carries: two plain numbers, or bytes, a text or an object that the sender keeps alive
/// for the call. Asking for what it does not hold gives nothing, so a script's number is never taken for more.
class WndArg {
public:
    WndArg() = default;
    WndArg(Bytes payload) : m_kind(Kind::Payload), m_bytes(payload) {}

    static WndArg Numbers(int32_t first, int32_t second = 0)
    {
        WndArg arg;
        arg.m_first = first;
        arg.m_second = second;
        return arg;
    }

    /// A text, with a number that goes along with it as the second.
    static WndArg OfText(std::string_view text, int32_t second = 0)
    {
        WndArg arg = Numbers(0, second);
        arg.m_kind = Kind::Text;
        arg.m_bytes = TextBytes(text);
        return arg;
    }

    template <class T>
    static WndArg OfObject(const T& object)
    {
        WndArg arg;
        arg.m_object = &object;
        arg.m_type = &typeid(T);
        return arg;
    }

    int32_t First() const { return m_first; }
    int32_t Second() const { return m_second; }

    bool HasPayload() const { return m_kind == Kind::Payload; }
    Bytes Payload() const { return HasPayload() ? m_bytes : Bytes(); }

    std::optional<std::string_view> Text() const
    {
        return m_kind == Kind::Text ? std::optional(DecodeText(m_bytes)) : std::nullopt;
    }

    /// The object, for the very type that it was given as.
    template <class T>
    const T* Object() const
    {
        return m_type && *m_type == typeid(T) ? static_cast<const T*>(m_object) : nullptr;
    }

private:
    enum class Kind : uint8_t { Plain, Payload, Text };

    Kind m_kind = Kind::Plain;
    int32_t m_first = 0;
    int32_t m_second = 0;
    Bytes m_bytes;
    const void* m_object = nullptr;
    const std::type_info* m_type = nullptr;
};
