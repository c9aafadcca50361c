/*
 * Fills a paged strip of activity cards and a row of prize boxes from the server's liveness
 * report. Create builds the controls, binds the clicks and adds the box decorations without
 * amounts; the first report that decodes then stores the activity and prize records, calls a
 * script and shows the window. Cards enter through addBtnContainerToWndWithIndex, which reads the
 * stored records, so they must be in place first; an index of 0 finishes the strip with its page
 * marks and arrows. Arrow clicks and swipes share the same path through Slide. Claiming a prize
 * just sends a request, and the boxes are redrawn when the taken-traits event arrives.
 */
#include "windows/city/SecretaryWnd.h"

#include "IEventServer.h"
#include "IScriptCaller.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "wndevents/Task.h"
#include "world/Lord.h"

#include <cmath>

namespace {

using engine::Color;
using engine::Point;

constexpr std::string_view kFont = Typeface::kPlain;
using engine::colors::kBlack;
using engine::colors::kRed;
using engine::colors::kWhite;
using engine::colors::kYellow;
constexpr Color kGrey{140, 140, 140};
constexpr Color kTimesColor{20, 78, 20};

constexpr int kBoxChildZ = 10;
constexpr Point kVipTagAt{790, 540};
constexpr float kMarkStep = 23;
constexpr float kMarkWidth = 13;
constexpr float kMarkBelow = 15;

constexpr const char* kCardBackground = "secretary_contentbg.png";
constexpr const char* kGoPicture = "common/btn_red_116.png";
constexpr Point kGoAt{13.5f, 35};
constexpr engine::Size kGoSize{116, 52};
constexpr float kCardPictureY = 190;

/// A reward's picture and count on a prize box, by reward type.
struct SBoxReward {
    int type;
    int icon;
    int count;
    const char* picture; ///< for the soul picture, which two types share
};
// Both soul types point at the same icon and label, so a prize holding both shows whichever item
// comes later in its record. A null picture leaves the icon as InitAwardBtnInfo made it.
constexpr SBoxReward kBoxRewards[] = {
    {en_ResType_Silver, CSecretaryWnd::kSilverIcon, CSecretaryWnd::kSilver, nullptr},
    {en_ResType_ArmyMerit, CSecretaryWnd::kMeritIcon, CSecretaryWnd::kMerit, nullptr},
    {en_ResType_ArmyOrder, CSecretaryWnd::kArmyOrderIcon, CSecretaryWnd::kArmyOrders, nullptr},
    {en_ResType_BlueGhost, CSecretaryWnd::kSoulIcon, CSecretaryWnd::kSouls, "common/bluesoul_icon.png"},
    {en_ResType_PurpleGhost, CSecretaryWnd::kSoulIcon, CSecretaryWnd::kSouls, "common/purplesoul_icon.png"},
};

/// The pictures and count labels of a prize box, where they stand and how large.
struct SBoxPicture {
    int tag;
    const char* picture;
    Point at;
    float scale;
};
// Positions are relative to the box, and the tags are the ones RefreshLivenessInfo uses to find
// the icons again. The soul icon starts blue and is switched by the reward's own picture.
constexpr SBoxPicture kBoxPictures[] = {
    {CSecretaryWnd::kSilverIcon, "common/silvercoin_icon.png", {30, 104}, 0.9f},
    {CSecretaryWnd::kMeritIcon, "common/flag_icon.png", {30, 70}, 0.85f},
    {CSecretaryWnd::kSoulIcon, "common/bluesoul_icon.png", {30, 35}, 0.65f},
    {CSecretaryWnd::kArmyOrderIcon, "common/armyorder_icon.png", {95, 35}, 0.75f},
};
struct SBoxLabel {
    int tag;
    Point at;
};
constexpr SBoxLabel kBoxLabels[] = {
    {CSecretaryWnd::kSilver, {55, 103}},
    {CSecretaryWnd::kMerit, {55, 68}},
    {CSecretaryWnd::kSouls, {55, 33}},
    {CSecretaryWnd::kArmyOrders, {120, 33}},
};
constexpr Point kNeededAt{80, 135};

// An activity that is not listed here still gets a card, just without a picture.
constexpr std::pair<int, const char*> kActivityPictures[] = {
    {LivenessActivity::Expedition, "common/expedition_icon.png"},
    {LivenessActivity::Strengthen, "common/strengthen_icon.png"},
    {LivenessActivity::Levy, "common/levy_icon.png"},
    {LivenessActivity::ShakeMoneyTree, "common/shakemoney_icon.png"},
    {LivenessActivity::Bandits, "common/tufei_icon.png"},
    {LivenessActivity::PillageOre, "common/pillageore_icon.png"},
    {LivenessActivity::Hunt, "common/hunter_icon.png"},
    {LivenessActivity::Arena, "common/athletic_icon.png"},
    {LivenessActivity::Plunder, "common/plunder_icon.png"},
    {LivenessActivity::GrantTask, "common/grant_icon.png"},
    {LivenessActivity::Lottery, "common/luckdraw_icon.png"},
    {LivenessActivity::Chat, "common/chat_icon.png"},
    {LivenessActivity::Friends, "common/friend_icon.png"},
};

// The text must already be GBK, hence the _gbk literals at the callers. Leaving it out gives an
// empty label to be filled later, as the prize boxes do.
engine::Ref<XLabel> MakeLabel(int size, Color color, Point anchor, Point at, std::string_view gbk = {})
{
    auto label = XLabel::CreateText(gbk, size, color, anchor);
    label->setPosition(at);
    return label;
}

/// A button picture, flipped when it is to point the other way.
engine::Ref<engine::Sprite> ArrowPicture(std::string_view name, bool flipped)
{
    auto sprite = engine::Sprite::fromPicture(name);
    if (sprite)
        sprite->setFlipX(flipped);
    return sprite;
}

// Each button state gets a sprite of its own. Both the button state and the Enabled trait are set,
// so an arrow at the end of the strip looks grey and is disabled as well.
void ShowArrow(XButton& button, bool on, bool flipped)
{
    auto picture = ArrowPicture(on ? "common/btn_38.png" : "common/btn_black_38.png", flipped);
    button.SetBitmapUp(picture.get());
    button.SetBitmapDown(ArrowPicture(on ? "common/btn_38.png" : "common/btn_black_38.png", flipped).get());
    button.SetBitmapDisable(ArrowPicture(on ? "common/btn_38.png" : "common/btn_black_38.png", flipped).get());
    button.SetButtonState(on ? ButtonState::Up : ButtonState::Disabled);
    button.SetWndTraits(WndTraits::Enabled, on);
}

} // namespace

// Building

bool CSecretaryWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // Build must succeed before anything else, since the later steps look up the controls it
    // makes. The null checks come first so that Build is not reached without a parent or a
    // definition.
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    BinEvent();
    LoadVipTag();
    if (!BindClickAll())
        return false;
    // The picture map has to be filled before the first report, because cards are made while the
    // report is being handled or later and look their picture up in it.
    InitImgPath();
    InitAwardBtnInfo();
    return true;
}

void CSecretaryWnd::onEnter()
{
    XMainWnd::onEnter();
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

void CSecretaryWnd::BinEvent()
{
    // The claimed bits live in the lord, not in this window, so a change to them is the cue to
    // recompute the boxes.
    Listen(Response::LivenessTakenTraits, en_Src_Type_ID_Actor, [this](const IEvent&) { RefreshLivenessGiftState(); });
}

void CSecretaryWnd::LoadVipTag()
{
    m_vipLevel = LordProp(en_Creature_PropID_VipLevel);
    // The tag shows the level after the lord's own: level 0 gives vip1_open.png, level 2 gives
    // vip3_open.png, and from 3 on the picture is vip_all_open.png. The level is read once, at
    // creation, so a later rise does not change the tag here.
    const char* picture = m_vipLevel == 0   ? "vip1_open.png"
                          : m_vipLevel == 1 ? "vip2_open.png"
                          : m_vipLevel == 2 ? "vip3_open.png"
                                            : "vip_all_open.png";
    if (auto tag = engine::Sprite::fromPicture(picture)) {
        tag->setAnchor({0, 0});
        tag->setPosition(kVipTagAt);
        addChild(tag);
    }
}

bool CSecretaryWnd::BindClickAll()
{
    bool bound = BindClick(kClose, [this] { OnClose(); }) && BindClick(kPreviousPage, [this] { OnPageLeft(); })
                 && BindClick(kNextPage, [this] { OnPageRight(); })
                 && BindSwipe(kStrip, [this](const SSwipe& swipe) { TurnPage(swipe.turn); });
    // The first failed binding ends the loop and makes Create fail. Boxes start switched off and
    // stay so until RefreshLivenessGiftState finds them claimable. The prize is captured by value,
    // so each handler keeps its own number.
    for (int prize = 1; bound && prize <= kLivenessPrizes; ++prize) {
        bound = BindClick(kFirstBox + prize - 1, [this, prize] { OnReceive(prize); });
        SetButtonOn(kFirstBox + prize - 1, false);
    }
    return bound;
}

void CSecretaryWnd::InitImgPath()
{
    for (const auto& [activity, picture] : kActivityPictures)
        m_activityPictures[activity] = picture;
}

void CSecretaryWnd::InitAwardBtnInfo()
{
    // Everything is made once and found again by tag, so later refreshes change existing children
    // instead of adding more. Icons start hidden because a prize may lack some reward types; the
    // labels need no hiding, as they start empty.
    for (int prize = 1; prize <= kLivenessPrizes; ++prize) {
        XButton* box = Box(prize);
        if (!box)
            continue;
        for (const SBoxPicture& made : kBoxPictures) {
            auto picture = engine::Sprite::fromPicture(made.picture);
            // A picture that fails to load leaves its icon out; RefreshLivenessInfo checks for a
            // missing icon and still writes the count.
            if (!picture)
                continue;
            picture->setPosition(made.at);
            picture->setScale(made.scale);
            picture->setVisible(false);
            box->addChild(picture, kBoxChildZ, made.tag);
        }
        for (const SBoxLabel& made : kBoxLabels) {
            auto label = MakeLabel(22, kWhite, {0, 0.5f}, made.at);
            label->SetOutline(1, kRed);
            box->addChild(label, kBoxChildZ, made.tag);
        }
        auto needed = MakeLabel(20, kYellow, {0.5f, 0.5f}, kNeededAt);
        needed->SetOutline(1, kBlack);
        box->addChild(needed, kBoxChildZ, kNeeded);
    }
}

XButton* CSecretaryWnd::Box(int prize) const
{
    // Prizes count from 1 and controls from kFirstBox, so prize 1 is control 7 and prize 6 is
    // control 12. Callers check the result for null.
    return Find<XButton>(kFirstBox + prize - 1);
}

XWindow* CSecretaryWnd::Page(int page) const
{
    // Uses find rather than operator[], which would insert an empty page for an unknown tag and so
    // upset m_pageCount, taken from the size of this map.
    const auto found = m_pages.find(page);
    return found != m_pages.end() ? found->second.get() : nullptr;
}

// The server's report

int CSecretaryWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == SecretaryEvent::Liveness)
        return OnLiveness(arg.Payload());
    return 1;
}

int CSecretaryWnd::OnLiveness(Bytes payload)
{
    // Only one report is accepted per window: a second would run the script again and append its
    // cards to those already there. Both this case and a payload that does not decode return 0.
    if (m_filled)
        return 0;
    const auto report = Decode<SLivenessReport>(payload);
    if (!report)
        return 0;
    m_liveness = report->liveness;
    m_maxLiveness = report->maxLiveness;
    if (auto* bar = Find<XProgressbar>(kLiveness)) {
        bar->SetMaxValue(static_cast<float>(m_maxLiveness));
        bar->SetCurValue(static_cast<float>(m_liveness));
    }
    // Entries with activity 0 are skipped as empty slots; 0 is also the index that ends the
    // filling. If an activity occurs twice, the later entry wins.
    for (const SLivenessIntegral& activity : report->activities)
        if (activity.activity != 0)
            m_activities[activity.activity] = activity;
    // The report's array counts from 0 and m_prizes from 1, matching the numbers used by Box and
    // OnReceive.
    for (int prize = 1; prize <= kLivenessPrizes; ++prize)
        m_prizes[prize] = report->prizes[prize - 1];
    // The records are stored before this call because cards created by the script read their
    // counts from m_activities. The window becomes visible only after the boxes are filled too.
    CallScript("LUA_CreateSecretaryWnd");
    RefreshLivenessInfo();
    RefreshLivenessGiftState();
    setVisible(true);
    m_filled = true;
    return 1;
}

// Cards and pages

engine::Node* CSecretaryWnd::addBtnContainerToWndWithIndex(int index)
{
    XWindow* strip = Find(kStrip);
    if (!strip)
        return nullptr;
    // The marks and arrows depend on the final page count, so they are made here, once the cards
    // are in. Null is returned in this case as no card was added.
    if (index == 0) {
        SetPageNumberImg();
        RefreshPageBtnState();
        return nullptr;
    }
    auto card = CreateBtnContainerWithIndex(index);
    // Pages are the strip's children, tagged 1, 2, 3 and so on, so the number of children is also
    // the tag of the last page. Adding any other child to the strip would break this lookup.
    const int pages = static_cast<int>(strip->children().size());
    XWindow* page = strip->childByTag<XWindow>(pages);
    // A page takes six cards. With one full page, the seventh card finds six children, so page 2
    // is made and placed one strip width to the right.
    if (!page || page->children().size() > kCardsPerPage - 1) {
        auto made = XWindow::Create();
        made->setContentSize(strip->contentSize());
        made->SetWndTraits(WndTraits::Enabled, true);
        const int tag = pages + 1;
        strip->addChild(made, 0, tag);
        made->setPosition({std::trunc(strip->contentSize().width) * static_cast<float>(tag - 1), 0});
        // m_pages keeps a counted reference next to the strip's own, and the page count follows
        // from its size. Before the first page is made, the count holds its initial 1.
        m_pages[tag] = made;
        m_pageCount = static_cast<int>(m_pages.size());
        page = made.get();
    }
    // The place doubles as the card's tag, which OnBtnLuaCallBack reports to the script. Place 1
    // stands at x = 150 - 150 + 3.5 = 3.5 and place 6 at 753.5.
    const int place = static_cast<int>(page->children().size()) + 1;
    page->addChild(card, 0, place);
    card->setPosition({kCardStep * static_cast<float>(place) - kCardStep + kCardStart, 0});
    return card.get();
}

engine::Ref<XWindow> CSecretaryWnd::CreateBtnContainerWithIndex(int activity)
{
    auto card = XWindow::Create();
    auto background = engine::Sprite::fromPicture(kCardBackground);
    // Without the background picture the size is empty, and the card is still built with its
    // button and labels.
    const engine::Size size = background ? background->contentSize() : engine::Size{};
    card->setContentSize(size);
    card->SetBackGroundBitmap(background);
    card->SetWndTraits(WndTraits::Enabled, true);

    if (const auto picture = m_activityPictures.find(activity); picture != m_activityPictures.end()) {
        if (auto sprite = engine::Sprite::fromPicture(picture->second)) {
            sprite->setPosition({size.width / 2, kCardPictureY});
            card->addChild(sprite, 0, kCardPicture);
        }
    }

    auto go = XButton::Create();
    go->InitButtonView(kGoPicture, kGoPicture, kGoPicture);
    go->SetSimple(true);
    go->setPosition(kGoAt);
    go->setContentSize(kGoSize);
    go->SetFontName(kFont);
    go->SetFontSize(22);
    go->SetFontColor(kWhite);
    go->setString("前  往"_gbk);
    go->SetWndTraits(WndTraits::Enabled, true);
    // One handler serves all cards; it tells them apart by the tags of the button's parents, so
    // the button must stay a direct child of its card.
    go->ClickHandler = [this](XWindow* button) { OnBtnLuaCallBack(button); };
    card->addChild(go, 0, kGo);

    const auto found = m_activities.find(activity);
    // An activity the report did not mention gets a value-initialised record, so the labels below
    // can be built without a special case.
    const SLivenessIntegral record = found != m_activities.end() ? found->second : SLivenessIntegral{};
    card->addChild(MakeLabel(20, kBlack, {0, 0.5f}, {15, 132}, "次    数："_gbk), 0, kTimesCaption);
    card->addChild(MakeLabel(20, kTimesColor, {1, 0.5f}, {128, 132}, Format("%d/%d", record.done, record.allowed)), 0,
                   kTimes);
    card->addChild(MakeLabel(20, kBlack, {0, 0.5f}, {15, 102}, "活跃度："_gbk), 0, kLivenessCaption);
    card->addChild(MakeLabel(20, kRed, {1, 0.5f}, {128, 102}, Format("+%d", record.liveness)), 0, kPoints);
    return card;
}

void CSecretaryWnd::SetPageNumberImg()
{
    // The old marks are taken off the window first, so ending the filling again replaces the row
    // rather than doubling it.
    for (const auto& mark : m_pageMarks)
        mark->removeFromParent();
    m_pageMarks.clear();
    const XWindow* strip = Find(kStrip);
    if (!strip)
        return;
    const int pages = m_pageCount;
    const int width = static_cast<int>(std::trunc(strip->contentSize().width));
    const Point corner = strip->position();
    // The marks are centred in whole points.
    const int indent = (width - static_cast<int>(kMarkWidth) * pages + 3) / 2;
    // For a strip 900 wide at x 60 with two pages, indent is (900 - 26 + 3) / 2 = 438 in integer
    // division and x0 is 438 + 60 - 45 = 453, so the marks stand at 453 and 476.
    const int x0 = static_cast<int>(std::trunc(static_cast<float>(indent) + corner.x - 45));
    const float y = std::trunc(corner.y - kMarkBelow);
    for (int i = 0; i < pages; ++i) {
        auto mark = XWindow::Create();
        mark->SetBackGroundBitmap(engine::Sprite::fromPicture(
            i == m_currentPage ? "secretary_pagenumber_checked.png" : "secretary_pagenumber_unchecked.png"));
        mark->setPosition({static_cast<float>(x0) + kMarkStep * static_cast<float>(i), y});
        addChild(mark);
        m_pageMarks.push_back(mark);
    }
}

void CSecretaryWnd::RefreshPageMarks()
{
    // Swaps the pictures and leaves the marks where they are, which suffices as long as the page
    // count has not changed since SetPageNumberImg.
    for (size_t i = 0; i < m_pageMarks.size(); ++i)
        m_pageMarks[i]->SetBackGroundBitmap(engine::Sprite::fromPicture(static_cast<int>(i) == m_currentPage
                                                                            ? "secretary_pagenumber_checked.png"
                                                                            : "secretary_pagenumber_unchecked.png"));
}

void CSecretaryWnd::RefreshPageBtnState()
{
    // Pages count from 0 here: with three pages the next arrow is on for pages 0 and 1. It uses
    // the same picture as the previous arrow, mirrored.
    if (auto* next = Find<XButton>(kNextPage))
        ShowArrow(*next, m_currentPage + 1 < m_pageCount, true);
    if (auto* previous = Find<XButton>(kPreviousPage))
        ShowArrow(*previous, m_currentPage > 0, false);
}

void CSecretaryWnd::OnPageRight()
{
    // Slide does no range check of its own, so the limits are tested here and in OnPageLeft. A
    // strip with the initial count of 1 cannot move either way, even if no page was ever made.
    if (m_slider.IsMoving() || m_currentPage + 1 >= m_pageCount)
        return;
    Slide(PageTurn::Next);
}

void CSecretaryWnd::OnPageLeft()
{
    if (m_slider.IsMoving() || m_currentPage == 0)
        return;
    Slide(PageTurn::Previous);
}

void CSecretaryWnd::TurnPage(PageTurn turn)
{
    if (turn == PageTurn::Previous)
        OnPageLeft();
    else
        OnPageRight();
}

void CSecretaryWnd::Slide(PageTurn turn)
{
    const XWindow* strip = Find(kStrip);
    if (!strip)
        return;
    // The slider receives the pages in tag order, so the vector index equals the page number
    // counted from 0.
    std::vector<XWindow*> pages;
    for (int tag = 1; tag <= m_pageCount; ++tag)
        pages.push_back(Page(tag));
    m_slider.Slide(pages, turn, strip->contentSize().width, [this] { RefreshPageMarks(); });
    // The enum value itself is the page step. The arrows follow at once, while the marks are
    // redrawn by the callback given to the slider, which reads m_currentPage.
    m_currentPage += static_cast<int>(turn);
    RefreshPageBtnState();
}

void CSecretaryWnd::OnBtnLuaCallBack(XWindow* button)
{
    const engine::Node* card = button ? button->parent() : nullptr;
    const engine::Node* page = card ? card->parent() : nullptr;
    if (!page)
        return;
    // The script gets the page and the place on it, not the activity: the eighth card sends 2 and
    // 2. It has to know the order in which the cards were added.
    CallScriptForNumber("BtnClickCallBack", {page->tag(), card->tag()});
}

// Prizes

void CSecretaryWnd::RefreshLivenessInfo()
{
    for (const auto& [prize, record] : m_prizes) {
        XButton* box = Box(prize);
        if (!box)
            continue;
        for (const SResItem& item : record.items) {
            // Reward types without a row in kBoxRewards are passed over and show nothing on the
            // box.
            for (const SBoxReward& reward : kBoxRewards) {
                if (reward.type != item.type)
                    continue;
                auto* icon = box->childByTag<engine::Sprite>(reward.icon);
                if (icon && reward.picture)
                    icon->setPicture(reward.picture);
                // A count of zero hides the icon and leaves the label's text untouched.
                if (icon)
                    icon->setVisible(item.count > 0);
                if (auto* count = box->childByTag<XLabel>(reward.count); count && item.count > 0)
                    count->setGbkString(Format("%d", item.count));
            }
        }
        if (auto* needed = box->childByTag<XLabel>(kNeeded))
            needed->setGbkString(Format("%d活跃度"_gbk, record.needed));
    }
}

void CSecretaryWnd::RefreshLivenessGiftState()
{
    const IActor* lord = Lord();
    if (!lord)
        return;
    // Progress is capped at the maximum: with 130 reached and a maximum of 100, a prize that needs
    // 100 is claimable.
    const int liveness = std::min(m_liveness, m_maxLiveness);
    for (int prize = 1; prize <= kLivenessPrizes; ++prize) {
        XButton* box = Box(prize);
        if (!box)
            continue;
        const auto record = m_prizes.find(prize);
        const int needed = record != m_prizes.end() ? record->second.needed : 0;
        // The lord keeps one bit per prize, starting at the lowest: prize 1 is bit value 1, prize
        // 3 is 4 and prize 6 is 32.
        const bool claimed = lord->IsLivenessTakenTraits(1u << (prize - 1));
        const bool claimable = !claimed && liveness >= needed;
        const char* picture = claimable ? "secretary_lightbox.png" : "secretary_darkbox.png";
        // Light box, button, glow and text colours all follow the same claimable flag, so a box
        // already claimed looks as dark as one not yet reached; the received mark tells the two
        // apart.
        box->InitButtonView(picture, picture, picture);
        SetButtonOn(kFirstBox + prize - 1, claimable);
        SetVisible(kFirstGlow + prize - 1, claimable);
        for (const int tag : {kSilver, kMerit, kSouls, kArmyOrders})
            if (auto* label = box->childByTag<XLabel>(tag))
                label->setStrokeColor(claimable ? kRed : kGrey);
        if (auto* label = box->childByTag<XLabel>(kNeeded))
            label->SetFontColor(claimable ? kYellow : kGrey);
        if (claimed) {
            // The mark is made on the first refresh that finds the prize claimed, then reused
            // through its tag, so repeated events do not stack marks.
            auto* mark = box->childByTag<engine::Sprite>(kReceived);
            if (!mark) {
                auto made = engine::Sprite::fromPicture("received.png");
                if (made) {
                    const engine::Sprite* up = box->GetBitmapUp();
                    made->setPosition(up ? up->position() : Point{});
                    box->addChild(made, kBoxChildZ, kReceived);
                    mark = made.get();
                }
            }
            if (mark)
                mark->setVisible(true);
        }
    }
}

void CSecretaryWnd::OnReceive(int prize)
{
    const auto record = m_prizes.find(prize);
    if (record == m_prizes.end() || m_liveness < record->second.needed)
        return;
    // Nothing on the box changes here; it goes dark when the lord's claimed bits change and the
    // listener set up in BinEvent runs.
    SendRequest(Request::ClaimSecretaryPrize, prize);
}

void CSecretaryWnd::OnClose()
{
    removeAllChildren();
    RemoveWindow();
}
