/*
 * Shows the gifts of an online stage and lets the lord take them once the wait is over. Two copies
 * of the record are in use: m_gift, filled by the Gift event, supplies the pictures, the counts
 * and the check before taking, while the menu window's copy, read once a second, drives the clock,
 * the minutes text and the visibility of the take button. Create starts the timer and Close stops
 * it.
 */
#include "windows/city/OnlineGiftBagWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/MenuWnd.h"
#include "wndevents/Activity.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace {

using namespace engine;

constexpr const char* kTimer = "online gift";
constexpr float kGiftX = 270;
constexpr float kGiftStep = 170;
constexpr float kGiftY = 320;
constexpr float kCountY = 330;
constexpr Size kPictureSize{50, 50};
using engine::colors::kBlack;
using engine::colors::kYellow;

/// The small picture of a gift's type; goods show their own; null for a type without one.
Ref<Sprite> GiftPicture(const SOnlineGiftPrize& gift)
{
    // For goods the value selects the image; for the other types it plays no part in the picture.
    if (gift.type == en_ResType_Goods)
        return g_GlobalClient.GetSprite(GoodsImageId(gift.value));
    static const std::map<int, std::string_view> kPictures = {
        {en_ResType_Silver, "common/silver_icon.png"},      {en_ResType_Repute, "common/repute_icon.png"},
        {en_ResType_ArmyMerit, "common/flag_icon68.png"},   {en_ResType_ArmyOrder, "common/armyorder_icon.png"},
        {en_ResType_BlueGhost, "common/bluesoul_icon.png"}, {en_ResType_PurpleGhost, "common/purplesoul_icon.png"},
        {en_ResType_Gold, "common/gold3_icon.png"},         {en_ResType_OrangeGhost, "common/orangesoul_icon.png"},
    };
    const auto found = kPictures.find(gift.type);
    return found != kPictures.end() ? g_GlobalClient.GetSprite(found->second) : nullptr;
}

} // namespace

COnlineGiftBagWnd::~COnlineGiftBagWnd() = default;

std::string COnlineGiftBagWnd::CountText(int count)
{
    if (count <= 9999)
        return Format("%d", count);
    // Digits are cut, not rounded: 19999 gives whole 1 and 199 % 100 = 99, so 1.99万; 123456 gives
    // whole 12 and 123 % 10 = 3, so 12.3万.
    const int whole = count / 10000;
    if (whole >= 100)
        return Format("%d万"_gbk, whole);
    if (whole >= 10)
        return Format("%d.%d万"_gbk, whole, count / 1000 % 10);
    return Format("%d.%02d万"_gbk, whole, count / 100 % 100);
}

bool COnlineGiftBagWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BindClick(kClose, [this] { Close(); })
        || !BindClick(kTake, [this] { OnGetReword(); }))
        return false;
    SetCountingDown(kTime);
    // The flag keeps a repeated Create from scheduling the timer twice; Close clears it.
    if (!m_ticking) {
        m_ticking = true;
        schedule(kTimer, 1.0f, [this] { Refresh(); });
    }
    Refresh();
    return true;
}

int COnlineGiftBagWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != OnlineGiftEvent::Gift)
        return 1;
    // A record of another length keeps the one that the window has.
    if (const auto record = Decode<SOnlineGiftContext>(arg.Payload())) {
        m_gift = *record;
        Refresh();
        ShowGifts();
    }
    return 1;
}

void COnlineGiftBagWnd::OnGetReword()
{
    if (m_gift.takeFlag <= 0)
        return;
    SendRequest(Request::TakeOnlineGift);
    // After the last stage's request the window closes without waiting for an answer; at other
    // stages it stays open for the next Gift event.
    if (m_gift.stage == SOnlineGiftContext::kLastStage)
        Close();
}

void COnlineGiftBagWnd::Refresh()
{
    const auto* menu = FindWnd<CMenuWnd>(WndId::Menu);
    // Without the menu window there is no record to read, so the texts and the button stay as they
    // were.
    if (!menu)
        return;
    const SOnlineGiftContext gift = menu->GetOnLienGiftsPaket();
    // With 1 second left the button is still hidden; it appears at 0 or below, where the clock is
    // held at zero.
    SetVisible(kTake, gift.secondsLeft < 1);
    SetText(kTime, CGlobalClient::GetTimeFormatStr(std::max(0, int{gift.secondsLeft}), ClockFormat::HoursFromSeconds));
    // A gift of an hour or more reads in its whole minutes.
    SetText(kText, Format("在线%d分钟可获得"_gbk, gift.secondsNeeded / 60));
}

void COnlineGiftBagWnd::ShowGifts()
{
    // A stage's gifts replace all of the last one's, even where the new one has nothing to show.
    for (int i = 0; i < kGifts; ++i) {
        removeChildByTag(kFirstPicture + i);
        removeChildByTag(kFirstCount + i);
    }
    // The gap becomes 70 at the first gift with a nonzero value and stays so for the later ones.
    // If gift 0 has a value, its count stands at 270 + 70 + 30 = 370 and the next at 540.
    float gap = 60;
    for (int i = 0; i < kGifts; ++i) {
        const SOnlineGiftPrize& gift = m_gift.prizes[i];
        if (gift.value != 0)
            gap = 70;
        auto picture = GiftPicture(gift);
        // A gift without a picture gets no count either, and its place in the row stays empty.
        if (!picture)
            continue;
        const Point at{kGiftX + kGiftStep * static_cast<float>(i), kGiftY};
        auto bitmap = XWindow::Create();
        bitmap->setContentSize(kPictureSize);
        bitmap->setPosition(at);
        const Size size = picture->contentSize();
        // Width and height scale separately: a 100 × 25 picture is scaled by 0.5 and 2 to fill 50
        // × 50. The test avoids a division by zero.
        if (size.width > 0 && size.height > 0)
            picture->setScale(kPictureSize.width / size.width, kPictureSize.height / size.height);
        picture->setAnchor({0, 0});
        picture->setPosition({0, 0});
        bitmap->addChild(picture);
        addChild(bitmap, 0, kFirstPicture + i);

        auto count = XLabel::CreateText(CountText(gift.count), 20, kYellow);
        count->SetOutline(1, kBlack);
        count->setPosition({at.x + gap + 30, kCountY});
        addChild(count, 0, kFirstCount + i);
    }
}

void COnlineGiftBagWnd::Close()
{
    unschedule(kTimer);
    m_ticking = false;
    RemoveWindow();
}
