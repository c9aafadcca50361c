/*
 * Reads the kind and code first to sort out foreign or short answers, then decodes the whole
 * payload again as the result record.
 */
#include "windows/hero/StrengthenAnswer.h"

std::optional<SStrengthenAnswer> ReadStrengthenAnswer(Bytes payload)
{
    ByteReader reader(payload);
    const auto kind = reader.Read<uint8_t>();
    const auto code = reader.Read<uint16_t>();
    // Tests whether a code was read, not whether it is zero.
    if (kind != ComposeKind::Equipment || !code)
        return std::nullopt;
    SStrengthenAnswer answer{*code, std::nullopt};
    if (*code == StrengthenCode::Done)
        answer.result = DecodeHead<SStrengthenResult>(payload);
    return answer;
}
