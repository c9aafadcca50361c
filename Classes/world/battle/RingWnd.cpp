/*
 * Runs one battle on screen, from the warning about weak heroes to the result window. Create
 * builds the controls and sets up the play manager; OnRecv then decodes a record into that
 * manager, and OnFightPerOk reads the sides and figures back from it, lays them out and starts
 * playback after a short delay. At the end OnFightEnd announces the grade and, unless a hold was
 * set, opens the result window. The manager carries the battle between these steps; Release sets
 * it to null, and a record that arrives afterwards is dropped.
 */
#include "world/battle/RingWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IEventServer.h"
#include "IHeroPart.h"
#include "INineGirdPart.h"
#include "ITollGatePart.h"
#include "IWndMgr.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Things.h"
#include "protocol/TollGates.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "wndevents/Prompt.h"
#include "world/Lord.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightPlay.h"
#include "world/battle/IFightResultWnd.h"
#include "world/maps/MapState.h"

namespace {

constexpr const char* kHeadBox = "common/box_64.png";
constexpr engine::Size kHeadSize{64, 64};
// Indexed by Side(), as are kSideCentres and the head, name and level members: left first, then
// right.
constexpr engine::Point kHeadPlaces[2] = {{392, 533}, {568, 533}};
constexpr float kSideCentres[2] = {337, 720};
constexpr float kSideY = 622;
constexpr int kSideFontSize = 24;
constexpr float kFigureScale = 1.3f;
constexpr float kStartDelay = 1;

constexpr const char* kSlowPicture = "fight/x1.png";
constexpr const char* kQuickPicture = "fight/x2.png";
constexpr const char* kSkipPicture = "fight/skip.png";

/// Only battles from these cities on are preceded by the warning.
constexpr int kFirstWarnedCity = 1050;
// For a gate of level 30 the limit is 30 - 9 = 21: a hero of level 20 brings the warning, one of
// level 21 does not.
constexpr int kLevelSlack = 9;
constexpr int kEquipmentPieces = 5;
// For a hero of level 40 the limit is 40 - 19 = 21: a piece that needs level 20 brings the
// warning, one that needs 21 does not.
constexpr int kEquipmentLevelSlack = 19;
/// Expedition gates of these ratings may be skipped without a VIP level.
constexpr int kSkippableRatings[] = {1, 2, 3};

constexpr const char* kBubbles[] = {"fight/0002.png", "fight/0003.png", "fight/0001.png"};
constexpr float kBubbleSeconds = 5;

constexpr const char* kStartTimer = "start";

// Turns a camp into an array index. Any value but the left camp gives 1, so SideName, SideLevel
// and SideHead check the camp before they call this.
int Side(int camp)
{
    return camp == FightCamp::Left ? 0 : 1;
}

/// The pieces that a hero wears, less its tally.
std::vector<const IContainerGoods*> WornPieces(const IHero& hero)
{
    std::vector<const IContainerGoods*> pieces;
    // A hero without an equipment container yields an empty list, which WarningText then reports
    // as incomplete equipment.
    const IContainer* container = PartContainer(&hero, PartId::Equipment);
    for (int slot = 0; container && slot < container->GetSize(); ++slot)
        if (const IContainerGoods* goods = container->GetGoods(slot))
            if (goods->GetPropNum(GoodsProp::Type) != EquipmentType::Tally)
                pieces.push_back(goods);
    return pieces;
}

} // namespace

CRingWnd::CRingWnd() : m_manager(engine::make<CFightPlayMgr>(this, this)) {}

CRingWnd::~CRingWnd()
{
    // The manager was given pointers to this window, so it is released before the window's members
    // go.
    Release();
}

bool CRingWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;

    for (int side = 0; side < 2; ++side) {
        auto head = XViewbox::Create();
        if (auto box = g_GlobalClient.GetSprite(kHeadBox)) {
            // Scales the box to 64 by 64 whatever the picture's size: a picture 128 wide gets 0.5.
            // The lower bound of 1 avoids a division by zero for a picture without extent.
            box->setScale(kHeadSize.width / std::max(1.f, box->contentSize().width),
                          kHeadSize.height / std::max(1.f, box->contentSize().height));
            head->SetBackGroundBitmap(box);
        }
        head->setContentSize(kHeadSize);
        head->setPosition(kHeadPlaces[side]);
        head->SetWndTraits(WndTraits::Enabled, false);
        addChild(head);
        m_heads[side] = head;
    }

    // A button that cannot be bound makes the whole window fail, whereas a missing picture below
    // only leaves its button bare.
    if (!BindClick(kQuicken, [this] { OnQuicken(); }) || !BindClick(kJump, [this] { OnJump(); }))
        return false;
    for (const auto& [control, picture] : {std::pair{kQuicken, kSlowPicture}, std::pair{kJump, kSkipPicture}}) {
        XButton* button = Find<XButton>(control);
        auto sprite = g_GlobalClient.GetSprite(picture);
        if (!button || !sprite)
            continue;
        sprite->setPosition(button->contentSize().center());
        // ApplySpeed finds the sprite again by this tag when it swaps the speed picture.
        button->addChild(sprite, 1, kButtonPictureTag);
    }

    // WarningText goes through m_heroes, so the heroes must be collected before the warning is
    // shown.
    CollectBattleHeroes();
    ShowWarning();
    m_manager->Create();
    return true;
}

int CRingWnd::OnEvent(unsigned event, const WndArg&)
{
    switch (event) {
    case RingEvent::Quicken:
        OnQuicken();
        break;
    case RingEvent::Hold:
        m_hold = true;
        break;
    case RingEvent::ShowResult:
        // Opens the window even under a hold, which only keeps OnFightEnd from opening it.
        OpenResultWnd();
        PlayResultSound();
        break;
    default:
        break;
    }
    return 1;
}

void CRingWnd::CollectBattleHeroes()
{
    m_heroes.clear();
    const auto* formations = LordPart<INineGirdPart>();
    const INineGird* battle = formations ? formations->GetBattleNineGird() : nullptr;
    // The ids keep the order of the grid cells. Empty cells and ids for which FindHero has no hero
    // are left out.
    for (int cell = 0; battle && cell < kFightGridCells; ++cell)
        if (const int heroId = battle->GetHeroByPos(cell); heroId > 0 && FindHero(heroId))
            m_heroes.push_back(heroId);
}

std::string CRingWnd::WarningText() const
{
    if (g_iFightMode != FightMode::Gate && g_iFightMode != FightMode::Campaign)
        return {};
    if (g_ExpedtionData.cityId < kFirstWarnedCity)
        return {};

    const auto* gates = LordPart<ITollGatePart>();
    const ITollGate* gate = gates ? gates->GetTollGate(g_ExpedtionData.gateId) : nullptr;
    const int gateLevel = gate ? gate->GetPropNum(TollGateProp::Level) : 0;
    std::vector<const IHero*> heroes;
    for (const int id : m_heroes)
        if (const IHero* hero = FindHero(id))
            heroes.push_back(hero);

    // The first warning that applies wins, and each check covers all heroes before the next
    // begins: one hero of low level hides another's missing equipment. Without a gate there is no
    // level to compare with, so only the equipment checks count.
    for (const IHero* hero : heroes)
        if (gate && PropOf(hero, en_Creature_PropID_Level) < gateLevel - kLevelSlack)
            return "注意：您上阵的武将等级过低哦！"_gbk;
    for (const IHero* hero : heroes)
        if (std::ssize(WornPieces(*hero)) < kEquipmentPieces)
            return "注意：您还有武将装备未穿齐哦！"_gbk;
    for (const IHero* hero : heroes) {
        const int level = PropOf(hero, en_Creature_PropID_Level);
        for (const IContainerGoods* piece : WornPieces(*hero))
            if (piece->GetPropNum(GoodsProp::NeedLevel) < level - kEquipmentLevelSlack)
                return "注意：您武将所穿戴的装备等级过低哦！"_gbk;
    }
    return {};
}

void CRingWnd::ShowWarning()
{
    const std::string text = WarningText();
    if (text.empty())
        return;
    SetText(kWarning, text);
    XLabel* label = TryFind<XLabel>(kWarning);
    engine::Label* shown = label ? label->GetTrueTypeLabel() : nullptr;
    // The outline is drawn with the text, so it blinks along.
    if (shown)
        shown->runAction(
            engine::repeatForever(engine::sequence({engine::fadeOut(0.5f), engine::fadeIn(0.5f), engine::delay(2)})));
}

void CRingWnd::OnRecv(Bytes record)
{
    if (!m_manager)
        return;
    CFightParser parser(record);
    // A refused record has handed nothing to the manager, so the window stays as it was.
    if (!parser.Parser(*m_manager))
        return;
    // The picture is chosen here, so SetMapID has to be called before the record arrives. Order -1
    // puts it behind the children of order 0 and above; without a picture the battle still goes
    // on.
    if (auto background = g_GlobalClient.GetSprite(m_mapId)) {
        background->setAnchor({0, 0});
        background->setPosition({0, 0});
        addChild(background, -1);
    }
    setVisible(true);
    m_manager->PerOK();
}

void CRingWnd::LayOutSide(const CFightMatrix& side, int camp)
{
    const int index = Side(camp);
    const auto label = [](std::string_view text, engine::Point anchor) {
        auto made = XLabel::CreateText(text, kSideFontSize, engine::colors::kYellow, anchor);
        made->SetOutline(1, engine::colors::kBlack);
        made->setPosition({0, 0});
        return made;
    };
    auto level = label(Format("LV.%d "_gbk, side.GetLV()), {1, 0.5f});
    auto name = label(side.GetName(), {0, 0.5f});
    const auto holder = XContainer::Create();
    holder->setAnchor({0.5f, 0.5f});
    // The level ends at the holder's origin and the name starts there, so the holder is shifted to
    // centre the pair as a whole. With a level 80 wide and a name 120 wide, the left holder stands
    // at 337 + (80 - 120) / 2 = 317; the pair then reaches from 237 to 437, whose middle is 337.
    holder->setPosition({kSideCentres[index] + (level->contentSize().width - name->contentSize().width) / 2, kSideY});
    holder->addChild(level);
    holder->addChild(name);
    addChild(holder);
    m_levels[index] = level;
    m_names[index] = name;

    if (auto head = g_GlobalClient.GetSprite(side.GetHeadID())) {
        head->setFlipX(camp == FightCamp::Left);
        m_heads[index]->SetContextPic(head);
    }
}

void CRingWnd::OnFightPerOk()
{
    if (const CFightMatrix* left = m_manager->GetLeftMatrix())
        LayOutSide(*left, FightCamp::Left);
    if (const CFightMatrix* right = m_manager->GetRightMatrix())
        LayOutSide(*right, FightCamp::Right);

    // The creatures must exist before the loop below asks for their number and figures.
    m_manager->CreateFightCreature();
    for (int camp : {FightCamp::Left, FightCamp::Right}) {
        const bool left = camp == FightCamp::Left;
        const int count = left ? m_manager->GetLeftCampFightCreatureNum() : m_manager->GetRightCampFightCreatureNum();
        for (int i = 0; i < count; ++i) {
            CDisplayCreature* creature =
                left ? m_manager->GetLeftCampFightCreature(i) : m_manager->GetRightCampFightCreature(i);
            if (engine::Sprite* figure = creature ? creature->Figure() : nullptr) {
                figure->setScale(kFigureScale);
                // The figures become children of this window, so their positions are in its
                // coordinates; ShowSpeechBubble relies on that.
                addChild(figure, creature->GetOrder());
            }
        }
    }
    m_manager->RefreshShow();
    // g_bQuicken outlives the window, so the speed chosen in an earlier battle is applied to this
    // one before it starts.
    ApplySpeed();
    // The timer holds only a weak reference: if the manager is gone when the delay ends, nothing
    // is started.
    scheduleOnce(kStartTimer, kStartDelay, [manager = engine::WeakRef<CFightPlayMgr>(m_manager)] {
        if (CFightPlayMgr* shown = manager.get())
            shown->StartPlay();
    });
}

void CRingWnd::OnQuicken()
{
    g_bQuicken = g_bQuicken ? 0 : 1;
    ApplySpeed();
}

void CRingWnd::ApplySpeed()
{
    const bool quick = g_bQuicken == 1;
    XButton* button = TryFind<XButton>(kQuicken);
    auto* sprite = button ? button->childByTag<engine::Sprite>(kButtonPictureTag) : nullptr;
    if (engine::Texture* picture = sprite ? engine::textures().load(quick ? kQuickPicture : kSlowPicture) : nullptr) {
        sprite->setTexture(picture);
        // The sprite would otherwise keep the rectangle of the previous picture, which need not
        // have the same size.
        sprite->setTextureRect({{0, 0}, picture->size()});
    }
    // Outside the picture block, so that the speed changes even when the button or its picture is
    // missing.
    if (m_manager)
        m_manager->Quicken(quick);
}

void CRingWnd::OnJump()
{
    if (!Lord())
        return;
    const bool vip = LordProp(en_Creature_PropID_VipLevel) > 0;
    const bool rated = std::ranges::find(kSkippableRatings, g_ExpedtionData.gateRating) != std::end(kSkippableRatings);
    // Either condition is enough: a VIP level above 0, or a gate rating of 1, 2 or 3. A player
    // with neither gets the message and the battle plays on.
    if (!vip && !rated)
        return ShowFloatMsg(FloatMsgId::SkipBattleNeedsVip);
    if (m_manager)
        m_manager->End();
}

void CRingWnd::OnFightEnd()
{
    const int32_t grade = m_manager ? m_manager->GetFightResult().grade : 0;
    // Fired before the hold is looked at, so listeners learn of the end in either case. The
    // payload is the grade as a 32-bit integer.
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(grade), Response::FightEnd, en_Src_Type_ID_PkFight, {});
    if (m_hold)
        return;
    OpenResultWnd();
    PlayResultSound();
}

void CRingWnd::OpenResultWnd()
{
    if (!m_manager)
        return;
    // A copy, so the result shown does not depend on the manager once the window is open.
    const SFightResult result = m_manager->GetFightResult();
    // Grade 5 still opens window 301; grade 6 is the first to open window 310.
    XWindow* window = OpenWnd(result.grade < kFirstLostGrade ? WndId::FightResult : WndId::PowerPromote);
    if (!window)
        return;
    window->setVisible(true);
    if (auto* shown = dynamic_cast<IFightResultWnd*>(window)) {
        shown->SetResult(result);
        shown->ShowResult();
    }
}

void CRingWnd::PlayResultSound() const
{
    const int grade = m_manager ? m_manager->GetFightResult().grade : 0;
    g_SoundUtil.PlayEffectMusic(grade <= kLastWonGrade ? SoundId::BattleWon : SoundId::BattleLost);
}

void CRingWnd::Repeat()
{
    if (m_manager)
        m_manager->Repeat();
}

void CRingWnd::Release()
{
    if (m_manager)
        m_manager->Release();
    // Makes a second call harmless, such as the destructor's after an explicit Release, and turns
    // later calls of OnRecv and Repeat into no-ops.
    m_manager = nullptr;
}

void CRingWnd::PromptBuyVip()
{
    if (XWindow* prompt = OpenWnd(WndId::Prompt))
        prompt->OnEvent(PromptEvent::BuyVip, {});
}

void CRingWnd::ShowSpeechBubble()
{
    if (!m_manager)
        return;
    std::vector<CDisplayCreature*> field;
    for (int i = 0; i < m_manager->GetLeftCampFightCreatureNum(); ++i)
        field.push_back(m_manager->GetLeftCampFightCreature(i));
    for (int i = 0; i < m_manager->GetRightCampFightCreatureNum(); ++i)
        field.push_back(m_manager->GetRightCampFightCreature(i));
    // A creature without a figure has no place for a bubble. Dropping these first means that the
    // draw below cannot hit one.
    std::erase_if(field, [](const CDisplayCreature* creature) { return !creature || !creature->Figure(); });
    if (field.empty())
        return;
    const CDisplayCreature& chosen =
        *field[static_cast<size_t>(CGlobalClient::GenerateRandomNum(0, static_cast<int>(field.size()) - 1))];
    const char* picture = kBubbles[CGlobalClient::GenerateRandomNum(0, std::ssize(kBubbles) - 1)];
    const auto bubble = g_GlobalClient.GetSprite(picture);
    if (!bubble)
        return;
    // One bubble at a time: the previous one goes, but only once the new picture has been loaded.
    removeChildByTag(kSpeechBubbleTag);
    bubble->setAnchor({0.5f, 0});
    // The anchor is the middle of the bubble's lower edge, which therefore rests at the figure's
    // height above its position.
    bubble->setPosition(chosen.Figure()->position() + engine::Point{0, chosen.GetFigureHeight()});
    addChild(bubble, CFightPlay::kTopZOrder, kSpeechBubbleTag);
    bubble->runAction(engine::sequence({engine::delay(kBubbleSeconds), engine::removeSelf()}));
}

XLabel* CRingWnd::SideName(int camp) const
{
    // An unknown camp gives null instead of the right side's label, which Side() alone would
    // select. Null also comes back before LayOutSide has run for the camp.
    return camp == FightCamp::Left || camp == FightCamp::Right ? m_names[Side(camp)].get() : nullptr;
}

XLabel* CRingWnd::SideLevel(int camp) const
{
    return camp == FightCamp::Left || camp == FightCamp::Right ? m_levels[Side(camp)].get() : nullptr;
}

XViewbox* CRingWnd::SideHead(int camp) const
{
    return camp == FightCamp::Left || camp == FightCamp::Right ? m_heads[Side(camp)].get() : nullptr;
}
