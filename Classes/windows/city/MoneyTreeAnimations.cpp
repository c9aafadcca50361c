// The money tree window's animations: the tree that shakes, the coins that fall, the silver that flies to the
// lord, the kettle that waters and the level-up flash, and the objects that play them.

#include "windows/city/MoneyTreeWnd.h"

#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/ParticleEmitter.h"
#include "engine/Sprite.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/ActorAttrWnd.h"

#include <algorithm>

namespace {

using namespace engine;

// The points in this file are laid out for a screen of this size.
constexpr Size kScreen{1024, 640};

// Where the window draws its animations: the dark background over its controls, and the rest above it.
constexpr int kRestingTreeZ = 5;
constexpr int kBackgroundZ = 50;
constexpr int kEmitterZ = 51;
// Both trees rest at 5, beneath the dark background at 50, and are raised to this while an
// animation plays, so that they stay bright in front of it. ResetTrees puts them back.
constexpr int kTreeZ = 52;
constexpr int kKettleZ = 53;
constexpr int kWaterZ = 54;
constexpr int kCoinZ = 55;
constexpr int kSilverZ = 56;
constexpr int kGainZ = 57;
constexpr int kLevelUpZ = 60;
constexpr int kExpFlashZ = 61;

constexpr Point kTreeAt{260, 320};
constexpr Point kKettleAt{500, 500};
constexpr Point kWaterAt{450, 485};
constexpr Point kEmitterStart{258, 300};
constexpr Point kSingleGainAt{650, 240};
constexpr Point kBatchGainAt{700, 100};
/// Where the silver of the lord bar stands, above the top of the screen.
constexpr Point kLordSilver{85, 650};

constexpr float kWobbleDegrees = 3;
// One wobble has four of these steps and so takes 0.12 s.
constexpr float kWobbleStep = 0.03f;
// Counted from the start of the shaking, whatever the number of wobbles.
constexpr float kFlightStarts = 0.7f;
constexpr float kFlightSeconds = 1;
constexpr float kHomeSeconds = 0.4f;
constexpr float kSingleSilverStays = 1;
constexpr float kBatchSilverStays = 1.5f;

// A coin falls straight down from its starting point to the height kCoinLands. A delay of 0 also
// marks it as one that is visible at once and fades sooner.
struct SFallingCoin {
    const char* picture;
    Point from;
    float delay;
};
// FallCoins pairs this table with m_coins by index, so the order here is the order in which the
// sprites are made.
constexpr SFallingCoin kCoins[] = {
    {"moneytree_gold.png", {90, 370}, 0},           {"moneytree_gold.png", {290, 360}, 0},
    {"moneytree_goldsliver.png", {100, 370}, 1.0f}, {"moneytree_goldsliver.png", {200, 360}, 1.5f},
    {"moneytree_goldsliver.png", {300, 350}, 2.0f},
};
constexpr float kCoinScale = 0.4f;
constexpr float kCoinFalls = 1.6f;
constexpr float kCoinLands = 150;

// Answers null when the picture can't be loaded, and the animations check for that. Sprites are
// hidden unless asked otherwise, because most wait for their turn.
Ref<Sprite> Picture(std::string_view name, Point at, int z, Node& parent, bool visible = false)
{
    auto sprite = Sprite::fromPicture(name);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    sprite->setVisible(visible);
    parent.addChild(sprite, z);
    return sprite;
}

Ref<ParticleEmitter> MakeEmitter(Node& parent)
{
    // Made stopped and hidden; the flight that uses it sets it going.
    auto emitter = make<ParticleEmitter>(textures().load("particle/stars.png"), CMoneyTreeWnd::OutboundSettings());
    emitter->stop();
    emitter->setVisible(false);
    parent.addChild(emitter, kEmitterZ);
    return emitter;
}

/// A sprite's actions, hidden at its end.
void Restart(Node* node, Point at)
{
    if (!node)
        return;
    // The actions must stop before the values are reset, or a running one would change them again.
    // Visibility is left to the caller.
    node->stopAllActions();
    node->setRotation(0);
    node->setOpacity(255);
    node->setPosition(at);
}

} // namespace

// Settings

ParticleSettings CMoneyTreeWnd::OutboundSettings()
{
    // The look of the silver on its way out from the tree. ReturnSettings starts from it, so a
    // change here also reaches the flight home wherever that does not set its own value.
    ParticleSettings settings = ParticleSettings::radiance();
    settings.life = {0.5f, 0.2f};
    settings.radialAcceleration = {50, 1};
    settings.speed = {20, 1};
    settings.maxParticles = 200;
    settings.startSize = {40, 5};
    settings.endSize = {1, 1};
    settings.tangentialAcceleration = {5, 0};
    // At 100 a second and about half a second of life, some 50 particles are alive at once, well
    // within the 200 allowed.
    settings.emissionRate = 100;
    // The stream has no end of its own, so a flight must call stop().
    settings.duration = ParticleSettings::kForever;
    settings.startColor = {{1, 1, 160 / 255.0f, 1}, {2 / 255.0f, 2 / 255.0f, 2 / 255.0f, 2 / 255.0f}};
    settings.endColor = {{1, 1, 160 / 255.0f, 1}, {5 / 255.0f, 5 / 255.0f, 5 / 255.0f, 5 / 255.0f}};
    return settings;
}

ParticleSettings CMoneyTreeWnd::ReturnSettings()
{
    ParticleSettings settings = OutboundSettings();
    settings.life = {0.3f, 0.1f};
    settings.radialAcceleration = {100, 1};
    settings.speed = {50, 1};
    settings.startSize = {35, 10};
    settings.tangentialAcceleration = {10, 0};
    settings.emissionRate = 180;
    return settings;
}

// Makes every object once, hidden except for the plain tree; the animations then merely show, move
// and hide them. Pictures that fail to load stay null and their part of the show is left out.
void CMoneyTreeWnd::BuildAnimationObjects()
{
    m_background = Sprite::fromPicture("common/bg_black.png");
    if (m_background) {
        const Size size = m_background->contentSize();
        m_background->setAnchor({0, 0});
        m_background->setPosition({0, 0});
        // Guards the division. A picture of 64 by 64 is stretched by 16 across and 10 upwards to
        // fill the screen.
        if (size.width > 0 && size.height > 0)
            m_background->setScale(kScreen.width / size.width, kScreen.height / size.height);
        m_background->setVisible(false);
        addChild(m_background, kBackgroundZ);
    }

    m_levelUpFrames = spriteFrames().numbered("windows/moneytree/upgradeaction/upgrade_action", 1, 8, 0.1f);
    m_levelUp = Picture("windows/moneytree/upgradeaction/upgrade_action1.png", {kScreen.width / 2, kScreen.height / 2},
                        kLevelUpZ, *this);
    m_expFrames = spriteFrames().numbered("windows/moneytree/upgradeexp/upgrade_exp", 1, 6, 0.08f);
    // Without the bar there is no flash, and PlayLevelUp then refreshes the numbers directly.
    if (const XWindow* bar = Find(kExp)) {
        m_expFlash =
            Picture("windows/moneytree/upgradeexp/upgrade_exp1.png", bar->position() - Point{5, 5}, kExpFlashZ, *this);
        if (m_expFlash)
            m_expFlash->setAnchor({0, 0});
    }

    m_tree = Picture("moneytree_tree.png", kTreeAt, kRestingTreeZ, *this, true);
    m_litTree = Picture("moneytree_tree_withlight.png", kTreeAt, kRestingTreeZ, *this);
    m_kettle = Picture("kettle.png", kKettleAt, kKettleZ, *this);
    // Fifteen frames of 0.07 s last 1.05 s, and the kettle stays tilted that long.
    m_waterFrames = spriteFrames().numbered("windows/moneytree/kettle_water/water", 1, 15, 0.07f);
    m_water = Picture("windows/moneytree/kettle_water/water1.png", kWaterAt, kWaterZ, *this);
    // The upper right corner is the fixed point, so the water spreads down and to the left from
    // kWaterAt.
    if (m_water)
        m_water->setAnchor({1, 1});

    m_emitter = MakeEmitter(*this);
    // The silver waits, hidden, at the third point of the path that its emitter flies; the batch
    // pieces do the same on their own paths.
    m_bigSilver = Picture("moneytree_sliver.png", kSinglePath[2], kSilverZ, *this);
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        m_batchEmitters[k] = MakeEmitter(*this);
        m_batchSilver[k] = Picture("moneytree_sliver.png", kFlightPaths[k][2], kSilverZ, *this);
    }
    for (const SFallingCoin& coin : kCoins) {
        auto sprite = Picture(coin.picture, coin.from, kCoinZ, *this);
        if (sprite)
            sprite->setScale(kCoinScale);
        // A null sprite is stored too, so that the indexes stay in step with kCoins.
        m_coins.push_back(sprite);
    }

    m_gain = XLabel::Create();
    m_gain->SetFontName(Typeface::kPlain);
    m_gain->SetFontSize(24);
    m_gain->SetFontColor({255, 255, 0});
    m_gain->SetOutline(1, {0, 0, 0});
    m_gain->setUtf8String("");
    m_gain->setVisible(false);
    addChild(m_gain, kGainZ);
}

// Index 0 is the emitter of a single shake and the batch ones follow from 1, so 3 means
// m_batchEmitters[2]. Any other index gives null.
engine::ParticleEmitter* CMoneyTreeWnd::Emitter(int index) const
{
    if (index == 0)
        return m_emitter.get();
    return index >= 1 && index <= std::ssize(m_batchEmitters) ? m_batchEmitters[index - 1].get() : nullptr;
}

// Animations

void CMoneyTreeWnd::Disable()
{
    SetWndTraits(WndTraits::Enabled, false);
}

void CMoneyTreeWnd::Enable()
{
    SetWndTraits(WndTraits::Enabled, true);
}

void CMoneyTreeWnd::ShowBackground(bool shown)
{
    if (m_background)
        m_background->setVisible(shown);
}

// Undoes what either animation may have left behind: the tilt of the shaking, the opacity of the
// glow and the raised order. Stopping the actions comes first, so none of them can change the
// values afterwards.
void CMoneyTreeWnd::ResetTrees()
{
    for (Sprite* tree : {m_tree.get(), m_litTree.get()}) {
        if (!tree)
            continue;
        tree->stopAllActions();
        tree->setRotation(0);
        tree->setOpacity(255);
        reorderChild(tree, kRestingTreeZ);
    }
    if (m_litTree)
        m_litTree->setVisible(false);
    if (m_tree)
        m_tree->setVisible(true);
}

// Starts the chain that leads through a flight and FlyHome to EndShake. The window stays disabled
// until then, so each way through the chain has to reach EndShake.
void CMoneyTreeWnd::ShakeTree(int wobbles, bool batch)
{
    m_shaking = true;
    Disable();
    ShowBackground(true);
    if (m_litTree) {
        m_litTree->setVisible(true);
        m_litTree->setOpacity(255);
        reorderChild(m_litTree.get(), kTreeZ);
    }
    if (m_tree)
        reorderChild(m_tree.get(), kTreeZ);
    // Builds a new action at each call, since the two trees need one each. Both swing alike, so
    // the lit tree keeps covering the plain one. Five wobbles take 0.6 s and end upright.
    const auto wobble = [wobbles] {
        return repeat(sequence({rotateTo(kWobbleStep, -kWobbleDegrees), rotateTo(kWobbleStep, 0),
                                rotateTo(kWobbleStep, kWobbleDegrees), rotateTo(kWobbleStep, 0)}),
                      wobbles);
    };
    for (Sprite* tree : {m_tree.get(), m_litTree.get()})
        if (tree)
            tree->runAction(wobble());
    FallCoins();
    // Runs on the window rather than on a tree, so it goes ahead even if the tree pictures are
    // missing.
    runAction(sequence({delay(kFlightStarts), call([this, batch] {
                            if (batch)
                                StartBatchFlights();
                            else
                                StartSingleFlight();
                        })}));
}

void CMoneyTreeWnd::FallCoins()
{
    for (size_t i = 0; i < m_coins.size(); ++i) {
        Sprite* coin = m_coins[i].get();
        if (!coin)
            continue;
        const SFallingCoin& kind = kCoins[i];
        // The last fall left the coin at the bottom, turned and faded out; this brings it back to
        // its start.
        Restart(coin, kind.from);
        const bool plain = kind.delay == 0;
        coin->setVisible(plain);
        // A plain coin is gone at 1.4 + 0.2 = 1.6 s, just as it lands. The others fade out at 1.8
        // + 0.2 = 2.0 s and so lie on the ground for a moment.
        const float fades = plain ? 1.4f : 1.8f;
        engine::Action fall = spawn({rotateBy(kCoinFalls, 270), moveTo(kCoinFalls, {kind.from.x, kCoinLands}),
                                     sequence({delay(fades), fadeOut(0.2f)})});
        // The final hide waits for the longest part of the fall. A coin with a delay of 1.5
        // appears at 1.5 s, lands at 3.1 s and is hidden at 3.5 s.
        if (plain)
            coin->runAction(sequence({std::move(fall), hide()}));
        else
            coin->runAction(sequence({delay(kind.delay), show(), std::move(fall), hide()}));
    }
}

void CMoneyTreeWnd::StartSingleFlight()
{
    ParticleEmitter* emitter = m_emitter.get();
    // Without an emitter the shake ends at once; otherwise the window would stay dark and
    // disabled.
    if (!emitter)
        return EndShake();
    // FlyHome left the return settings in this emitter after the previous shake, so they are set
    // anew.
    emitter->settings() = OutboundSettings();
    Restart(emitter, kEmitterStart);
    emitter->setVisible(true);
    emitter->restart();
    m_gain->setPosition(kSingleGainAt);
    emitter->runAction(sequence({splineTo(kFlightSeconds, {std::begin(kSinglePath), std::end(kSinglePath)}, 0), hide(),
                                 call([this] { EndSingleFlight(); })}));
}

void CMoneyTreeWnd::EndSingleFlight()
{
    // The stream rests while the silver and the gain are shown for a second, and FlyHome starts it
    // again. From the start of the shake this makes 0.7 + 1 + 1 + 0.4 = 3.1 s until EndShake.
    m_emitter->stop();
    if (m_bigSilver)
        m_bigSilver->setVisible(true);
    m_gain->setVisible(true);
    runAction(sequence({delay(kSingleSilverStays), call([this] {
                            if (m_bigSilver)
                                m_bigSilver->setVisible(false);
                            m_gain->setVisible(false);
                            FlyHome(*m_emitter, [this] { EndShake(); });
                        })}));
}

// Flies from wherever the emitter stands to the lord bar. The step passed in as then runs last,
// after the bar has pulsed and the emitter is hidden, so it may close the whole animation.
void CMoneyTreeWnd::FlyHome(ParticleEmitter& emitter, std::function<void()> then)
{
    emitter.settings() = ReturnSettings();
    emitter.restart();
    emitter.setVisible(true);
    emitter.runAction(sequence({moveTo(kHomeSeconds, kLordSilver), call([this, &emitter, then = std::move(then)] {
                                    PulseLordSilver();
                                    emitter.setVisible(false);
                                    then();
                                })}));
}

// Runs one flight for each batch emitter, all sharing one gain label and one countdown; the last
// to come home ends the shake.
void CMoneyTreeWnd::StartBatchFlights()
{
    m_gain->setPosition(kBatchGainAt);
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        if (Sprite* silver = m_batchSilver[k].get()) {
            silver->stopAllActions();
            silver->setVisible(false);
        }
        if (ParticleEmitter* emitter = m_batchEmitters[k].get()) {
            emitter->settings() = OutboundSettings();
            emitter->restart();
        }
    }
    ShowBackground(true);
    // Set before any flight starts, because a missing emitter reports its end from inside the loop
    // below. Counted later, that report would be lost and EndShake would not be reached.
    m_batchCountdown = static_cast<int>(m_batchEmitters.size());
    for (size_t k = 0; k < m_batchEmitters.size(); ++k) {
        ParticleEmitter* emitter = m_batchEmitters[k].get();
        if (!emitter) {
            EndBatchFlight(static_cast<int>(k));
            continue;
        }
        Restart(emitter, kFlightPaths[k][0]);
        // Spreads the starts so the flights don't move as one. The cast comes before the division,
        // so a roll of 3 gives 0.3 s and not 0.
        const float wait = static_cast<float>(CGlobalClient::GenerateRandomNum(1, 10)) / 10;
        emitter->runAction(sequence(
            {delay(wait), show(), splineTo(kFlightSeconds, {std::begin(kFlightPaths[k]), std::end(kFlightPaths[k])}, 0),
             call([this, k] {
                 m_batchEmitters[k]->stop();
                 m_batchEmitters[k]->setVisible(false);
                 if (m_batchSilver[k])
                     m_batchSilver[k]->setVisible(true);
                 m_gain->setVisible(true);
             }),
             delay(kBatchSilverStays), call([this, k] {
                 if (m_batchSilver[k])
                     m_batchSilver[k]->setVisible(false);
                 m_gain->setVisible(false);
                 FlyHome(*m_batchEmitters[k], [this, k] { EndBatchFlight(static_cast<int>(k)); });
             })}));
    }
}

void CMoneyTreeWnd::EndBatchFlight(int)
{
    // Which flight ended does not matter, only how many are left. The first test keeps a surplus
    // call from going below zero or ending the shake twice.
    if (m_batchCountdown > 0 && --m_batchCountdown == 0)
        EndShake();
}

void CMoneyTreeWnd::EndShake()
{
    ShowBackground(false);
    ResetTrees();
    m_shaking = false;
    // If the kettle is still at work the window stays disabled, and the end of PlayWatering
    // enables it.
    if (!m_watering)
        Enable();
}

void CMoneyTreeWnd::PlayWatering()
{
    // The tree grew while it was shaken, or while it was watered already: the numbers have been shown.
    if (IsPlaying() || !m_kettle)
        return;
    m_watering = true;
    ShowBackground(true);
    // The previous watering ended with the kettle faded out, so its opacity has to be restored
    // before it is shown.
    Restart(m_kettle.get(), kKettleAt);
    m_kettle->setVisible(true);
    if (m_litTree) {
        m_litTree->stopAllActions();
        m_litTree->setVisible(true);
        // Visible but fully transparent, so that the light can fade in over the plain tree.
        m_litTree->setOpacity(0);
        reorderChild(m_litTree.get(), kTreeZ);
    }
    if (m_tree)
        reorderChild(m_tree.get(), kTreeZ);
    Disable();

    Sprite* lit = m_litTree.get();
    Sprite* water = m_water.get();
    // Tilt 0.2 s, water 1.05 s, glow 1 s and the return 0.2 s: 2.45 s in all. The water and the
    // glow run on their own sprites, so the kettle's sequence waits for them with delays of
    // matching length.
    m_kettle->runAction(sequence({
        rotateTo(0.2f, -45),
        call([water, frames = m_waterFrames] {
            if (!water)
                return;
            water->setVisible(true);
            water->runAction(sequence({animate(frames.get()), hide()}));
        }),
        delay(water && m_waterFrames ? m_waterFrames->duration() : 0),
        call([lit] {
            if (lit)
                lit->runAction(sequence({fadeIn(0.5f), fadeOut(0.5f)}));
        }),
        delay(1),
        spawn({rotateTo(0.2f, 0), fadeOut(0.2f)}),
        hide(),
        call([this] {
            ShowBackground(false);
            ResetTrees();
            m_watering = false;
            // While a shake is running or awaited, enabling the window is left to EndShake.
            if (!m_shaking && !m_awaitingShake)
                Enable();
        }),
    }));
}

// The window is not disabled here. The first picture stands for 0.8 s; then the bar's flash and
// the remaining animation run side by side.
void CMoneyTreeWnd::PlayLevelUp()
{
    if (!m_levelUp)
        return;
    m_levelUp->stopAllActions();
    m_levelUp->setVisible(true);
    Sprite* flash = m_expFlash.get();
    m_levelUp->runAction(sequence(
        {delay(0.8f), call([this, flash] {
             // The numbers change after the flash of 6 times 0.08 s, so about 1.28 s from the
             // start, or at 0.8 s when there is no flash.
             if (!flash)
                 return RefreshTreeInfo();
             flash->stopAllActions();
             flash->setVisible(true);
             flash->runAction(sequence({animate(m_expFrames.get()), hide(), call([this] { RefreshTreeInfo(); })}));
         }),
         animate(m_levelUpFrames.get()), hide()}));
}

void CMoneyTreeWnd::PulseLordSilver()
{
    // The lord bar is a window of its own and may be absent; the silver then arrives without a
    // pulse.
    if (auto* bar = FindWnd<CActorAttrWnd>(WndId::ActorAttr))
        bar->RunScaleSliverAction();
}
