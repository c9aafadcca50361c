/*
 * Builds ten gate slots on two pages, fills them with the gates of the current city and mode, and
 * sends the player's requests for the chosen gate. FillGates and RefreshGates store each slot's
 * gate id in m_gateIds, and selecting, attacking and lookups start from that table or from
 * g_ExpedtionData.gateId, which selection keeps up to date. Slots are not held in members but
 * found again by page and child tag. Create must therefore build the slots, then prepare the panel
 * moves, then fill the gates, and only then select one.
 */
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/CustomsShared.h"

#include "FloatMsgId.h"
#include "INineGirdPart.h"
#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/Formations.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/TollGates.h"
#include "ui/DesignArea.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XGrade.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/AttackLookEquipmentWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Campaign.h"
#include "world/Lord.h"
#include "world/city/Figure.h"
#include "world/maps/MapState.h"

#include <tinyxml.h>

using customs::kGateBack;
using customs::kWhite;
using customs::Prop;

namespace {

/// From this city on, the warning about heroes that have caught up with the main city is given.
constexpr int kWarnedCity = 1050;
constexpr int kBestRating = 1;

// Slots are 126 wide and start 180 apart, which leaves gaps of 54; slot 5 starts at 720.
constexpr float kSlotStep = 180;
constexpr engine::Size kSlotSize{126, 250};
constexpr engine::Rect kPictureRect{{0, 80}, {126, 157}};
constexpr engine::Rect kAttackRect{{4, 0}, {116, 52}};
// Five stars of 24 with no gap fill the width of 120 exactly. The row reaches from 60 to 85 and so
// overlaps the picture, which starts at 80, by 5; its higher child order puts it on top.
constexpr engine::Rect kStarsRect{{-9, 60}, {120, 25}};
constexpr engine::Size kStar{24, 25};

constexpr engine::Color kDimmed{50, 50, 50};

// Any other value, 0 included, counts as no rating: StarsOf gives it no stars, and RestoreGate
// treats the gate as still to be beaten.
bool IsRated(int rating)
{
    return rating >= 1 && rating <= 5;
}

} // namespace

CCustomsWnd::CCustomsWnd() = default;

CCustomsWnd::~CCustomsWnd()
{
    m_heroActions.UnLoad();
}

int CCustomsWnd::StarsOf(int rating)
{
    return IsRated(rating) ? 6 - rating : 0;
}

// Digits 1 to 5 lie on page 0 and 6 to 9 on page 1, so 6 gives {1, 1}. Digit 0 stands for the
// tenth gate and gives {1, 5}.
std::pair<int, int> CCustomsWnd::SlotOf(int gateId)
{
    const int digit = gateId % 10;
    if (digit >= 1 && digit <= kSlots)
        return {0, digit};
    return {1, digit == 0 ? kSlots : digit - kSlots};
}

ITollGatePart* CCustomsWnd::Gates()
{
    return LordPart<ITollGatePart>();
}

// Answers false as soon as a needed control, the slots or the gate part is lacking. A city picture
// or a guard that cannot be made does not stop it.
bool CCustomsWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    m_heroActions.LoadXmlFile("scp/heroaction.xml");
    if (!BuildSlots())
        return false;
    ShowCityPicture();
    // The chain ends at the first control that cannot be bound, and the window is then not
    // created.
    const bool bound = BindClick(kClose, [this] { OnClose(); })
                       && BindClick(kShowFirst, [this] { ClearDetails(), SlidePages(true); })
                       && BindClick(kShowSecond, [this] { ClearDetails(), SlidePages(false); })
                       && BindTabs(kModes, [this](int tab) { OnTab(tab); })
                       && BindClick({kDetailHolder, kDetail, kDropBox}, [this] { OnDropBox(); })
                       && BindClick({kActions, kStrategy}, [this] { OnStrategy(); })
                       && BindClick({kActions, kOnHook}, [this] { OnOnHook(); });
    if (!bound || !Find(kDetailBack))
        return false;
    // Starts transparent, so the first FillDetails has something to fade in and ClearDetails
    // nothing to fade out.
    if (engine::Sprite* back = Find(kDetailBack)->GetBackGroundBitmap())
        back->setOpacity(0);
    if (!Gates())
        return false;
    RefreshArrows();

    // These must stand before the first selection below, since ClearSelection runs the moves out
    // at once. The moves in overshoot by a few units and come back.
    m_actions[kDetailIn - 1] =
        engine::sequence({engine::moveTo(0.1f, {0, 0}), engine::moveBy(0.1f, {0, -5}), engine::moveBy(0.1f, {0, 5})});
    m_actions[kDetailOut - 1] = engine::moveTo(0.1f, {0, 350});
    m_actions[kActionsIn - 1] = engine::sequence(
        {engine::moveTo(0.1f, {25, 325}), engine::moveBy(0.1f, {10, 0}), engine::moveBy(0.1f, {-10, 0})});
    m_actions[kActionsOut - 1] = engine::moveTo(0.1f, {-139, 325});

    FillGates();
    // A remembered gate is tried first. If there is none, or it does not fit this city and mode,
    // the furthest unlocked gate is taken; with no unlocked gate, nothing is selected here.
    if (g_ExpedtionData.gateId <= 0 || !RestoreGate(g_ExpedtionData.gateId)) {
        if (const int gate = DefaultGate(g_ExpedtionData.gateMode); gate > 0)
            SelectGateById(gate);
    }
    TapModeTab(g_ExpedtionData.gateMode);
    if (!m_placed) {
        m_placed = true;
        PlacePages();
    }
    RefreshModeLocks();
    PlayUnlockAnimation();
    return true;
}

bool CCustomsWnd::BuildSlots()
{
    for (int page = 0; page < kPages; ++page) {
        XWindow* holder = Find(page == 0 ? kFirstPage : kSecondPage);
        if (!holder)
            return false;
        // The slot number doubles as the child's tag on its page, which is how Slot finds it
        // again. It runs from 1, so the position uses slot - 1.
        for (int slot = 1; slot <= kSlots; ++slot) {
            auto box = XContainer::Create();
            box->SetWindowPos({{kSlotStep * static_cast<float>(slot - 1), 0}, kSlotSize});
            box->SetWndTraits(WndTraits::Enabled, true);

            auto picture = XWindow::Create();
            picture->SetWindowPos(kPictureRect);
            picture->SetBackGroundBitmap(engine::Sprite::fromPicture(kGateBack));
            picture->SetWndTraits(WndTraits::Enabled, true);
            box->addChild(picture, 0, kGatePicture);

            auto attack = XButton::Create();
            attack->SetWindowPos(kAttackRect);
            attack->InitButtonView("common/btn_black_116.png", "common/btn_red_116.png", "common/btn_red_116.png");
            attack->SetSimple(true);
            attack->SetFontName(Typeface::kPlain);
            attack->SetFontSize(22);
            attack->SetFontColor(kWhite);
            attack->SetStrokeSize(1);
            attack->setString("攻击"_gbk);
            attack->SetWndTraits(WndTraits::Enabled, true);
            attack->SetButtonState(ButtonState::Up);
            // Only the selected slot shows its attack button; SelectSlot turns it on and
            // ClearSelection off.
            attack->setVisible(false);
            // Notes which slot's button was pressed, so that SendAttack can disable it, perhaps
            // only after a prompt has been answered. The reset comes first so that an unknown
            // button leaves no earlier slot behind.
            attack->ClickHandler = [this](XWindow* button) {
                m_pressedAttack.reset();
                for (int p = 0; p < kPages; ++p)
                    for (int s = 1; s <= kSlots; ++s)
                        if (AttackButton({p, s}) == button)
                            m_pressedAttack = SSlot{p, s};
                OnAttack();
            };
            box->addChild(attack, 1, kAttack);

            auto stars = XGrade::Create();
            stars->SetWindowPos(kStarsRect);
            stars->SetMaxGrade(5);
            stars->SetStarSize(kStar);
            stars->SetGap(0);
            stars->SetEmptyStar(engine::Sprite::fromPicture("common/attack_lvnull_bg.png").get());
            stars->SetFullStar(engine::Sprite::fromPicture("common/attack_lvfull_bg.png").get());
            stars->SetGrade(0);
            box->addChild(stars, 1, kStars);
            holder->addChild(box, 0, slot);
        }
    }
    return true;
}

// Without a city, its table entry or its picture, the background stays as the window definition
// made it.
void CCustomsWnd::ShowCityPicture()
{
    if (g_ExpedtionData.cityId < 1)
        return;
    const TiXmlElement* city = XmlTable("scp/tollgatemap.xml").GetNodeByProp("id", g_ExpedtionData.cityId);
    auto picture = city ? g_GlobalClient.GetSprite(IntAttribute(city, "imgid")) : nullptr;
    XWindow* background = picture ? Find(kBackground) : nullptr;
    if (!background)
        return;
    const engine::Size size = picture->contentSize();
    // Stretches the picture to the whole design area, each direction by its own factor.
    if (size.width > 0 && size.height > 0)
        picture->setScale(kDesignWidth / size.width, kDesignHeight / size.height);
    background->SetBackGroundBitmap(picture);
}

XWindow* CCustomsWnd::Slot(SSlot slot) const
{
    const XWindow* page = TryFind<XWindow>(slot.page == 0 ? kFirstPage : kSecondPage);
    return page ? page->childByTag<XWindow>(slot.slot) : nullptr;
}

XWindow* CCustomsWnd::GatePicture(SSlot slot) const
{
    XWindow* box = Slot(slot);
    return box ? box->childByTag<XWindow>(kGatePicture) : nullptr;
}

XButton* CCustomsWnd::AttackButton(SSlot slot) const
{
    XWindow* box = Slot(slot);
    return box ? box->childByTag<XButton>(kAttack) : nullptr;
}

// An id of 0 marks an empty slot and gives null. The slot itself is not checked: page must be 0 or
// 1 and slot 1 to 5, or the table is read out of bounds.
ITollGate* CCustomsWnd::GateOf(SSlot slot) const
{
    const int id = m_gateIds[slot.page][slot.slot - 1];
    ITollGatePart* gates = Gates();
    return gates && id > 0 ? gates->GetTollGate(id) : nullptr;
}

int CCustomsWnd::GetSelectedGate() const
{
    return m_selected ? m_gateIds[m_selected->page][m_selected->slot - 1] : 0;
}

// The gates of a mode

engine::Ref<engine::Sprite> CCustomsWnd::MonsterPicture(int pictureId) const
{
    // The sprite is moved left by its shadow's offset. AddMonster adds the middle of the slot's
    // picture to this position instead of replacing it, so the offset is kept.
    SRestingFigure figure = MakeRestingFigure(m_heroActions, pictureId, RestChild::Last);
    if (figure.sprite)
        figure.sprite->setPosition({-figure.shadowX, 0});
    return figure.sprite;
}

// The slot must have been built, as its picture is used unchecked. The guard carries the tag
// kGatePicture too, but as a child of the picture, while the picture is a child of the slot.
void CCustomsWnd::ShowGate(SSlot slot, const ITollGate& gate)
{
    XWindow* picture = GatePicture(slot);
    const bool open = gate.IsUnLock();
    if (engine::Node* monster = picture->childByTag(kGatePicture)) {
        monster->setColor(open ? kWhite : kDimmed);
        // Undoes the hiding by EmptySlot.
        monster->setVisible(true);
    }
    picture->SetWndTraits(WndTraits::Enabled, open);
    if (auto* stars = Slot(slot)->childByTag<XGrade>(kStars))
        stars->SetGrade(static_cast<float>(StarsOf(Prop(gate, TollGateProp::Rating))));
    m_gateIds[slot.page][slot.slot - 1] = gate.GetID();
    // The handler keeps the slot and not the gate, so a click selects whatever id the table holds
    // at that time.
    picture->ClickHandler = [this, slot](XWindow*) { SelectSlot(slot); };
}

// The guard is hidden and not removed, so ShowGate can bring it back. The id of 0 makes GateOf
// answer null, and SelectSlot then refuses the slot.
void CCustomsWnd::EmptySlot(SSlot slot)
{
    XWindow* picture = GatePicture(slot);
    if (engine::Node* monster = picture->childByTag(kGatePicture))
        monster->setVisible(false);
    picture->SetWndTraits(WndTraits::Enabled, false);
    if (auto* stars = Slot(slot)->childByTag<XGrade>(kStars))
        stars->SetGrade(0);
    m_gateIds[slot.page][slot.slot - 1] = 0;
}

bool CCustomsWnd::AddMonster(SSlot slot, const ITollGate& gate)
{
    auto monster = MonsterPicture(Prop(gate, TollGateProp::MonsterPicture));
    if (!monster)
        return false;
    XWindow* picture = GatePicture(slot);
    const engine::Size size = picture->contentSize();
    // In a picture of 126 by 157, a guard whose shadow offset is 10 ends up at 63 - 10 = 53 and
    // 78.5.
    monster->setPosition(monster->position() + engine::Point{size.width / 2, size.height / 2});
    picture->addChild(monster, 1, kGatePicture);
    return true;
}

// Meant for freshly built slots: it adds a guard without looking for one, so a second run would
// put two into a slot. RefreshGates makes that check and suits a change of mode. An index without
// a gate leaves its slot as built, and gates past the tenth are not shown.
bool CCustomsWnd::FillGates()
{
    ITollGatePart* gates = Gates();
    if (!gates)
        return false;
    const int city = g_ExpedtionData.cityId;
    const int mode = g_ExpedtionData.gateMode;
    const int count = gates->GetTollGateCount(city, mode);
    for (int i = 0; i < count && i < kMostGates; ++i) {
        const ITollGate* gate = gates->GetTollGateByIndex(city, mode, i);
        if (!gate)
            continue;
        const SSlot slot = SlotOfIndex(i);
        if (!AddMonster(slot, *gate))
            return false;
        ShowGate(slot, *gate);
    }
    return true;
}

// Goes through all ten slots, not just as many as there are gates, so leftovers of the mode shown
// before are emptied. A guard already in a slot is kept.
void CCustomsWnd::RefreshGates(int mode)
{
    ITollGatePart* gates = Gates();
    if (!gates)
        return;
    const int city = g_ExpedtionData.cityId;
    const int count = gates->GetTollGateCount(city, mode);
    for (int i = 0; i < kMostGates; ++i) {
        const SSlot slot = SlotOfIndex(i);
        // The slots that this mode leaves over show no gate of another mode.
        const ITollGate* gate = i < count ? gates->GetTollGateByIndex(city, mode, i) : nullptr;
        if (!gate) {
            EmptySlot(slot);
            continue;
        }
        // The map may have been opened in a mode of fewer gates, whose filling left this slot without a guard.
        if (!GatePicture(slot)->childByTag(kGatePicture) && !AddMonster(slot, *gate))
            return;
        ShowGate(slot, *gate);
    }
}

// Stops at the first gate that is locked, even if a later one is open: with gates 1 and 2 open and
// 3 locked it answers gate 2. It answers -1 when the first gate is locked or there are none.
int CCustomsWnd::DefaultGate(int mode) const
{
    ITollGatePart* gates = Gates();
    if (!gates)
        return -1;
    const int city = g_ExpedtionData.cityId;
    const int count = gates->GetTollGateCount(city, mode);
    int last = -1;
    for (int i = 0; i < count; ++i) {
        const ITollGate* gate = gates->GetTollGateByIndex(city, mode, i);
        if (!gate || !gate->IsUnLock())
            break;
        last = gate->GetID();
    }
    return last;
}

// Goes back to the remembered gate, or moves one on when the next gate is the one to play now.
// False means that the gate does not belong here or is locked, and Create then falls back on
// DefaultGate.
bool CCustomsWnd::RestoreGate(int remembered)
{
    ITollGatePart* gates = Gates();
    const int city = g_ExpedtionData.cityId;
    const int mode = g_ExpedtionData.gateMode;
    const int count = gates ? gates->GetTollGateCount(city, mode) : 0;
    const ITollGate* gate = count > 0 ? gates->GetTollGate(remembered) : nullptr;
    // A gate remembered from another city or mode is not one of these.
    if (!gate || !gate->IsUnLock() || Prop(*gate, TollGateProp::City) != city
        || Prop(*gate, TollGateProp::Mode) != mode)
        return false;
    // Lookups by id do not look at city or mode, so the list's last gate marks where moving on
    // must end.
    const ITollGate* lastGate = gates->GetTollGateByIndex(city, mode, count - 1);
    const ITollGate* next = gates->GetTollGate(remembered + 1);
    int chosen = remembered;
    // With 10503 remembered and 10504 open, a locked 10505 makes 10504 the furthest open gate, and
    // it is chosen. If 10505 is open too, 10503 stays. When 10504 is the last gate, nothing after
    // it can tell, so it is chosen only while it has no rating.
    if (gate != lastGate && next && next->IsUnLock()) {
        const ITollGate* afterNext = gates->GetTollGate(remembered + 2);
        if (next == lastGate || !afterNext) {
            if (!IsRated(Prop(*next, TollGateProp::Rating)))
                chosen = remembered + 1;
        } else if (!afterNext->IsUnLock()) {
            chosen = remembered + 1;
        }
    }
    g_ExpedtionData.gateId = chosen;
    SelectGateById(chosen);
    return true;
}

// Actions

void CCustomsWnd::OnAttack()
{
    const int gateId = g_ExpedtionData.gateId;
    if (gateId < 1)
        return ShowFloatMsg(FloatMsgId::SelectGateFirst);
    ITollGatePart* gates = Gates();
    const ITollGate* gate = gates ? gates->GetTollGate(gateId) : nullptr;
    if (!gate)
        return;

    // An unknown castle level counts as 0, which a hero of any level from 0 up has reached.
    const int cityLevel = LordBuildingLevel(en_BuildingID_MainCastle).value_or(0);
    std::vector<const IHero*> fielded;
    const auto* formations = LordPart<INineGirdPart>();
    if (const INineGird* battle = formations ? formations->GetBattleNineGird() : nullptr) {
        for (int position = 0; position < kNineGirdCells; ++position)
            if (const int heroId = battle->GetHeroByPos(position); heroId > 0)
                if (const IHero* hero = g_GlobalClient.GetHero(heroId))
                    fielded.push_back(hero);
    }

    // The rating is noted before the attack, while it still has its old value; OnStrategy sets the
    // flag to true for watching.
    g_ExpedtionData.watchesStrategy = false;
    g_ExpedtionData.gateRating = Prop(*gate, TollGateProp::Rating);
    std::string names;
    for (const IHero* hero : fielded) {
        // Reaching the city's level is enough: in a city of level 30, a hero of level 30 is named
        // and one of 29 is not.
        if (PropOf(hero, en_Creature_PropID_Level) < cityLevel)
            continue;
        if (!names.empty())
            names += "、"_gbk;
        names += hero->GetName();
    }
    // When the warning is due, nothing is sent from here. The attack then has to come back as the
    // event CustomsEvent::Attack, and m_pressedAttack stays set for it.
    if (g_ExpedtionData.cityId >= kWarnedCity && g_GlobalClient.WarnsOfHeroLevel() && !names.empty()) {
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->OnPromptTollGateMastleCheck(Format(
                "您上阵的武将中%s的角色等级已追上主城等级，正常闯关即将不能获得经验，请及时提升主城等级！"_gbk, names));
        return;
    }
    SendAttack();
}

// The pressed button is disabled so that it does not send the same attack twice. It works again
// with the next SelectSlot.
void CCustomsWnd::SendAttack()
{
    SendRequest(Request::AttackGate, g_ExpedtionData.gateId);
    if (m_pressedAttack)
        if (XButton* pressed = AttackButton(*m_pressedAttack)) {
            pressed->SetButtonState(ButtonState::Disabled);
            pressed->SetWndTraits(WndTraits::Enabled, false);
        }
}

void CCustomsWnd::OnStrategy()
{
    // The button comes back with the next selection.
    if (g_ExpedtionData.gateId == 0)
        return ShowFloatMsg(FloatMsgId::SelectGateFirst);
    SetButtonOn({kActions, kStrategy}, false);
    SendRequest(Request::WatchStrategy, g_ExpedtionData.gateId);
    g_ExpedtionData.watchesStrategy = true;
}

void CCustomsWnd::OnOnHook()
{
    const int gateId = g_ExpedtionData.gateId;
    if (gateId < 1)
        return ShowFloatMsg(FloatMsgId::SelectGateFirst);
    ITollGatePart* gates = Gates();
    const ITollGate* gate = gates ? gates->GetTollGate(gateId) : nullptr;
    // The best rating or the VIP right is enough; only a gate with neither is turned down.
    if (gate && Prop(*gate, TollGateProp::Rating) != kBestRating && !LordHasVipTraits(TollGateVip::OnHook))
        return ShowFloatMsg(FloatMsgId::OnHookNeedsRatingOrVip);
    SendRequest(Request::AskOnHook, gateId);
}

void CCustomsWnd::OnDropBox()
{
    if (m_dropGoodsId < 0)
        return;
    if (auto* card = OpenWnd<CAttackLookEquipmentWnd>(WndId::AttackLookEquipment))
        card->OnEvent(CAttackLookEquipmentWnd::kFromTollGate, WndArg::Numbers(m_dropGoodsId));
}

// Forgetting the gate makes the next Create choose by DefaultGate, unless a gate id is set in
// between. The map is told before the window removes itself.
void CCustomsWnd::OnClose()
{
    g_ExpedtionData.gateId = 0;
    g_ExpedtionData.cityId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    NotifyWnd(WndId::ExpeditionMap, ExpeditionMapEvent::ShowNewCity);
    RemoveWindow();
}

int CCustomsWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == CustomsEvent::SelectGate) {
        if (arg.First() > 0)
            SelectGateById(arg.First());
    } else if (event == CustomsEvent::Attack) {
        // Goes past OnAttack on purpose of order: the level warning was given there and would come
        // up again.
        SendAttack();
    }
    return 1;
}
