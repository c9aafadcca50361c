// Mail: a lord reads, deletes and writes mails and takes what a system mail brings. A mail to a lord of this server
// arrives in that lord's inbox at once, online or not; one to a friend who only lives in the lists is taken and goes
// nowhere.

#include "protocol/Mail.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Friends.h"
#include "server/lord/Mail.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

/// A lord whose inbox holds this many mails gets no more from other lords.
constexpr size_t kInboxSize = 200;

void ReadMail(Session& session, uint16_t id)
{
    Lord& lord = session.GetLord();
    Mail* mail = Find(lord.mails, id);
    if (!mail)
        return session.Refuse("这封邮件已经不在了"_gbk);
    mail->read = true;
    SendMailDetail(lord, id);
}

void DeleteMails(Session& session, uint8_t count, Bytes rest)
{
    Lord& lord = session.GetLord();
    ByteReader reader(rest);
    const auto ids = reader.ReadArray<uint16_t>(count);
    if (count == 0 || !ids || !reader.AtEnd())
        return session.Refuse("删除邮件的请求有误"_gbk);
    std::vector<uint16_t> deleted;
    for (const uint16_t id : *ids)
        if (lord.mails.erase(id) > 0 && std::ranges::find(deleted, id) == deleted.end())
            deleted.push_back(id);
    if (deleted.empty())
        return session.Refuse("这些邮件已经不在了"_gbk);
    lord.Act(Action::DelMail, static_cast<uint8_t>(deleted.size()), deleted);
}

bool IsListedFriend(const Lord& lord, std::string_view name)
{
    const auto* friends = Find(lord.friends, FriendKind::Friend);
    return friends && std::ranges::any_of(*friends, [&](const auto& entry) { return entry.name.View() == name; });
}

uint8_t Send(Session& session, const SMailSend& letter)
{
    Lord& lord = session.GetLord();
    const std::string_view receiverName = letter.receiver.View();
    Lord* receiver = receiverName.empty() ? nullptr : session.GetServer().FindLord(receiverName);
    if (!receiver)
        return IsListedFriend(lord, receiverName) ? MailSendResult::Sent : MailSendResult::NoSuchReceiver;
    if (receiver->mails.size() >= kInboxSize)
        return MailSendResult::InboxFull;
    Mail mail;
    mail.mailClass = MailClass::Actor;
    mail.sender = lord.Name();
    mail.senderHead = lord.Prop(en_Creature_PropID_HeadID);
    mail.title = ToGbk(letter.title.View());
    mail.body = letter.body.Str();
    DeliverMail(*receiver, std::move(mail));
    return MailSendResult::Sent;
}

void TakeAttachments(Session& session, uint16_t id)
{
    Lord& lord = session.GetLord();
    Mail* mail = Find(lord.mails, id);
    if (!mail || mail->attachments.empty())
        return session.Refuse("这封邮件没有可领取的附件"_gbk);
    // What finds no room, goods in a full bag, stays in the mail for later.
    std::vector<SResItem> kept;
    for (const SResItem& item : mail->attachments)
        if (!lord.Give(item))
            kept.push_back(item);
    mail->attachments = std::move(kept);
    SendMailDetail(lord, id);
}

} // namespace

void RegisterMail(Registry& on)
{
    on.Command(Command::MailDetailedInfo, ReadMail);
    on.Command(Command::DelMail, DeleteMails);
    on.Command(Command::SendMail, [](Session& session, SMailSend letter) {
        session.GetLord().Act(Action::SendMail, Send(session, letter));
    });
    on.Command(Command::TakeMailRes, TakeAttachments);
}

} // namespace server
