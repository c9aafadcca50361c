/*
 * Turns the packed bytes of one request into a path, a map of values and the request's text form.
 * Parse gives nothing unless the count is 1 and the payload ends exactly where its sections do.
 */
#include "server/Query.h"

namespace server {

namespace {

std::optional<std::string> ReadText(ByteReader& reader)
{
    const std::string_view text = DecodeText(reader.Rest());
    // One byte more is taken for the zero that ends the text.
    return reader.Take(text.size() + 1) ? std::optional<std::string>(text) : std::nullopt;
}

} // namespace

std::optional<Query> Query::Parse(Bytes payload)
{
    ByteReader reader(payload);
    const auto requestCount = reader.Read<uint16_t>();
    const auto path = ReadText(reader);
    if (requestCount != 1 || !path)
        return std::nullopt;

    Query query;
    query.m_path = query.m_url = *path;
    const auto readSection = [&](char opener) {
        const auto count = reader.Read<uint8_t>();
        for (int i = 0; i < count.value_or(0); ++i) {
            const auto key = ReadText(reader);
            const auto value = ReadText(reader);
            if (!key || !value)
                return false;
            query.m_url += (i == 0 ? opener : '&') + *key + '=' + *value;
            // A repeated key keeps its first value, though the text shows both: 14?1=5&1=6 yields
            // 5 for key 1.
            query.m_values.emplace(*key, *value);
        }
        return count.has_value();
    };
    if (!reader.AtEnd() && !readSection('?'))
        return std::nullopt;
    if (!reader.AtEnd() && (reader.Read<char>() != '#' || !readSection('#') || !reader.AtEnd()))
        return std::nullopt;
    return query;
}

} // namespace server
