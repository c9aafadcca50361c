/*
 * Reads the country and the own place in that order, then decodes whatever bytes remain as the
 * ranking rows.
 */
#include "windows/city/RankListAnswer.h"

SRankListAnswer ReadRankListAnswer(Bytes payload)
{
    ByteReader reader(payload);
    SRankListAnswer answer;
    answer.country = reader.Read<int32_t>().value_or(0);
    const auto ownPlace = reader.Read<int32_t>();
    if (!ownPlace)
        return answer;
    answer.ownPlace = *ownPlace;
    answer.rows = DecodeArray<SSortItemContext>(reader.Rest());
    return answer;
}
