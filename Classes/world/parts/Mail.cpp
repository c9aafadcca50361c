/*
 * Fills a mail in two steps and answers property look-ups on it. TakeSimple decodes the heading
 * with the id, and TakeDetail adds the body; CMailSysRes runs the same two with its own record
 * types and then sees to the attachments. A record that fails to decode changes nothing.
 */
#include "world/parts/Mail.h"

#include "protocol/Properties.h"
#include "world/parts/Lookup.h"

template <class Record>
std::optional<Record> CMail::TakeSimple(Bytes bytes)
{
    const auto record = Decode<Record>(bytes);
    if (record) {
        m_id = record->id;
        m_state = record->state;
        m_senderHead = record->senderHead;
        m_sender = record->sender.Text();
        m_title = record->title.Text();
        m_sendTime = record->sendTime.Text();
    }
    return record;
}

template <class Record>
std::optional<Record> CMail::TakeDetail(Bytes bytes)
{
    const auto record = Decode<Record>(bytes);
    if (record) {
        m_state = record->state;
        m_body = record->body.Text();
        m_detailed = true;
    }
    return record;
}

bool CMail::SetSimpleInfo(Bytes record)
{
    return TakeSimple<SMailSimple>(record).has_value();
}

bool CMail::SetDetailedInfo(Bytes record)
{
    return TakeDetail<SMailDetail>(record).has_value();
}

int CMail::GetPropNum(int id) const
{
    switch (id) {
    case MailProp::Id:
        return m_id;
    case MailProp::State:
        return m_state;
    case MailProp::SenderHead:
        return m_senderHead;
    default:
        return -1;
    }
}

// The views point into the mail's own strings and hold until the next record is set or the mail is
// destroyed.
std::string_view CMail::GetPropStr(int id) const
{
    switch (id) {
    case MailProp::Sender:
        return m_sender;
    case MailProp::Title:
        return m_title;
    case MailProp::Body:
        return m_body;
    case MailProp::SendTime:
        return m_sendTime;
    default:
        return "";
    }
}

bool CMailSysRes::SetSimpleInfo(Bytes record)
{
    const auto simple = TakeSimple<SMailResSimple>(record);
    if (simple)
        m_hasRes = simple->hasRes;
    return simple.has_value();
}

bool CMailSysRes::SetDetailedInfo(Bytes record)
{
    const auto detail = TakeDetail<SMailResDetail>(record);
    if (!detail)
        return false;
    m_hasRes = detail->hasRes;
    // Starts anew, so a repeated detail replaces the attachments. With any hasRes but 1 the list
    // stays empty.
    m_items.clear();
    if (m_hasRes == 1)
        for (const SMailResItem& item : detail->items)
            AddRes(item);
    return true;
}

int CMailSysRes::GetPropNum(int id) const
{
    // For the other classes of mail HasRes falls through to -1.
    return id == MailProp::HasRes ? m_hasRes : CMail::GetPropNum(id);
}

const SMailResItem* CMailSysRes::GetRes(int index) const
{
    return Nth(m_items, index);
}

void CMailSysRes::AddRes(SMailResItem item)
{
    // Of three items with valid types and counts of 5, 0 and 3 two are kept, and GetRes(1) gives
    // the one with 3, so an index need not match the place in the record.
    if (item.type >= en_ResType_Silver && item.type <= kResTypeHero && item.count > 0)
        m_items.push_back(item);
}
