/*
 * Runs a window of four daily activities, each with a tab and a panel, of which one pair is active
 * at a time. Create selects the check-in tab, and its first selection asks the server for the
 * check-in data. The prize table and the signing state come as separate events in either order:
 * each is stored, and ShowDayLabels runs after both, so the labels end up right either way. Tabs,
 * panels and day cells are reached by adding to the first one's id, so those ids must stay
 * consecutive and in the same order.
 */
#include "windows/city/DayActivityWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/common/RewardPicture.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "wndevents/Activity.h"

#include <algorithm>

namespace {

using namespace engine;

using engine::colors::kBlack;
using engine::colors::kWhite;
constexpr Color kChosen{255, 255, 0};

constexpr Point kButtonPictureAt{80, 77.5f};
constexpr const char* kCheckinOn = "activities_checkin_label.png";
constexpr const char* kCheckinOff = "activities_checkin_label_black.png";

constexpr Point kCellCentre{40, 40};
constexpr Point kCountAt{75, 0};
constexpr Point kDayLabelAt{40, -12};
constexpr int kCountZ = 6;
constexpr float kPictureSide = 70;
constexpr float kHeroSide = 80;
/// A check-in prize of type 10 shows the orange souls, as type 9 does.
constexpr int kOrangeSoulsToo = 10;

/// Each tab shows the panel that stands as far from the first panel as the tab from the first tab.
int PanelOfTab(int tab)
{
    return tab - CDayActivityWnd::kCheckInTab + CDayActivityWnd::kCheckInPanel;
}

// The day counts from 0, so day 0 gives the first name. It is not checked and must be below
// kCheckInDays.
std::string_view DayName(int day)
{
    static const std::string_view kNames[kCheckInDays] = {"第一天"_gbk, "第二天"_gbk, "第三天"_gbk, "第四天"_gbk,
                                                          "第五天"_gbk, "第六天"_gbk, "第七天"_gbk};
    return kNames[day];
}

Ref<Sprite> PrizeIcon(const SEveryDayPrize& prize)
{
    // For a hero the prize's value is the picture's id. For other prizes the type alone picks the
    // picture, and null means that there is none to draw.
    if (prize.type == kResTypeHero)
        return g_GlobalClient.GetSprite(prize.value);
    const std::string_view picture =
        ResourcePicture(prize.type == kOrangeSoulsToo ? int{en_ResType_OrangeGhost} : prize.type);
    return picture.empty() ? nullptr : g_GlobalClient.GetSprite(picture);
}

void ScaleTo(Sprite& sprite, float width, float height)
{
    // Each axis gets its own factor, so a picture that is not square is stretched to fit. One
    // without a size is left alone, which avoids dividing by zero.
    const Size size = sprite.contentSize();
    if (size.width > 0 && size.height > 0)
        sprite.setScale(width / size.width, height / size.height);
}

} // namespace

bool CDayActivityWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    OnSelectActivityType(kCheckInTab);
    const bool bound = BindClick(kClose, [this] { Close(); })
                       && BindClick({kCheckInPanel, kActivityButton}, [this] { OnCheckin(); })
                       && BindClick({kLotteryPanel, kActivityButton}, [this] { OnLottery(); })
                       && BindClick({kMoneyTreePanel, kActivityButton}, [this] { OnMoneyTree(); })
                       && BindClick({kHuntingPanel, kActivityButton}, [this] { OnMonster(); });
    if (!bound)
        return false;
    // The tab is captured by value: each handler keeps its own number after the loop has moved on.
    for (int tab = kCheckInTab; tab <= kHuntingTab; ++tab)
        if (!BindClick(tab, [this, tab] { OnSelectActivityType(tab); }))
            return false;

    // The check-in starts with its black picture, which matches the button being turned off below,
    // until a state event says that a day can be signed.
    const std::pair<int, const char*> pictures[] = {{kCheckInPanel, kCheckinOff},
                                                    {kLotteryPanel, "activities_lottery_label.png"},
                                                    {kMoneyTreePanel, "activities_join_label.png"},
                                                    {kHuntingPanel, "activities_join_label.png"}};
    for (const auto& [panel, name] : pictures) {
        auto* button = Find<XButton>({panel, kActivityButton});
        auto picture = g_GlobalClient.GetSprite(name);
        // A missing button or picture is only skipped; the window still opens and the click bound
        // above is unaffected.
        if (!button || !picture)
            continue;
        picture->setPosition(kButtonPictureAt);
        // OnCheckinState finds the picture by this tag to exchange it.
        button->addChild(picture, 0, kButtonPicture);
    }
    SetButtonOn({kCheckInPanel, kActivityButton}, false);
    return true;
}

void CDayActivityWnd::onEnter()
{
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    XMainWnd::onEnter();
}

int CDayActivityWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case DayActivityEvent::CheckInPrizes:
        OnPrizes(arg.Payload());
        break;
    case DayActivityEvent::CheckInState:
        // A payload too short for the number is read as state 0 and still redraws the labels and
        // the button.
        OnCheckinState(DecodeHead<int32_t>(arg.Payload()).value_or(0));
        break;
    case DayActivityEvent::SelectTab:
        // The opener names the tab from 1, the check-in, to 4, the hunting game; any other is no tab.
        if (const int32_t tab = arg.Second(); tab >= 1 && tab <= kHuntingTab - kCheckInTab + 1)
            OnSelectActivityType(kCheckInTab - 1 + tab);
        break;
    default:
        break;
    }
    return 1;
}

// Tabs and buttons

void CDayActivityWnd::OnSelectActivityType(int tab)
{
    if (tab < kCheckInTab || tab > kHuntingTab)
        return;
    // Tab 0 means that none has been chosen yet, so the first call has nothing to switch off.
    // Choosing the current tab again turns it off and straight back on.
    if (m_tab != 0) {
        SetVisible({m_tab, kHighlight}, false);
        if (auto* label = Find<XLabel>({m_tab, kTabLabel}))
            label->SetFontColor(kWhite);
        SetVisible(PanelOfTab(m_tab), false);
    }
    m_tab = tab;
    SetVisible({tab, kHighlight}, true);
    if (auto* label = Find<XLabel>({tab, kTabLabel}))
        label->SetFontColor(kChosen);
    SetVisible(PanelOfTab(tab), true);
    // Asked once for this window; coming back to the tab shows what the events have stored since.
    if (tab == kCheckInTab && !m_askedCheckin) {
        m_askedCheckin = true;
        SendRequest(Request::AskCheckIn);
    }
}

void CDayActivityWnd::OnCheckin()
{
    SendRequest(Request::CheckIn);
}

void CDayActivityWnd::OnLottery()
{
    // The notice is meant for the lottery window, so that has to be open first. If it cannot be
    // opened, this window stays instead of leaving the player with neither.
    if (!OpenWnd(WndId::ActivityLottery))
        return;
    NotifyWnd(WndId::ActivityLottery, LotteryEvent::AskState);
    DoExit();
}

void CDayActivityWnd::OnMoneyTree()
{
    if (!OpenWnd(WndId::MoneyTree))
        return;
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    SendRequest(Request::AskFriendTrees);
    SendRequest(Request::AskWateringRecords);
}

void CDayActivityWnd::OnMonster()
{
    // The window is opened hidden. Both requests below go out even if it could not be opened.
    if (XWindow* hunter = OpenWnd(WndId::Hunter))
        hunter->setVisible(false);
    SendToScene(MainId::Sort, SortMsg::AskHunting);
    SendRequest(Request::AskReport, int{ReportMsg::BuyHuntTimesNeedGold});
}

void CDayActivityWnd::Close()
{
    RemoveWindow();
}

// The check-in

void CDayActivityWnd::InitCheckinResult()
{
    m_checkin.fill({});
}

void CDayActivityWnd::OnPrizes(Bytes payload)
{
    // Emptied first, so that a table shorter than the last one leaves no old prizes behind. Rows
    // beyond the array's size are dropped by the copy.
    m_prizes.fill({});
    const auto prizes = DecodeLeadingRows<SEveryDayPrize>(payload);
    std::copy_n(prizes.begin(), std::min(prizes.size(), m_prizes.size()), m_prizes.begin());
    SetEnabled({kCheckInPanel, kDays}, false);
    for (int day = 0; day < kCheckInDays; ++day)
        ShowDay(day);
    // ShowDay makes new labels without text, so they have to be filled after all the cells are
    // drawn.
    ShowDayLabels();
}

void CDayActivityWnd::ShowDay(int day)
{
    auto* cell = Find<XViewbox>({kCheckInPanel, kDays, kFirstDay + day});
    if (!cell)
        return;
    // A table that comes again replaces what the last one drew.
    for (const int tag : {kDayLabel, kFrameTag, kIconTag, kCountTag})
        cell->removeChildByTag(tag);
    // The glow is turned off before the prize is tested, so a day that no longer has one does not
    // keep it.
    cell->SetEffect(false, CellGlow::Orange);
    // Only the first prize of a day is drawn. If a day had 3 prizes, day 2 would read entry 6.
    const SEveryDayPrize& prize = m_prizes[static_cast<size_t>(day) * kCheckInPrizesPerDay];
    // An emptied entry ends here, with the cell cleared and no label made; ShowDayLabels skips
    // such a day.
    if (prize.type <= 0)
        return;

    // A single item shows no number: a count of 1 gives an empty text, a count of 5 gives "5".
    auto count =
        XLabel::CreateText(prize.count > 1 ? Format("%d", int32_t{prize.count}) : std::string(), 18, kWhite, {1, 0});
    count->setPosition(kCountAt);
    count->SetOutline(1, kBlack);

    if (auto frame = g_GlobalClient.GetSprite("staticimg/orange.png")) {
        const float width = frame->contentSize().width;
        if (width > 0)
            frame->setScale(kPictureSide / width, 72 / width);
        frame->setPosition(kCellCentre);
        cell->addChild(frame, 0, kFrameTag);
    }
    if (auto icon = PrizeIcon(prize)) {
        const float side = prize.type == kResTypeHero ? kHeroSide : kPictureSide;
        ScaleTo(*icon, side, side);
        icon->setPosition(kCellCentre);
        cell->addChild(icon, 0, kIconTag);
    }
    // Left empty on purpose: the text depends on the signing state, which ShowDayLabels knows.
    auto label = XLabel::CreateText({}, 24, kBlack);
    label->setPosition(kDayLabelAt);
    cell->addChild(label, 0, kDayLabel);
    cell->InitEffect();
    cell->SetEffect(true, CellGlow::Orange);
    // Above the glow, which runs round the cell's edge.
    cell->addChild(count, kCountZ, kCountTag);
}

void CDayActivityWnd::OnCheckinState(int32_t state)
{
    bool mayCheckIn = false;
    for (int day = 0; day < kCheckInDays; ++day) {
        m_checkin[static_cast<size_t>(day)] = {MayDayBeSigned(state, day) ? 1 : 0, IsDaySigned(state, day) ? 1 : 0};
        // One day that may be signed and is not yet signed is enough to turn the button on.
        mayCheckIn = mayCheckIn || (!IsDaySigned(state, day) && MayDayBeSigned(state, day));
    }
    ShowDayLabels();
    auto* button = Find<XButton>({kCheckInPanel, kActivityButton});
    if (!button)
        return;
    SetButtonOn({kCheckInPanel, kActivityButton}, mayCheckIn);
    // The picture is a child of the button, so turning the button on or off is matched here by
    // exchanging the picture as well.
    if (auto* picture = button->childByTag<Sprite>(kButtonPicture))
        picture->setPicture(mayCheckIn ? kCheckinOn : kCheckinOff);
}

void CDayActivityWnd::ShowDayLabels()
{
    for (int day = 0; day < kCheckInDays; ++day) {
        auto* cell = TryFind<XViewbox>({kCheckInPanel, kDays, kFirstDay + day});
        // There is no label before the prizes have come. The state is then already stored, and the
        // call from OnPrizes shows it.
        auto* label = cell ? cell->childByTag<XLabel>(kDayLabel) : nullptr;
        if (label)
            label->setGbkString(m_checkin[static_cast<size_t>(day)].signedIn ? std::string_view("已签到"_gbk)
                                                                             : DayName(day));
    }
}
