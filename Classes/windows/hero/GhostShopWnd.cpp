/*
 * Runs the window in which the player picks a soul kind, strikes jars and waits for the server's
 * result. Create binds the controls, builds the row, veils and labels, and starts two timers, one
 * for the hammer's spin and one for the soul counts. A touch passes the checks on kind, privilege
 * and money before a request goes out. m_busy then refuses further touches, while m_awaitingResult
 * decides whether an arriving result is shown. OnEvent takes the server's costs and results, and
 * the costs must arrive before the prices mean anything.
 */
#include "windows/hero/GhostShopWnd.h"
#include "windows/hero/GhostShopShared.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XButton.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Tavern.h"
#include "world/Lord.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using ghostshop::AmountText;
using ghostshop::IsKind;
using ghostshop::kBigAmountAt;
using ghostshop::kBigJarPicture;
using ghostshop::kBrokenJarPicture;
using ghostshop::kJarStep;
using ghostshop::kRowSlide;
using ghostshop::kScreen;
using ghostshop::kSlideTag;
using ghostshop::kSoulPictures;
using ghostshop::kTwoThirds;
using ghostshop::MakeJarButton;
using ghostshop::Picture;

namespace {

using namespace engine;

// The row of five jars, which waits off the screen until a kind is chosen.
constexpr Size kRowSize{1545, 171};
constexpr Point kRowAway{1200, 360};
constexpr Point kRowHome{31, 360};
constexpr Size kJarSize{145, 171};
// Half of the jar width of 145, so that pictures anchored at their middle stand centred in the jar
// window.
constexpr float kJarMiddle = 72.5f;
constexpr float kSoulHeight = 100;

// An absolute height, not an offset: the chosen panel goes to -74 and the other one back to 0,
// whatever their positions before.
constexpr float kPanelDown = -74;
constexpr float kPanelSlide = 0.3f;

// The z orders put the black veil over children added without one, such as the jar row, the big
// amount (50) over the black veil, and the white veil (100) over both.
constexpr int kBlackVeilZ = 10;
constexpr int kWhiteVeilZ = 100;
constexpr float kBigAmountScale = 1.2f;
constexpr int kBigAmountZ = 50;

constexpr float kSpinSeconds = 2;
constexpr float kSpinDegrees = -360;
constexpr float kHammerSlowEvery = 0.3f;
constexpr float kHammerSlowBy = 0.25f;
constexpr float kCountEvery = 0.05f;

// Indexed by panel - kBluePanel, so the order must follow the panel numbers; kSwitchPictures is
// indexed by m_switch in the same way.
constexpr const char* kKindLabels[] = {"ghostshop_blueghost_label.png", "ghostshop_purpleghost_label.png"};
constexpr const char* kSwitchPictures[] = {"ghostshop_switch_off.png", "ghostshop_switch_on.png"};
constexpr const char* kAmountFont = "font/yellownum.fnt";
constexpr const char* kLightningSheet = "windows/winehouse/ghostshop/lightning.plist";

/// Puts the three state pictures of a button, and the shadow of its press, at the same place and scale.
void PlacePictures(XButton& button, Point anchor, float scale, Point at)
{
    for (Sprite* picture :
         {button.GetBitmapUp(), button.GetBitmapDown(), button.GetBitmapDisable(), button.GetBitmapDownShadow()}) {
        if (!picture)
            continue;
        picture->setAnchor(anchor);
        picture->setScale(scale);
        picture->setPosition(at);
    }
}

// Stretches a picture over the whole screen: each axis is scaled on its own, so a picture half as
// wide as the screen gets 2 across. A size of zero skips the scaling, which would divide by it.
// Null means that the picture could not be made.
Ref<Sprite> Veil(std::string_view picture)
{
    auto veil = Sprite::fromPicture(picture);
    if (!veil)
        return nullptr;
    const Size size = veil->contentSize();
    veil->setAnchor({0, 0});
    veil->setPosition({0, 0});
    if (size.width > 0 && size.height > 0)
        veil->setScale(kScreen.width / size.width, kScreen.height / size.height);
    return veil;
}

// Holds a 64-bit product at the limits of int32_t instead of letting it wrap: 3,000,000,000
// becomes 2,147,483,647.
int32_t Clamped(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

std::string ghostshop::AmountText(int32_t amount)
{
    return Format("x%d", amount);
}

// The handler receives the button itself, and OnHitJar finds the jar through the button's parent,
// so the button must be a direct child of its jar window. Returns null when the pictures cannot be
// set up; callers must check for it.
Ref<XButton> ghostshop::MakeJarButton(Size size, Point anchor, Point at, XWndHandler onClick)
{
    auto button = XButton::Create();
    if (!button->InitButtonView(kBigJarPicture, kBigJarPicture, kBigJarPicture) || !button->GetBitmapUp())
        return nullptr;
    button->SetWindowPos({{}, size});
    button->SetWndTraits(WndTraits::Enabled, true);
    button->SetButtonState(ButtonState::Up);
    PlacePictures(*button, anchor, kTwoThirds, at);
    button->setTag(CGhostShopWnd::kJarButton);
    button->ClickHandler = std::move(onClick);
    return button;
}

// Gives null when the picture cannot be made. MakeJarRow treats that as a failure, while the
// hammer and the panels do without their decoration.
Ref<Sprite> ghostshop::Picture(std::string_view name, Point anchor, Point at, int tag, bool visible)
{
    auto sprite = Sprite::fromPicture(name);
    if (!sprite)
        return nullptr;
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    sprite->setTag(tag);
    sprite->setVisible(visible);
    return sprite;
}

CGhostShopWnd::CGhostShopWnd()
{
    // Which jar the hammer breaks differs from one visit to the next.
    CGlobalClient::SeedRandomFromClock();
}

CGhostShopWnd::~CGhostShopWnd()
{
    m_gains.clear();
}

// An unknown kind costs 0 and 0. The product is formed in 64 bits before it is clamped: a silver
// price of 1000 with a big jar factor of 10 gives 10000, and with a small jar the factor is 1.
std::pair<int, int> CGhostShopWnd::PricesOf(const SGhostTreasuryInit& costs, int kind, bool bigJar)
{
    if (!IsKind(kind))
        return {0, 0};
    const bool blue = kind == SoulKind::Blue;
    const int64_t factor = bigJar ? costs.bigJarFactor : 1;
    return {Clamped(int64_t{blue ? costs.blueSilver : costs.purpleSilver} * factor),
            Clamped(int64_t{blue ? costs.blueHammerGold : costs.purpleHammerGold} * factor)};
}

// A fraction below 1 gives a whole number from 0 to 24, and the remainder by 5 leaves five of
// these numbers to each jar: 0.5 gives 12.5, cut to 12, which is jar 2.
int CGhostShopWnd::RandomJarOf(long random)
{
    return static_cast<int>(CGlobalClient::RandomFractionOf(random) * 25) % kGhostJars;
}

// The check on the kind keeps the index inside the three entries of m_shown.
int CGhostShopWnd::ShownCount(int kind) const
{
    return IsKind(kind) ? m_shown[kind] : 0;
}

// Building

bool CGhostShopWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    spriteFrames().addSheet(kLightningSheet);
    // The bindings are joined by &&, so the first control that fails to bind skips the rest and
    // makes Create fail.
    const bool bound = BindClick(kClose, [this] { OnClose(); }) && BindClick(kLuckHammer, [this] { OnLuckHammer(); })
                       && BindClick({kBluePanel, kKindButton}, [this] { OnSelectGhostType(kBluePanel); })
                       && BindClick({kPurplePanel, kKindButton}, [this] { OnSelectGhostType(kPurplePanel); })
                       && BindClick(kSwitch, [this] { OnSwitch(); });
    if (!bound || !SetUpHammer() || !SetUpPanels() || !MakeJarRow() || !MakeBigJarHolder())
        return false;
    MakeVeils();
    m_bigAmount = make<BitmapLabel>("", kAmountFont);
    m_bigAmount->setPosition(kBigAmountAt);
    m_bigAmount->setScale(kBigAmountScale);
    m_bigAmount->setOpacity(0);
    addChild(m_bigAmount, kBigAmountZ);

    // Brings a raised spin back to normal in steps: from 2.0 it takes four ticks of 0.3 s, through
    // 1.75, 1.5 and 1.25, to reach 1.0, where std::max holds it.
    schedule("ghostshop.hammer", kHammerSlowEvery, [this] {
        m_hammerSpeed = std::max(1.0f, m_hammerSpeed - kHammerSlowBy);
        ApplyHammerSpeed();
    });
    // Moves one soul per kind and tick from pending to shown, so the sum of both stays the same
    // and the number runs up visibly: 20 pending souls take about one second.
    schedule("ghostshop.count", kCountEvery, [this] {
        for (const int kind : {int{SoulKind::Blue}, int{SoulKind::Purple}}) {
            if (m_pending[kind] <= 0)
                continue;
            --m_pending[kind];
            ++m_shown[kind];
            RefreshCount(kind);
        }
    });
    return true;
}

bool CGhostShopWnd::SetUpHammer()
{
    auto* hammer = Find<XButton>(kLuckHammer);
    if (!hammer)
        return false;
    const Size size = hammer->contentSize();
    hammer->setAnchor({0.5f, 0.5f});
    // Anchoring at the middle would shift the button by half its size, so its position moves by
    // the same amount: a button of 100 x 80 at (10, 20) goes to (60, 60). The spin then turns
    // about the centre.
    hammer->setPosition(hammer->position() + Point{size.width / 2, size.height / 2});
    const Point middle{size.width / 2, size.height / 2};
    if (auto soul = Picture("ghostshop_luckhit_soul.png", {0.5f, 0.5f}, middle, kNoTag, true)) {
        hammer->addChild(soul, 1);
        // The running action is kept in m_spin, so that its speed can still be changed after it
        // has started.
        m_spin = soul->runAction(repeatForever(rotateBy(kSpinSeconds, kSpinDegrees)));
        ApplyHammerSpeed();
    }
    if (auto label = Picture("ghostshop_luckhit_label.png", {0.5f, 0.5f}, middle, kNoTag, true))
        hammer->addChild(label, 2);
    return true;
}

// The lord's properties give the starting counts; after that the count timer adds to m_shown.
// Fails when a panel lacks its button or its count label, but not for a missing label picture.
bool CGhostShopWnd::SetUpPanels()
{
    m_shown[SoulKind::Blue] = LordProp(en_Creature_PropID_BlueGhostNum);
    m_shown[SoulKind::Purple] = LordProp(en_Creature_PropID_PurpleGhostNum);
    for (const int panel : {kBluePanel, kPurplePanel}) {
        auto* button = Find<XButton>({panel, kKindButton});
        if (!button || !Find({panel, kCount}))
            return false;
        const Size size = button->contentSize();
        if (auto label =
                Picture(kKindLabels[panel - kBluePanel], {0.5f, 0.5f}, {size.width / 2, size.height / 2}, kNoTag, true))
            button->addChild(label, 1);
        // Turns the panel number into the soul kind, as SelectedKind does: panel 3 gives 1 and
        // panel 4 gives 2.
        RefreshCount(panel - kBluePanel + 1);
    }
    return true;
}

// Builds the five jars once, out of view at kRowAway; SlideRowIn brings them in later. Each jar
// holds its button, and hidden until needed the broken jar, the soul and the amount, found again
// by their JarPart tags. One missing picture fails the whole row and with it Create.
bool CGhostShopWnd::MakeJarRow()
{
    m_jarRow = XWindow::Create();
    m_jarRow->SetWindowPos({kRowAway, kRowSize});
    m_jarRow->SetWndTraits(WndTraits::Enabled, true);
    m_jarRow->setTag(kJarRow);
    for (int tag = 0; tag < kGhostJars; ++tag) {
        auto jar = XWindow::Create(m_jarRow);
        jar->SetWindowPos({{kJarStep * static_cast<float>(tag), 0}, kJarSize});
        jar->SetWndTraits(WndTraits::Enabled, true);
        // The tag is the jar's place from 0 to 4, which OnHitJar reads back as the number of the
        // struck jar.
        jar->setTag(tag);
        auto button = MakeJarButton(kJarSize, {0.5f, 0.5f}, {kJarMiddle, kJarSize.height / 2},
                                    [this](XWindow* tapped) { OnHitJar(tapped); });
        auto broken = Picture(kBrokenJarPicture, {0.5f, 0}, {kJarMiddle, 0}, kBrokenJar, false);
        auto soul = Picture(kSoulPictures[SoulKind::Blue], {0.5f, 0}, {kJarMiddle, kSoulHeight}, kSoul, false);
        if (!button || !broken || !soul)
            return false;
        jar->addChild(button);
        jar->addChild(broken);
        jar->addChild(soul);
        auto amount = make<BitmapLabel>(AmountText(1), kAmountFont);
        amount->setAnchor({0.5f, 1});
        amount->setPosition({kJarMiddle, 0});
        amount->setTag(kAmount);
        amount->setVisible(false);
        jar->addChild(amount);
    }
    addChild(m_jarRow);
    return true;
}

// The veils are optional: one without a picture stays null and the window is still built. The
// black one starts transparent, the white one hidden.
void CGhostShopWnd::MakeVeils()
{
    m_blackVeil = Veil("common/bg_black.png");
    if (m_blackVeil) {
        m_blackVeil->setOpacity(0);
        addChild(m_blackVeil, kBlackVeilZ);
    }
    m_whiteVeil = Veil("common/bg_white.png");
    if (m_whiteVeil) {
        m_whiteVeil->setVisible(false);
        addChild(m_whiteVeil, kWhiteVeilZ);
    }
}

// The player's touches

void CGhostShopWnd::OnClose()
{
    // The tavern comes back in front of the windows of its own height, such as the lord bar that it brought up.
    if (auto* tavern = FindWnd(WndId::WineHouse); tavern && tavern->parent() == parent())
        parent()->reorderChild(tavern, tavern->zOrder());
    removeAllChildren();
    RemoveWindow();
}

// Makes a panel's kind the current one and brings in fresh jars for it. Only the panel not chosen
// stays enabled, so the same kind cannot be picked twice in a row.
void CGhostShopWnd::OnSelectGhostType(int panel)
{
    if (m_busy)
        return;
    m_selectedPanel = panel;
    const int other = panel == kBluePanel ? kPurplePanel : kBluePanel;
    for (const auto& [id, y] : {std::pair{panel, kPanelDown}, std::pair{other, 0.0f}}) {
        XWindow* window = Find(id);
        if (!window)
            continue;
        // A slide still under way is stopped first, or two actions would move the same panel at
        // once.
        window->stopActionByTag(kSlideTag);
        window->runAction(moveTo(kPanelSlide, {window->position().x, y}), kSlideTag);
        SetEnabled(id, id == other);
    }
    // Must follow the change of m_selectedPanel, since the prices are worked out from
    // SelectedKind().
    RefreshConsumeLabel();

    if (!IsBigJar()) {
        m_struckJar = -1;
        SlideRowIn();
        return;
    }
    // Further touches are refused while the big jar's holder comes in; the small row sets no such
    // lock, because SlideRowIn can be started afresh at any point.
    m_busy = true;
    ResetJars();
    SlideHolderIn();
}

void CGhostShopWnd::SlideRowIn()
{
    XWindow* row = JarRow();
    // Drops an unfinished slide, so a second choice takes the row from wherever it stands.
    row->stopAllActions();
    std::vector<Action> steps;
    // A row already away skips the way out. The jars are reset between the two moves, when the row
    // is out of view, so that the player does not see them change.
    if (row->position() != kRowAway)
        steps.push_back(moveTo(kRowSlide, kRowAway));
    steps.push_back(call([this] { ResetJars(); }));
    steps.push_back(moveTo(kRowSlide, kRowHome));
    row->runAction(sequence(std::move(steps)));
}

void CGhostShopWnd::OnSwitch()
{
    if (SelectedKind() == SoulKind::None) {
        ShowFloatMsg(FloatMsgId::SelectSoulKind);
        return ForgetKind();
    }
    if (m_busy)
        return;
    m_busy = true;
    // m_switch is only 0 or 1: it indexes kSwitchPictures, decides IsBigJar() and goes to the
    // server in the draw requests.
    m_switch = m_switch == 0 ? 1 : 0;
    // The big jar multiplies the prices, so they are worked out again after the switch has
    // changed.
    RefreshConsumeLabel();
    if (auto* button = Find<XButton>(kSwitch)) {
        const char* picture = kSwitchPictures[m_switch];
        button->InitButtonView(picture, picture, picture);
        button->SetButtonState(ButtonState::Up);
    }
    if (IsBigJar())
        SwitchToBigJar();
    else
        SwitchToSingleJars();
}

// The touch arrives with the button, whose parent is the jar window: the third jar has tag 2, and
// -1 stands for no jar.
void CGhostShopWnd::OnHitJar(XWindow* button)
{
    const Node* jar = button ? button->parent() : nullptr;
    StrikeJar(jar ? jar->tag() : -1);
}

void CGhostShopWnd::OnHitBigJar()
{
    // kBigJar is 5, just past the row's tags 0 to 4, so one number tells the big jar from the
    // small ones.
    StrikeJar(kBigJar);
}

bool CGhostShopWnd::KindChosen()
{
    if (SelectedKind() != SoulKind::None)
        return true;
    ShowFloatMsg(FloatMsgId::SelectSoulKind);
    ForgetKind();
    return false;
}

// The checks stop at the first failure, so at most one message appears. The request carries the
// jar size and the kind but not the jar's number, which stays here in m_struckJar.
void CGhostShopWnd::StrikeJar(int jar)
{
    if (!KindChosen() || !CanHitJar() || m_busy)
        return;
    m_busy = true;
    m_struckJar = jar;
    m_awaitingResult = true;
    SendRequest(Request::StrikeJar, m_switch, SelectedKind());
}

void CGhostShopWnd::OnLuckHammer()
{
    if (!KindChosen() || !CanHitJar() || !CanLuckHammer() || m_busy)
        return;
    // While asking is on, this touch sends nothing and leaves the window free. The prompt gets the
    // price, jar size and kind, and the DrawBought event marks the draw as under way.
    if (m_ask) {
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->LuckyHammer(m_goldPrice, m_switch, SelectedKind());
        return;
    }
    SendRequest(Request::StrikeJarWithHammer, m_switch, SelectedKind());
    m_busy = true;
    m_awaitingResult = true;
}

// Both kinds of draw pass through here, so a luck hammer draw needs the silver as well as the
// gold. Holding exactly the price is enough: at 500, 500 passes and 499 does not.
bool CGhostShopWnd::CanHitJar() const
{
    const IActor* actor = Lord();
    if (!actor)
        return false;
    if (IsBigJar() && !actor->IsVipTraits(GhostDrawVip::BigJar)) {
        ShowFloatMsg(FloatMsgId::BigJarNeedsVip);
        return false;
    }
    if (PropOf(actor, en_Creature_PropID_HoldSilver) < m_silverPrice) {
        ShowFloatMsg(FloatMsgId::NotEnoughSilver);
        return false;
    }
    return true;
}

bool CGhostShopWnd::CanLuckHammer() const
{
    const IActor* actor = Lord();
    if (!actor || !g_GlobalClient.GetWndMgr())
        return false;
    if (!actor->IsVipTraits(GhostDrawVip::LuckHammer)) {
        ShowFloatMsg(FloatMsgId::LuckHammerNeedsVip);
        return false;
    }
    if (PropOf(actor, en_Creature_PropID_HoldGold) < m_goldPrice) {
        // Too little gold opens the recharge prompt, where the other refusals show a floating
        // message.
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->PromptReCharge();
        return false;
    }
    return true;
}

// Clears the choice only; the panels keep their places and the price labels their text.
void CGhostShopWnd::ForgetKind()
{
    m_struckJar = -1;
    m_selectedPanel = 0;
}

// CanHitJar and CanLuckHammer compare against the prices stored here, so this must run after a
// change of costs, kind or jar size.
void CGhostShopWnd::RefreshConsumeLabel()
{
    std::tie(m_silverPrice, m_goldPrice) = PricesOf(m_costs, SelectedKind(), IsBigJar());
    SetText(kSilverPrice, Format("%d", m_silverPrice));
    SetText(kGoldPrice, Format("%d", m_goldPrice));
}

void CGhostShopWnd::RefreshCount(int kind)
{
    SetText({kind == SoulKind::Blue ? kBluePanel : kPurplePanel, kCount}, Format("%d", m_shown[kind]));
}

// The server's answers

int CGhostShopWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case GhostShopEvent::Costs:
        // A payload of any other size is refused with 0 before it is decoded.
        if (arg.Payload().size() != sizeof(SGhostTreasuryInit))
            return 0;
        OnCosts(arg.Payload());
        return 1;
    case GhostShopEvent::Result:
        return OnResult(arg.Payload());
    case GhostShopEvent::BatchResult:
        return OnBatchResult(arg.Payload());
    case GhostShopEvent::DrawBought:
        // This draw was not started by StrikeJar or OnLuckHammer, so the flags are set here;
        // without m_awaitingResult, TakesResult would drop its result.
        m_busy = true;
        m_awaitingResult = true;
        return 1;
    case GhostShopEvent::AskAgain:
        m_ask = arg.Second() == 1;
        return 1;
    default:
        return 1;
    }
}

void CGhostShopWnd::OnCosts(Bytes payload)
{
    const auto costs = Decode<SGhostTreasuryInit>(payload);
    if (!costs)
        return;
    m_costs = *costs;
    // With no kind chosen the prices would come out as 0, so the labels wait for the choice.
    if (SelectedKind() != SoulKind::None)
        RefreshConsumeLabel();
    // The window comes into view only once the costs are stored; a payload that does not decode
    // returns before this.
    setVisible(true);
}

void CGhostShopWnd::EndDraw()
{
    m_awaitingResult = false;
    m_busy = false;
    m_struckJar = -1;
}

// A result nobody waits for changes nothing. An awaited but unsound one ends the draw and frees
// the window. A sound one ends only the wait: m_busy stays set while the jar is opened.
bool CGhostShopWnd::TakesResult(bool sound)
{
    if (!m_awaitingResult)
        return false;
    if (!sound) {
        EndDraw();
        return false;
    }
    m_awaitingResult = false;
    return true;
}

bool CGhostShopWnd::OnResult(Bytes payload)
{
    const auto result = Decode<SGhostDrawResultInfo>(payload);
    // The result must fit the current jar size, and wonIndex must name one of the five jars: 4
    // passes, 5 does not.
    const bool sound = result && result->wonIndex < kGhostJars && IsKind(result->soulKind) && !IsBigJar();
    // Returns whether the data was sound, so a good result that was not awaited still counts as
    // handled.
    if (!TakesResult(sound))
        return sound;
    OpenJar(*result);
    return true;
}

bool CGhostShopWnd::OnBatchResult(Bytes payload)
{
    const auto result = Decode<SBatchGhostResult>(payload);
    const bool sound = result && IsKind(result->soulKind) && IsBigJar();
    if (!TakesResult(sound))
        return sound;
    OpenBigJar(*result);
    return true;
}
