// The mail window's reading panel: one mail with its sender, title and time, its body cut into runs, and its
// attachments to take.

#include "windows/city/EmailShared.h"
#include "windows/city/EmailWnd.h"

#include "IMailPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "protocol/Reward.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/city/MailBody.h"
#include "windows/hero/EquipmentProp.h"
#include "world/parts/Mail.h"

#include <cmath>

using email::FitGbk;
using email::MakeLabel;
using email::Picture;

namespace {

using namespace engine;

/// In the reading panel the sender stops short of the time, and the title of the panel's edge.
constexpr float kReadSenderWidth = 420;
constexpr float kReadTitleWidth = 770;

/// The picture of an attachment; null for a type that mail does not show.
Ref<Sprite> AttachmentPicture(const SMailResItem& item)
{
    switch (item.type) {
    case en_ResType_Goods:
        return g_GlobalClient.GetSprite(GoodsImageId(item.value));
    case kResTypeHero:
        return g_GlobalClient.GetSprite(item.value);
    case en_ResType_OrangeGhost: // the mailbox has no picture for it
        return nullptr;
    default:
        return Picture(ResourcePicture(item.type));
    }
}

} // namespace

// Reading

void CEmailWnd::OnMailDetail()
{
    const IMailPart* mails = Mails();
    const IMail* mail = mails ? mails->GetMail(m_currentMail) : nullptr;
    if (mail)
        ShowMail(*mail);
}

void CEmailWnd::ShowMail(const IMail& mail)
{
    ShowPanel(kReading);
    if (auto* sender = Find<XLabel>({kReading, kSender}))
        FitGbk(*sender, mail.GetPropStr(MailProp::Sender), kReadSenderWidth);
    if (auto* title = Find<XLabel>({kReading, kTitle}))
        FitGbk(*title, mail.GetPropStr(MailProp::Title), kReadTitleWidth);
    SetText({kReading, kTime}, mail.GetPropStr(MailProp::SendTime));
    SetVisible({kReading, kReply}, mail.GetClass() == MailClass::Actor);
    SetVisible({kReading, kBack}, true);
    ShowAttachments(mail);
    m_bodyX = 0;
    m_bodyY = kBodyTop;
    m_lineHeight = 0;
    Segmentation(mail.GetPropStr(MailProp::Body));
}

void CEmailWnd::ShowAttachments(const IMail& mail)
{
    SetVisible({kReading, kAttachments}, false);
    const auto* withRes = dynamic_cast<const CMailSysRes*>(&mail);
    if (!withRes || mail.GetPropNum(MailProp::HasRes) != 1 || withRes->GetResNum() < 1)
        return;
    auto* grid = Find<XViewBoxs>({kReading, kAttachments, kCells});
    if (!grid)
        return;
    SetVisible({kReading, kAttachments}, true);
    const auto& cells = grid->GetViewBoxsArray();
    for (const auto& cell : cells)
        cell->setVisible(false);
    // No more attachments are shown than there are boxes.
    size_t next = 0;
    for (int index = 0; index < withRes->GetResNum() && next < cells.size(); ++index) {
        const SMailResItem* item = withRes->GetRes(index);
        Ref<Sprite> picture = item ? AttachmentPicture(*item) : nullptr;
        if (!picture)
            continue;
        XViewbox& cell = *cells[next++];
        cell.SetCoverPic(picture.get());
        cell.SetContextPic(nullptr);
        cell.ClearEffect();
        if (item->type == en_ResType_Goods) {
            const int quality =
                IntAttribute(XmlTable("scp/goods.xml").GetNodeByProp("id", item->value), "QualityID", 0);
            cell.SetContextPic(g_EquipmentProp.GetSpriteByQuality(quality).get());
            if (quality == GoodsQuality::Purple)
                cell.SetEffect(true, CellGlow::Purple);
            else if (quality == GoodsQuality::Orange)
                cell.SetEffect(true, CellGlow::Orange);
        }
        cell.SetString(item->type == en_ResType_Goods || item->type == kResTypeHero ? std::string()
                                                                                    : Format("%d", item->count));
        cell.setVisible(true);
    }
    SetVisible({kReading, kBack}, false);
}

void CEmailWnd::Segmentation(std::string_view markup)
{
    XWindow* body = Find({kReading, kBody});
    if (!body)
        return;
    body->removeAllChildren();
    for (const SMailBodyRun& run : ParseMailBody(markup)) {
        if (run.lineBreak) {
            m_bodyY -= m_lineHeight;
            m_bodyX = 0;
        } else {
            Incision(run);
        }
    }
}

void CEmailWnd::Incision(const SMailBodyRun& run)
{
    XWindow* body = Find({kReading, kBody});
    if (!body)
        return;
    // The text is UTF-8 by now, so a character is as long as its lead byte says.
    for (const std::string_view character : Utf8Chars(run.text)) {
        auto label = MakeLabel(run.font, run.size, run.color, {0, 1});
        label->setUtf8String(character);
        const Size size = label->GetContentSize();
        m_lineHeight = std::max(m_lineHeight, size.height);
        if (m_bodyX + size.width > kBodyWidth) {
            m_bodyY -= size.height;
            m_bodyX = 0;
            m_lineHeight = 0;
        }
        // What would reach below the body's box is not shown.
        if (m_bodyY - size.height < 0)
            return;
        label->setPosition({m_bodyX, m_bodyY});
        body->addChild(label);
        m_bodyX += std::floor(size.width);
    }
}

void CEmailWnd::OnTakeRes()
{
    if (m_currentMail != 0)
        SendCommand(Command::TakeMailRes, static_cast<uint16_t>(m_currentMail));
}

void CEmailWnd::OnReply()
{
    // The labels may show the two cut short; the answer takes them whole.
    const IMailPart* mails = Mails();
    const IMail* mail = mails ? mails->GetMail(m_currentMail) : nullptr;
    const std::string sender = mail ? std::string(mail->GetPropStr(MailProp::Sender)) : GetText({kReading, kSender});
    const std::string title = mail ? std::string(mail->GetPropStr(MailProp::Title)) : GetText({kReading, kTitle});
    OnWriteEmail();
    SetText({kWriting, kReceiverInput}, sender);
    SetText({kWriting, kTitleInput}, Format("[回复]%s"_gbk, title));
    SetText({kWriting, kBodyInput}, "");
}
