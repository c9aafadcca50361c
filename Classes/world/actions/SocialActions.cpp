/*
 * Applies the server's friend and mail messages to the lord's parts and then tells the listeners.
 * Data that changes the order of a list is followed by a sort before the response, so listeners
 * find the list in order. Lists of friends give their count up front, while a mail list is
 * measured by the size of its records.
 */
#include "world/actions/SocialActions.h"

#include "protocol/Actions.h"

namespace {

/// The rest of a list whose head gave that count. A few stray bytes at the end are let pass, a further record is not.
template <class Record>
std::optional<std::vector<Record>> ReadCounted(ByteReader& reader, int count)
{
    // The reader now stands behind the counted records. With records of 8 bytes and a count of 2,
    // 19 bytes leave 3 and pass; 24 bytes leave 8, a whole record too many, and the list is
    // refused.
    auto records = reader.ReadArray<Record>(count);
    return reader.Rest().size() < sizeof(Record) ? std::move(records) : std::nullopt;
}

} // namespace

void CFriendList_CSC::ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const
{
    ByteReader reader(data);
    const auto head = reader.Read<SFriendListHead>();
    const auto entries = head ? ReadCounted<SFriendClientContext>(reader, head->count) : std::nullopt;
    if (!entries)
        return;
    for (const SFriendClientContext& entry : *entries)
        friends.AddFriend(head->kind, entry);
    // Sorted once after all entries, not after each.
    friends.Sort(head->kind);
    lord.OnResponse(Response::FriendList);
}

void CAddFriend_CSC::ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const
{
    const auto added = Decode<SFriendAdded>(data);
    // An entry that the part refuses causes neither a sort nor a response.
    if (!added || !friends.AddFriend(added->kind, added->entry))
        return;
    friends.Sort(added->kind);
    lord.OnResponse(Response::AddFriend);
}

void CDelFriend_CSC::ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const
{
    const auto removed = Decode<SDelFriend>(data);
    if (!removed)
        return;
    friends.RemoveFriend(removed->kind, removed->id);
    lord.OnResponse(Response::DelFriend);
}

void CRefreshFriendData_CSC::ApplyTo(IThing& lord, IFriendPart& friends, Bytes data) const
{
    ByteReader reader(data);
    const auto count = reader.Read<uint16_t>();
    const auto records = count ? ReadCounted<SRefreshFriendContext>(reader, *count) : std::nullopt;
    if (!records)
        return;
    for (const SRefreshFriendContext& news : *records)
        friends.Refresh(news);
    // The refreshed records name no kind to the part, so the list of each kind is sorted again.
    for (const int kind : kFriendKinds)
        friends.Sort(kind);
    lord.OnResponse(Response::RefreshFriendData);
}

void CSendMailResult_CSC::ApplyTo(IThing& lord, IMailPart&, Bytes data) const
{
    // The byte is widened, so listeners must read an int32_t.
    if (const auto result = DecodeHead<uint8_t>(data))
        lord.OnResponse(Response::SendMail, AsBytes(int32_t{*result}));
}

void CMailSimpleData_CSC::ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const
{
    ByteReader reader(data);
    const auto mailClass = reader.Read<uint8_t>();
    if (!mailClass)
        return;
    // The message gives no count, so the class in its first byte decides how long a record is.
    const size_t size = *mailClass == MailClass::SystemRes ? sizeof(SMailResSimple) : sizeof(SMailSimple);
    // Records must fill the rest exactly. At a size of 40, 120 bytes give three mails and 100 give
    // none.
    if (!reader.Rest().empty() && reader.Rest().size() % size == 0) {
        while (const auto record = reader.Take(size))
            mails.AddMail(mails.CreatMail(*mailClass, *record));
        mails.Sort();
    }
    // Sent even when no mail was added, so an empty list is answered too.
    lord.OnResponse(Response::MailList);
}

void CMailDetailed_CSC::ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const
{
    ByteReader reader(data);
    const auto id = reader.Read<uint16_t>();
    IMail* mail = id ? mails.GetMail(*id) : nullptr;
    // The response goes out only if the mail is held and accepts its details.
    if (mail && mail->SetDetailedInfo(reader.Rest()))
        lord.OnResponse(Response::MailDetailedInfo, AsBytes(int32_t{*id}));
}

void CMailAdd_CSC::ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const
{
    ByteReader reader(data);
    const auto mailClass = reader.Read<uint8_t>();
    auto mail = mailClass ? mails.CreatMail(*mailClass, reader.Rest()) : nullptr;
    if (!mail)
        return;
    // Read now, because the move below leaves the pointer empty.
    const int32_t id = mail->GetID();
    if (!mails.AddMail(std::move(mail)))
        return;
    mails.Sort();
    lord.OnResponse(Response::AddMail, AsBytes(id));
}

void CMailDel_CSC::ApplyTo(IThing& lord, IMailPart& mails, Bytes data) const
{
    ByteReader reader(data);
    // The count byte is read first, then that many ids. A missing count becomes 0, and an empty
    // list is turned away below, as is one with bytes left over.
    const auto ids = reader.ReadArray<uint16_t>(reader.Read<uint8_t>().value_or(0));
    if (!ids || ids->empty() || !reader.AtEnd())
        return;
    for (const uint16_t id : *ids)
        mails.RemoveMail(id);
    mails.Sort();
    lord.OnResponse(Response::DelMail);
}

void CLookAtActor_CSC::Apply(IThing& lord, Bytes data) const
{
    const auto actorId = Decode<int32_t>(data);
    // Passed on only while that actor is in the world; the data is its id.
    if (actorId && FindActor(*actorId))
        lord.OnResponse(Response::LookAtActorInfo, data);
}
