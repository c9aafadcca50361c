/*
 * Settings are reset to their defaults and then overwritten one by one with what the configuration
 * file holds.
 */
#include "core/config/GameParameter.h"

#include "core/XmlParser.h"
#include "core/text/Format.h"

CGameParameter g_GameParameter;

bool CGameParameter::LoadParameter()
{
    *this = {};
    CXmlParser file;
    const bool loaded = file.LoadXmlFile("config.xml");

    constexpr size_t kMaxAddressBytes = 31;
    if (const char* text = file.GetNodeTextByName("ip"))
        ip = std::string_view(text).substr(0, kMaxAddressBytes);

    // An absent key leaves the number as it is, which after the reset means its default.
    const auto readNumber = [&](const char* key, int& number) {
        if (const char* text = file.GetNodeTextByName(key))
            number = ParseInt(text);
    };
    readNumber("port", port);
    readNumber("reconnecttimes", reconnectTimes);
    readNumber("reconnectinterval", reconnectInterval);
    return loaded;
}
