#pragma once

#include "protocol/Wire.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace server {

/// An interact request as the client packed it: "14?1=5&2=6" has the path "14" and the values 1 and 2.
class Query {
public:
    /// Reads what follows the head of an InteractMsg::Request.
    static std::optional<Query> Parse(Bytes payload);

    /// The path as a number; 0 when it is none.
    int GetRequest() const { return ToNumber<int>(m_path); }

    /// The request written out again, as in "14?1=5&2=6".
    const std::string& GetUrl() const { return m_url; }

    /// The value with that number as an integer or a text; 0 or empty when it is missing or malformed.
    template <class T = int>
    T Get(int key) const
    {
        const auto found = m_values.find(std::to_string(key));
        if (found == m_values.end())
            return T{};
        if constexpr (std::is_integral_v<T>)
            return ToNumber<T>(found->second);
        else
            return T(found->second);
    }

private:
    template <class T>
    static T ToNumber(std::string_view text)
    {
        T number{};
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }

    std::string m_path;
    std::string m_url;
    std::map<std::string, std::string> m_values;
};

} // namespace server
