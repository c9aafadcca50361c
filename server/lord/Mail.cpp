/*
 * Keeps a lord's inbox and sends it as lists, single arrivals and opened mails. Every new mail
 * goes through DeliverMail, which dates it, numbers it, announces it and stores it in lord.mails.
 * Mails of class SystemRes use wire records of their own that also tell of attachments, so the
 * class decides the layout both in lists and in details.
 */
#include "server/lord/Mail.h"

#include "core/text/Format.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Profile.h"

#include <algorithm>
#include <ctime>

namespace server {
namespace {

// Kept per lord. It only counts up, so ids start at 1 and a number isn't given out twice.
struct MailCounter {
    int lastId = 0;
};

// Local time. Month and day have no leading zeros, so these texts don't sort by time.
std::string TimeText(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return Format("%d-%d-%d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

// Fills the fields that both list records share, so Record needs members of these names.
template <class Record>
Record SimpleRecord(int id, const Mail& mail)
{
    Record record{};
    record.id = static_cast<uint16_t>(id);
    record.state = mail.read;
    record.sender = mail.sender;
    record.senderHead = mail.senderHead;
    record.title = mail.title;
    record.sendTime = mail.sendTime;
    return record;
}

Buffer Simple(int id, const Mail& mail)
{
    if (mail.mailClass != MailClass::SystemRes)
        return Pack(SimpleRecord<SMailSimple>(id, mail));
    auto record = SimpleRecord<SMailResSimple>(id, mail);
    // Follows the attachments as they are now: once they are emptied the flag turns false, while
    // the mail keeps its class and layout.
    record.hasRes = !mail.attachments.empty();
    return Pack(record);
}

Buffer Detail(const Mail& mail)
{
    const auto body = decltype(SMailDetail::body)::Of(mail.body);
    if (mail.mailClass != MailClass::SystemRes)
        return Pack(SMailDetail{mail.read, body});
    SMailResDetail record{mail.read, !mail.attachments.empty(), body, 0, {}};
    // Copies no more attachments than the record has places; places left over stay zeroed.
    std::copy_n(mail.attachments.begin(), std::min(mail.attachments.size(), std::size(record.items)), record.items);
    return Pack(record);
}

} // namespace

std::string MailBody(std::string_view text)
{
    // The text is escaped because it stands inside a quoted attribute.
    return Format(R"(<context><lb f="SimHei" c="0,0,0" s="24" t="%s"></lb></context>)", EscapeMarkup(text));
}

int DeliverMail(Lord& lord, Mail mail)
{
    if (mail.sendTime.empty())
        mail.sendTime = TimeText(std::time(nullptr));
    const int id = ++lord.State<MailCounter>().lastId;
    // The record must be packed before the next line moves the mail's texts away.
    lord.Act(Action::AddMail, static_cast<uint8_t>(mail.mailClass), Simple(id, mail));
    lord.mails[id] = std::move(mail);
    return id;
}

int DeliverSystemMail(Lord& lord, std::string_view title, std::string_view text, std::vector<SResItem> attachments)
{
    Mail mail;
    // Chosen before the attachments are moved out of the parameter below.
    mail.mailClass = attachments.empty() ? MailClass::System : MailClass::SystemRes;
    mail.sender = "系统"_gbk;
    mail.title = title;
    mail.body = MailBody(text);
    mail.attachments = std::move(attachments);
    return DeliverMail(lord, std::move(mail));
}

void SendMailDetail(Lord& lord, int id)
{
    if (const Mail* mail = Find(lord.mails, id))
        lord.Act(Action::MailDetailedInfo, static_cast<uint16_t>(id), Detail(*mail));
}

void StartMail(Lord& lord)
{
    DeliverSystemMail(lord, "欢迎主公"_gbk, "天下纷乱，群雄并起。愿主公广纳贤才，早成大业。"_gbk);
    if (lord.identity.veteran) {
        DeliverSystemMail(lord, "朝廷赏赐"_gbk, "主公屡立战功，朝廷特赐薄礼，请查收。"_gbk,
                          {{en_ResType_Silver, 0, 8000},
                           {en_ResType_Gold, 0, 20},
                           {en_ResType_Goods, GoodsId::Equipment(EquipmentType::Cloak, Quality::Purple), 1}});
        Mail letter;
        letter.mailClass = MailClass::Actor;
        letter.sender = "陆青禾"_gbk;
        letter.senderHead = kHeadPictures + 2;
        letter.title = "明日同去围猎"_gbk;
        letter.body = MailBody("城外秋草正肥，明日辰时东门相见，不见不散。"_gbk);
        DeliverMail(lord, std::move(letter));
    }

    // They came an hour apart, so that the inbox has one order.
    constexpr std::time_t kHour = 3600;
    // Begins one hour further back than there are mails, so the last one is dated an hour ago.
    // With three mails it begins 4 hours back and the loop gives 3, 2 and 1.
    std::time_t sent = std::time(nullptr) - kHour * (std::ssize(lord.mails) + 1);
    for (auto& [id, mail] : lord.mails)
        mail.sendTime = TimeText(sent += kHour);
}

void SendMails(Lord& lord)
{
    // One message goes out for each mail class that occurs; an empty inbox sends nothing.
    std::map<uint8_t, Buffer> lists;
    for (const auto& [id, mail] : lord.mails)
        Append(lists[static_cast<uint8_t>(mail.mailClass)], Simple(id, mail));
    for (const auto& [mailClass, records] : lists)
        lord.Act(Action::MailList, mailClass, records);
}

} // namespace server
