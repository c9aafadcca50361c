/*
 * Draws an id below the table's `MAXNUM` and looks up its text.
 */
#include "core/config/LoadingPrompt.h"

#include "core/GlobalClient.h"
#include "core/XmlParser.h"

std::string RandomLoadingPrompt()
{
    const CXmlParser& tips = XmlTable("scp/loadingprompt.xml");
    const int count = IntAttribute(tips.GetRootNode(), "MAXNUM", 1);
    // `MAXNUM` 20 draws from 0 to 19; 0 would give the range 0 to -1.
    if (count < 1)
        return {};
    return std::string(
        TextAttribute(tips.GetNodeByProp("id", CGlobalClient::GenerateRandomNum(0, count - 1)), "detail"));
}
