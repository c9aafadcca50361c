/*
 * Fills fixed templates to make complete XML documents, with award and text elements both passing
 * through the same root.
 */
#include "ui/common/FloatMsgXmlFormat.h"

#include "core/text/Format.h"

namespace {
constexpr FormatText chRootxml_format = "<?xml version=\"1.0\" encoding=\"utf-8\"?><FA>%s</FA>";
constexpr FormatText chAwardInfo_format = "<A type=\"%d\" id=\"%d\" num=\"%d\"></A>";
constexpr FormatText chTextMsg_format = "<T c=\"%s\"></T>";
} // namespace

// The elements go in as they are, so the caller must already have escaped any text inside them.
std::string CFloatMsgXmlFormat::CreateXmlRootBuf(std::string_view elements)
{
    return Format(chRootxml_format, elements);
}

std::string CFloatMsgXmlFormat::CreateXmlAwardInfo(const SAwardInfoNode& award)
{
    return CreateXmlRootBuf(Format(chAwardInfo_format, award.type, award.id, award.count));
}

std::string CFloatMsgXmlFormat::CreateXmlMsg(std::string_view gbk)
{
    // The text lands inside an attribute, where a bare ampersand or less-than sign would break the
    // document.
    return CreateXmlRootBuf(Format(chTextMsg_format, EscapeMarkup(ToUtf8(gbk))));
}
