/*
 * Turns a raw yamen payload into records by reading its fixed head first and then the array behind
 * it, so a short payload still yields what its head held.
 */
#include "windows/city/YamenRecords.h"

#include <algorithm>

std::optional<yamen::SWantedPage> yamen::DecodeWantedPage(Bytes payload)
{
    const auto page = DecodeHead<int32_t>(payload);
    if (!page)
        return std::nullopt;
    // Pages count from 0, so a lone page 3 gives a count of 4.
    SWantedPage decoded{*page, *page + 1, std::nullopt};
    const auto head = DecodeHead<SWantedPageHead>(payload);
    if (!head)
        return decoded;
    decoded.pageCount = head->pageCount;
    decoded.records = DecodeArray<SWantedContext>(payload.subspan(sizeof(SWantedPageHead)));
    return decoded;
}

yamen::SArrestedList yamen::DecodeArrested(Bytes payload)
{
    SArrestedList list;
    // Read apart from the full head, so a payload that ends early still gives the kill value.
    if (const auto killValue = DecodeHead<int32_t>(payload))
        list.killValue = *killValue;
    if (const auto head = DecodeHead<SArrestedHead>(payload)) {
        list.secondsLeft = std::max(0, head->secondsLeft);
        list.records = DecodeArray<SArrestedContext>(payload.subspan(sizeof(SArrestedHead)));
    }
    return list;
}
