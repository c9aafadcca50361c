/*
 * Runs the arena window from three sources: properties of the lord, window events that bring
 * opponents, awards and word of a bought fight, and the cool-down part, which drives the clock.
 * The opponent list becomes one node for each usable entry; a tap selects a node by its tag, and
 * Battle turns the tag back into the entry to challenge. Awards are only stored until the award
 * window is opened. Watching the cool-down has to end before the window goes, so closing and
 * destruction both stop it.
 */
#include "windows/hero/ArenaWnd.h"

#include "FloatMsgId.h"
#include "IEventServer.h"
#include "IHeroPart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "wndevents/Arena.h"
#include "world/Lord.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

constexpr unsigned kColdId = en_ColdID_Arena;
constexpr std::string_view kFireSheet = "windows/arena_fire.plist";
constexpr float kFireSeconds = 0.1f;
constexpr engine::Size kNodeSize{170, 260};
constexpr float kNodeStep = 230;
constexpr engine::Point kFirstNode{130, 185};
constexpr float kFigureScale = 0.9f;
constexpr uint8_t kCoverOpacity = 127;
constexpr engine::Color kClockColor{54, 253, 246};
constexpr engine::Color kClockOutline{35, 78, 111};
constexpr engine::Color kBlockedColor{255, 0, 0};
using engine::colors::kBlack;
using engine::colors::kYellow;

/// The level of the lord's own hero, 0 when it has none.
int OwnHeroLevel()
{
    auto* heroes = LordPart<IHeroPart>();
    const int count = heroes ? heroes->GetRecruitHeroNum(RecruitKind::All) : 0;
    for (int i = 0; i < count; ++i) {
        const IHero* hero = heroes->GetRecruitHeroByIndex(i, RecruitKind::All);
        if (hero && PropOf(hero, en_Creature_PropID_IsActorHero) != 0)
            return PropOf(hero, en_Creature_PropID_Level);
    }
    return 0;
}

} // namespace

CArenaWnd::~CArenaWnd()
{
    // Closing may have done this already; m_watching then makes the second call do nothing.
    StopWatchingCoolDown();
}

bool CArenaWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    if (!BindClick(kClose, [this] { OnClose(); }) || !BindClick(kBattle, [this] { Battle(Arena::Normal); })
        || !BindClick(kAward, [this] { OpenAward(); }) || !BindClick(kHeroes, [this] { OpenHeroes(); })
        || !Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& e) { OnLordChanged(e); }))
        return false;
    AddFire();
    // The flag is set only where there was a part to subscribe to, so it tells whether there is
    // anything to undo.
    if (auto* coolDowns = LordPart<IColdTimePart>()) {
        coolDowns->Subscibe(kColdId, this);
        m_watching = true;
    }
    FillPlayer();
    ReadLastDayRanking();
    return true;
}

void CArenaWnd::StopWatchingCoolDown()
{
    // The lord and its parts may be gone by now: a change of map frees them while windows live on.
    if (std::exchange(m_watching, false))
        if (auto* coolDowns = LordPart<IColdTimePart>())
            coolDowns->Unsubscibe(kColdId, this);
}

void CArenaWnd::AddFire()
{
    XWindow* button = TryFind<XWindow>(kBattle);
    if (!button)
        return;
    // The sheet goes into the frame cache first, because the animation below is put together from
    // that cache.
    engine::spriteFrames().addSheet(kFireSheet);
    const engine::Point centre{button->contentSize().width / 2, button->contentSize().height / 2};
    auto fire = engine::make<engine::Sprite>();
    fire->setPosition(centre);
    if (auto frames = engine::spriteFrames().numbered("arena_fire", 1, 9, kFireSeconds))
        fire->runAction(engine::repeatForever(engine::animate(frames)));
    // Order 1 for the fire and 2 for the caption keep the words in front of the flames.
    button->addChild(fire, 1);
    if (auto label = engine::Sprite::fromPicture("arena_attack_label.png")) {
        label->setPosition(centre);
        button->addChild(label, 2);
    }
}

void CArenaWnd::FillPlayer()
{
    const TiXmlElement* head =
        XmlTable("scp/leadrolehead.xml").GetNodeByProp("id", LordProp(en_Creature_PropID_HeadID));
    const char* source = head ? head->Attribute("src") : nullptr;
    if (!source)
        return;
    if (XWindow* holder = TryFind<XWindow>(kHead))
        if (auto picture = engine::Sprite::fromPicture(source)) {
            // Anchored at the middle of its lower edge; order -1 puts the picture behind the
            // holder's other children.
            picture->setAnchor({0.5f, 0});
            picture->setPosition({0, 0});
            holder->addChild(picture, -1);
        }
    if (const auto* lord = dynamic_cast<const ICreature*>(Lord()))
        SetText(kName, lord->GetName());
    const int vip = LordProp(en_Creature_PropID_VipLevel);
    SetText(kVip, Format("VIP%d", vip));
    SetVisible(kVip, vip > 0);
    SetText(kLevel, Format("LV:%d", OwnHeroLevel()));
    SetText(kRepute, Format("%d", LordProp(en_Creature_PropID_ReputeValue)));
    SetText(kWins, Format("%d场"_gbk, LordProp(en_Creature_PropID_ArenaWinTimes)));
    SetText(kFightsLeft, Format("%d", FightsLeft()));
}

int CArenaWnd::FightsLeft()
{
    // With 10 allowed and 3 used, 7 are left; 10 and 12 would give -2 and become 0, so the label
    // and the check in Battle agree.
    return std::max(0, LordProp(en_Creature_PropID_ArenaFightTimesMax) - LordProp(en_Creature_PropID_ArenaFightTimes));
}

void CArenaWnd::ReadLastDayRanking()
{
    m_lastDayRank = LordProp(en_Creature_PropID_ArenaRanking);
    auto* button = TryFind<XButton>(kAward);
    if (!button)
        return;
    // This rank counts from 1, unlike m_rank, which counts from 0; anything below 1 means there is
    // no award to open. State and trait are set together so that the button's look and its
    // response to touches match.
    const bool earned = m_lastDayRank >= 1;
    button->SetButtonState(earned ? ButtonState::Up : ButtonState::Disabled);
    button->SetWndTraits(WndTraits::Enabled, earned);
}

void CArenaWnd::OnLordChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    if (!property)
        return;
    // Only properties that can change a label or the award button are picked out. Name, VIP level,
    // hero level and repute are filled once, by FillPlayer.
    switch (*property) {
    case en_Creature_PropID_ArenaRanking:
        return ReadLastDayRanking();
    case en_Creature_PropID_ArenaFightTimes:
    case en_Creature_PropID_ArenaFightTimesMax:
        return SetText(kFightsLeft, Format("%d", FightsLeft()));
    case en_Creature_PropID_ArenaWinTimes:
        return SetText(kWins, Format("%d场"_gbk, LordProp(en_Creature_PropID_ArenaWinTimes)));
    default:
        return;
    }
}

int CArenaWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case ArenaEvent::Opponents:
        return OnOpponents(arg.Payload());
    case ArenaEvent::Award:
        OnAward(arg.Payload());
        return 1;
    // Runs the whole of Battle again, so the selection and the rest between fights are checked
    // once more before the paid challenge is sent.
    case ArenaEvent::FightBought:
        Battle(Arena::BuyingAFight);
        return 1;
    default:
        return XMainWnd::OnEvent(event, arg);
    }
}

int CArenaWnd::OnOpponents(Bytes payload)
{
    // The lord's rank, then the opponents.
    const auto list = DecodeHeadedRows<int32_t, SArenaAttackList>(payload);
    // A payload that does not decode leaves the old list and its selection standing.
    if (!list)
        return 0;
    // Ranks arrive counted from 0, so a head of 0 is shown as 1.
    m_rank = list->head;
    SetText(kRank, Format("%d", m_rank + 1));
    // A new list takes the place of the old one, and of its selection.
    ClearOpponents();
    // A list without rows is a valid answer: the opponents stay cleared.
    if (!list->rows)
        return 1;
    // Rows beyond Arena::kOpponents are ignored. The row's index becomes the map key, and later
    // the offset of the node's tag.
    for (int i = 0; i < Arena::kOpponents && i < std::ssize(*list->rows); ++i)
        m_opponents[i] = (*list->rows)[static_cast<size_t>(i)];
    // An empty entry or the lord itself stays in the map but gets no node, so it can't be
    // selected. If row 1 is the lord, nodes exist at tags 14, 16 and 17 and the second place stays
    // empty.
    for (const auto& [index, entry] : m_opponents)
        if (entry.actorId > 0 && entry.rank >= 0 && entry.actorId != LordProp(en_Creature_PropID_ActorID))
            MakeOpponent(index, entry);
    return 1;
}

void CArenaWnd::ClearOpponents()
{
    m_opponents.clear();
    // A tag kept from the old list would make Battle challenge whoever has that place in the new
    // one.
    m_selected = 0;
    for (int i = 0; i < Arena::kOpponents; ++i)
        if (XWindow* node = TryFind<XWindow>(kFirstOpponent + i))
            node->RemoveWindow();
}

void CArenaWnd::MakeOpponent(int index, const SArenaAttackList& entry)
{
    // The index sets both tag and place: index 2 gives tag 16 and x = 130 + 2 * 230 = 590.
    const int tag = kFirstOpponent + index;
    auto node = engine::make<XWindow>();
    node->SetWindowPos({{kFirstNode.x + kNodeStep * static_cast<float>(index), kFirstNode.y}, kNodeSize});
    node->SetWndTraits(WndTraits::Enabled, true);
    node->setTag(tag);
    // Captures the tag and not the node or the entry, so the handler depends on nothing that a new
    // list replaces.
    node->ClickHandler = [this, tag](XWindow*) { Select(tag); };

    // Called twice, since a sprite can only be in one place of the tree: once for the figure and
    // once for the cover that lies exactly over it.
    const auto figure = [&] {
        auto body = g_GlobalClient.GetHeroFullBodySprite(entry.picture);
        if (body) {
            body->setPosition({85, -20});
            body->setScale(kFigureScale);
        }
        return body;
    };
    if (auto body = figure())
        node->addChild(body);
    if (auto cover = figure()) {
        // Black at opacity 127 of 255, the cover darkens the figure by about half. It stays hidden
        // until Select shows it.
        cover->setColor(kBlack);
        cover->setOpacity(kCoverOpacity);
        cover->setTag(kCover);
        cover->setVisible(false);
        node->addChild(cover);
    }
    if (auto back = engine::Sprite::fromPicture("arena_rank_bg.png")) {
        back->setPosition({95, -20});
        node->addChild(back);
    }
    // The opponent's rank counts from 0 as well, so 4 is written as 5.
    auto rank = XLabel::CreateText(Format("第%d名"_gbk, entry.rank + 1), 22, engine::colors::kWhite);
    rank->SetOutline(1, kBlack);
    rank->setPosition({85, -20});
    node->addChild(rank);
    if (auto back = engine::Sprite::fromPicture("arena_name_bg.png")) {
        back->setAnchor({1, 0});
        back->setPosition({0, 80});
        node->addChild(back);
    }
    // One character a line.
    auto name = XLabel::CreateText(entry.name.Text(), 22, kBlack, {0.5f, 1});
    // The width of 30 has room for just one character of size 22, which forces the breaks; a
    // height of 0 sets no limit.
    name->SetDimensions({30, 0});
    name->SetHorizontal(static_cast<int>(engine::HorizontalAlign::Center));
    name->setPosition({-26, 265});
    node->addChild(name);
    auto level = XLabel::CreateText(Format("%d级"_gbk, entry.level), 18, kYellow, {0, 0});
    level->SetOutline(1, kBlack);
    level->setPosition({-36, 276});
    node->addChild(level);
    if (const std::string_view country = CGlobalClient::GetCountryIcon(entry.country); !country.empty())
        if (auto icon = engine::Sprite::fromPicture(country)) {
            icon->setPosition({-26.5f, 112});
            node->addChild(icon);
        }
    addChild(node);
}

void CArenaWnd::Select(int tag)
{
    // All covers go on before the chosen one comes off, so the earlier choice is darkened without
    // having to be remembered. Before the first tap, no figure is darkened.
    for (int i = 0; i < Arena::kOpponents; ++i)
        if (XWindow* node = TryFind<XWindow>(kFirstOpponent + i))
            if (engine::Node* cover = node->childByTag(kCover))
                cover->setVisible(true);
    m_selected = tag;
    if (XWindow* node = TryFind<XWindow>(tag))
        if (engine::Node* cover = node->childByTag(kCover))
            cover->setVisible(false);
}

void CArenaWnd::Battle(int bought)
{
    // Turns the tag back into the list index: 16 - 14 = 2. With nothing selected the key is -14,
    // which is not in the map, and the player is told to choose first.
    const auto entry = m_opponents.find(m_selected - kFirstOpponent);
    if (m_selected == 0 || entry == m_opponents.end())
        return ShowFloatMsg(FloatMsgId::SelectOpponentFirst);
    const auto* coolDowns = LordPart<IColdTimePart>();
    // No challenge goes out while the rest blocks fighting, not even a bought one.
    if (const SColdTimeClientContext* coolDown = coolDowns ? coolDowns->GetColdInfo(kColdId) : nullptr;
        coolDown && coolDown->state == ColdState::Blocking) {
        // With time left, a report on the cool-down is asked for instead; at 0 the tap sends
        // nothing.
        if (coolDown->timeLeft != 0)
            SendRequest(Request::AskReport, ReportMsg::ColdTime, kColdId);
        return;
    }
    // With no fights left, the price of one is asked for, and the challenge has to wait for
    // ArenaEvent::FightBought. A bought fight must skip this check, or it would only ask for the
    // price again.
    if (bought != Arena::BuyingAFight && FightsLeft() < 1)
        return SendRequest(Request::AskReport, Arena::kFightPriceKind);
    SendRequest(Request::Challenge, entry->second.actorId, bought);
}

void CArenaWnd::OnStart(unsigned coldId, int timeLeft)
{
    const auto* coolDowns = LordPart<IColdTimePart>();
    const SColdTimeClientContext* coolDown = coolDowns ? coolDowns->GetColdInfo(coldId) : nullptr;
    // Cool-downs other than the arena's do not touch the clock.
    if (coldId != kColdId || !coolDown)
        return;
    auto* clock = TryFind<XLabel>(kCoolDown);
    if (!clock)
        return;
    // A rest can be running without blocking; then the clock counts down in its normal colour and
    // red is kept for the time when no fight is possible.
    const bool blocked = timeLeft > 0 && coolDown->state == ColdState::Blocking;
    clock->setUtf8String(timeLeft > 0 ? CGlobalClient::GetTimeFormatStr(timeLeft, ClockFormat::HoursFromMillis)
                                      : "00:00:00");
    clock->SetFontColor(blocked ? kBlockedColor : kClockColor);
    // The same label is used again and again, so both branches have to set the outline, or the one
    // from the last call would remain.
    if (blocked)
        clock->setStroke(false);
    else
        clock->SetOutline(1, kClockOutline);
}

void CArenaWnd::OnAward(Bytes payload)
{
    // Cleared first, so that a payload that is short or does not decode leaves empty entries and
    // not those of an earlier message.
    m_awards = {};
    const auto awards = DecodeArray<SArenaAwardInfo>(payload);
    if (!awards)
        return;
    // Copies no more than either side holds: of three awards sent, only the first two would be
    // kept.
    std::copy_n(awards->begin(), std::min(awards->size(), m_awards.size()), m_awards.begin());
}

void CArenaWnd::OnClose()
{
    // Stops the clock's updates and asks to go back to the city; the window is not removed here.
    // The rank returns to -1, its value before any list has come.
    StopWatchingCoolDown();
    SendRequest(Request::BackToCity);
    m_rank = -1;
    m_awards = {};
}

void CArenaWnd::OpenHeroes()
{
    // The window is opened before the request is sent, so that it is there when an answer comes.
    OpenWnd(WndId::Heroes);
    SendToScene(MainId::Sort, SortMsg::AskArenaHeroes);
}

void CArenaWnd::OpenAward()
{
    if (auto* award = OpenWnd<CArenaAwardWnd>(WndId::ArenaAward)) {
        // The array is read during the call and no pointer to it is kept, so a later OnAward can
        // overwrite it. An award window that is already open does not follow such a change.
        award->ShowAward(m_awards.data());
        award->SetLastDayRanking(m_lastDayRank);
    }
}
