// The ghost shop's jars as they break: a single jar and its soul, the big jar and its batch of souls, and the
// sparks that follow them.

#include "windows/hero/GhostShopShared.h"
#include "windows/hero/GhostShopWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Label.h"
#include "engine/ParticleEmitter.h"
#include "engine/Sprite.h"
#include "ui/widgets/XButton.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

using ghostshop::AmountText;
using ghostshop::IsKind;
using ghostshop::kBigAmountAt;
using ghostshop::kSoulPictures;

namespace {

using namespace engine;

constexpr int kFlyingSoulZ = 30;
constexpr Point kBatchAmountAt{512, 390};
constexpr Point kShowPlace{512, 350};
/// Where the souls of each kind are counted: none, blue, purple.
constexpr Point kCountPlace[] = {{}, {88, 40}, {777, 40}};
constexpr float kHammerSpeedUp = 5;
// Raised hammer stays below the ripples and the flying sparks, which are both at 220.
constexpr int kHammerZ = 200;
constexpr int kRippleZ = 220;
constexpr int kFlyZ = 220;
constexpr int kLightningZ = 100;
constexpr Point kLightningAt{512, 380};
constexpr Point kBatchCentre{513.5f, 410};
constexpr float kBatchRadius = 160;
constexpr int kBatchSouls = 10;
constexpr float kBatchStartSize = 60;
// Outlasts the 3.1 seconds that a batch soul needs to reach its count, so its sparks do not run
// out on the way.
constexpr float kBatchDuration = 3.5f;
constexpr int kBatchZ = 20;
constexpr float kJarStartSize = 40;
/// A single jar's soul gives off sparks on its way to the count, and none once it is there.
constexpr float kJarSoulFlies = 2.1f;
constexpr float kEmitterLasts = 8;

// Also times the wait in OpenBatchJarGhostFly when the lightning picture is missing, so both ways
// last equally long.
constexpr int kLightningFrames = 6;
constexpr float kLightningFrameSeconds = 0.1f;
/// A soul's sparks: at most 200, a quarter of them born each second, so that each lives its second out and they
/// never crowd the emitter to its limit.
constexpr int kParticles = 200;
constexpr float kParticlesPerSecond = kParticles / 4.0f;
constexpr ColorF kPurpleStart{0.88f, 0.25f, 0.76f, 1.0f};

/// The point at that step round the circle that the batch's souls dance on.
Point BatchPoint(int step)
{
    // Ten steps of 36 degrees close the circle, and the remainder lets callers step past the end:
    // step 0 is at 90 degrees, (513.5, 570), and step 13 is the same point as step 3.
    const double degrees = 90.0 + 36.0 * (step % kBatchSouls);
    const double radians = degrees * std::numbers::pi / 180;
    return {kBatchCentre.x + kBatchRadius * static_cast<float>(std::cos(radians)),
            kBatchCentre.y + kBatchRadius * static_cast<float>(std::sin(radians))};
}

} // namespace

// A single jar

XWindow* CGhostShopWnd::Jar(int tag) const
{
    return m_jarRow->childByTag<XWindow>(tag);
}

// The big jar hangs in the holder, not in the row, so Jar() does not find it. Its tag lies between
// those of the small jars on the left and on the right.
XWindow* CGhostShopWnd::BigJar() const
{
    return m_holder->childByTag<XWindow>(kBigJar);
}

// The closed look shows the button alone; the open look shows the broken jar with its soul and
// amount. Parts that the jar lacks are skipped.
void CGhostShopWnd::ShowJar(XWindow& jar, Look look)
{
    const bool open = look == Look::Open;
    for (const auto& [part, shown] : {std::pair{kJarButton, !open}, std::pair{kBrokenJar, open}, std::pair{kSoul, open},
                                      std::pair{kAmount, open}}) {
        if (Node* node = jar.childByTag(part))
            node->setVisible(shown);
    }
}

// Closes the jars of the row and gives their souls the picture of the selected kind. If neither
// blue nor purple is selected, the souls keep the picture they had.
void CGhostShopWnd::ResetJars()
{
    const int kind = SelectedKind();
    for (int tag = 0; tag < kGhostJars; ++tag) {
        XWindow* jar = Jar(tag);
        if (!jar)
            continue;
        ShowJar(*jar, Look::Closed);
        if (auto* soul = jar->childByTag<Sprite>(kSoul); soul && IsKind(kind))
            soul->setPicture(kSoulPictures[kind]);
    }
}

// Scales the button's pictures and not the jar's window, so the broken jar beside the button keeps
// its own scale.
void CGhostShopWnd::ScaleBigJar(float scale)
{
    if (XWindow* jar = BigJar())
        if (auto* button = jar->childByTag<XButton>(kJarButton))
            for (Sprite* picture : {button->GetBitmapUp(), button->GetBitmapDown(), button->GetBitmapDisable(),
                                    button->GetBitmapDownShadow()})
                if (picture)
                    picture->setScale(scale);
}

void CGhostShopWnd::OpenJar(const SGhostDrawResultInfo& result)
{
    // The hammer strikes no jar of its own, and the big jar is none of the five.
    if (m_struckJar < 0 || m_struckJar >= kGhostJars)
        m_struckJar = RandomJarOf(lrand48());
    // A result for another kind than the one now selected ends the draw here, before a gain is
    // queued or a label changed.
    if (result.soulKind != SelectedKind()) {
        ShowFloatMsg(FloatMsgId::WrongSoulKind);
        return EndDraw();
    }
    std::array<int32_t, kGhostJars> amounts;
    // The record is packed, so its amounts are copied out as bytes.
    std::memcpy(amounts.data(), result.amounts, sizeof(amounts));
    // The won amount goes into the jar the player struck, and that jar's amount takes its place.
    // With amounts 1, 5, 2, 9, 3, wonIndex 3 and struck jar 1, the jars show 1, 9, 2, 5, 3.
    std::swap(amounts[result.wonIndex], amounts[m_struckJar]);
    // The gain waits in the queue of its kind until the soul reaches the count and CountGain takes
    // it out.
    m_gains[result.soulKind].push_back(amounts[m_struckJar]);
    for (int tag = 0; tag < kGhostJars; ++tag)
        if (XWindow* jar = Jar(tag))
            if (auto* label = jar->childByTag<BitmapLabel>(kAmount))
                label->setText(AmountText(amounts[tag]));
    ShowGhostAction();
}

// Plays the opening of the struck jar. The sparks reach the middle at 0.3 seconds, the other jars
// open at 1.8, and the gain is counted at 2.1. The jar labels must be set before, as the big
// amount takes its text from one.
void CGhostShopWnd::ShowGhostAction()
{
    const int kind = SelectedKind();
    XWindow* jar = Jar(m_struckJar);
    if (!IsKind(kind) || !jar)
        return EndDraw();
    // Closing first hides the jar's own soul and amount. They stay hidden once the jar is broken,
    // because the flying soul and the big amount stand in for them.
    ShowJar(*jar, Look::Closed);
    jar->childByTag(kJarButton)->setVisible(false);
    jar->childByTag(kBrokenJar)->setVisible(true);
    Node* soul = jar->childByTag(kSoul);

    const Size soulSize = soul->contentSize();
    // The soul's middle goes through world coordinates into those of this window, because the
    // emitter is a child of the window and not of the jar.
    const Point start = toLocal(soul->toWorld({soulSize.width / 2, soulSize.height / 2}));
    auto emitter = CreateParticleSystem(kind, kJarStartSize, kJarSoulFlies);
    emitter->setPosition(start);
    addChild(emitter, kFlyZ);
    emitter->runAction(sequence({moveTo(0.3f, kShowPlace), delay(1.5f), call([this] { OpenOtherJars(); }),
                                 moveTo(0.3f, kCountPlace[kind]), call([this, kind] { CountGain(kind); })}));
    // Runs beside the flight, so the emitter outlives its arrival and the last sparks can burn
    // out.
    emitter->runAction(sequence({delay(kEmitterLasts), removeSelf()}));

    FadeVeil(1.5f);
    if (auto flying = SoulPicture(kind)) {
        flying->setPosition(kShowPlace);
        flying->setScale(0.3f);
        flying->setOpacity(0);
        addChild(flying, kFlyingSoulZ);
        // Appears as the sparks arrive and is gone at 1.7 seconds, just before the other jars
        // open.
        flying->runAction(sequence({delay(0.3f), fadeIn(0.1f), scaleTo(0.2f, 1), delay(1.1f), removeSelf()}));
    }
    const auto* amount = jar->childByTag<BitmapLabel>(kAmount);
    m_bigAmount->setText(amount ? amount->text() : std::string());
    m_bigAmount->setPosition(kBigAmountAt);
    m_bigAmount->stopAllActions();
    m_bigAmount->setOpacity(0);
    m_bigAmount->runAction(sequence({delay(0.3f), fadeIn(0.3f), delay(1), fadeOut(0.3f)}));
}

// The struck jar is left out and stays broken without a soul. After 1.5 seconds the row is closed
// again, and clearing m_busy comes last, when no jar counts as struck any more.
void CGhostShopWnd::OpenOtherJars()
{
    for (int tag = 0; tag < kGhostJars; ++tag)
        if (XWindow* jar = Jar(tag); jar && tag != m_struckJar)
            ShowJar(*jar, Look::Open);
    runAction(sequence({delay(1.5f), call([this] {
                            m_struckJar = -1;
                            ResetJars();
                            m_busy = false;
                        })}));
}

// Moves the oldest queued gain of that kind to the pending sum. An empty queue is normal: the ten
// souls of a batch each call this, but one amount was queued for them all.
void CGhostShopWnd::CountGain(int kind)
{
    auto& queue = m_gains[kind];
    if (queue.empty())
        return;
    m_pending[kind] += queue.front();
    queue.pop_front();
}

// The big jar

void CGhostShopWnd::OpenBigJar(const SBatchGhostResult& result)
{
    // Kept in a member because ShowBatchGhostAction may run much later, after the ripple and the
    // lightning.
    m_batchKind = result.soulKind;
    m_gains[result.soulKind].push_back(int32_t{result.amount});
    m_bigAmount->stopAllActions();
    m_bigAmount->setText(AmountText(result.amount));
    m_bigAmount->setPosition(kBatchAmountAt);
    m_bigAmount->setOpacity(0);
    // The lucky hammer puts 0.8 seconds of ripple and 0.9 of lightning before the souls. Its veil
    // therefore stays 1.7 seconds longer, 4.2 against 2.5.
    if (result.drawKind == GhostDrawKind::LuckHammer) {
        m_hammerSpeed += kHammerSpeedUp;
        ApplyHammerSpeed();
        CreateRipple();
        FadeVeil(4.2f);
    } else {
        ShowBatchGhostAction();
        FadeVeil(2.5f);
    }
}

// If the hammer or a ripple picture is missing, the next stage starts at once, so the draw still
// gets to the step that clears m_busy.
void CGhostShopWnd::CreateRipple()
{
    auto* hammer = Find<XButton>(kLuckHammer);
    if (!hammer)
        return OpenBatchJarGhostFly();
    hammer->runAction(sequence({scaleTo(0.2f, 0.8f), scaleTo(0.1f, 1)}));
    reorderChild(hammer, kHammerZ);
    auto first = Sprite::fromPicture("ghostshop_ripple.png");
    auto second = Sprite::fromPicture("ghostshop_ripple.png");
    if (!first || !second)
        return OpenBatchJarGhostFly();
    for (Sprite* ripple : {first.get(), second.get()}) {
        ripple->setPosition(hammer->position());
        ripple->setScale(0.8f);
        addChild(ripple, kRippleZ);
    }
    // Only the first ripple carries the call, at 0.8 seconds; on both, the next stage would start
    // twice.
    first->runAction(spawn({scaleTo(0.8f, 1.2f), sequence({delay(0.6f), fadeOut(0.2f),
                                                           call([this] { OpenBatchJarGhostFly(); }), removeSelf()})}));
    second->setVisible(false);
    second->runAction(sequence(
        {delay(0.4f), show(), spawn({scaleTo(0.8f, 1.2f), sequence({delay(0.5f), fadeOut(0.3f)})}), removeSelf()}));
}

// Sends one purple and one blue trail, whatever the batch's kind, along mirrored curves that meet
// at (512, 460) after half a second. The lightning then leads on to the batch's souls.
void CGhostShopWnd::OpenBatchJarGhostFly()
{
    struct SFlight {
        int kind;
        Point from, control1, control2;
    };
    constexpr SFlight kFlights[] = {{SoulKind::Purple, {580, 140}, {-200, 190}, {0, 390}},
                                    {SoulKind::Blue, {444, 140}, {1224, 190}, {1024, 390}}};
    for (const SFlight& flight : kFlights) {
        auto emitter = CreateParticleSystem(flight.kind, kJarStartSize, ParticleSettings::kForever);
        emitter->setPosition(flight.from);
        addChild(emitter, kFlyZ);
        emitter->runAction(sequence({bezierTo(0.5f, flight.control1, flight.control2, {512, 460}), removeSelf()}));
    }

    auto lightning = Sprite::fromPicture("lightning1.png");
    Ref<Animation> strike = spriteFrames().numbered("lightning", 1, kLightningFrames, kLightningFrameSeconds, ".png");
    if (lightning) {
        lightning->setAnchor({0.5f, 0});
        lightning->setPosition(kLightningAt);
        lightning->setVisible(false);
        addChild(lightning, kLightningZ);
        lightning->runAction(sequence(
            {delay(0.3f), show(), animate(strike.get()), call([this] { ShowBatchGhostAction(); }), removeSelf()}));
    } else {
        // Without the picture the window itself waits as long as the strike would take: 0.3 + 6 *
        // 0.1 = 0.9 seconds.
        runAction(sequence(
            {delay(0.3f + kLightningFrames * kLightningFrameSeconds), call([this] { ShowBatchGhostAction(); })}));
    }

    if (m_whiteVeil) {
        m_whiteVeil->stopAllActions();
        Sprite* veil = m_whiteVeil.get();
        // A white flash from 0.6 to 0.8 seconds, which then fades. The fade leaves the opacity at
        // 0, so it is set back to 255; otherwise the next show() would bring up an invisible veil.
        m_whiteVeil->runAction(sequence(
            {delay(0.6f), show(), delay(0.2f), fadeOut(0.3f), hide(), call([veil] { veil->setOpacity(255); })}));
    }
}

// Breaks the big jar and sends ten souls from the centre to the circle, back along a curve, and on
// to the count. Soul 0 goes to point 0 and returns by way of points 2 and 4.
void CGhostShopWnd::ShowBatchGhostAction()
{
    const int kind = m_batchKind;
    if (XWindow* jar = BigJar()) {
        jar->childByTag(kJarButton)->setVisible(false);
        jar->childByTag(kBrokenJar)->setVisible(true);
    }
    for (int i = 0; i < kBatchSouls; ++i) {
        const Point p1 = BatchPoint(i);
        const Point p2 = BatchPoint(i + 2);
        const Point p3 = BatchPoint(i + 4);
        auto emitter = CreateParticleSystem(kind, kBatchStartSize, kBatchDuration);
        emitter->setPosition(kBatchCentre);
        addChild(emitter, kBatchZ);
        emitter->runAction(sequence({moveTo(0.3f, p1), delay(1), bezierTo(0.5f, p2, p3, kBatchCentre), delay(1),
                                     moveTo(0.3f, kCountPlace[kind]), call([this, kind] {
                                         // The ten emitters arrive together at 3.1 seconds and
                                         // each runs this. The first takes the queued amount; the
                                         // others find the queue empty and set the same state
                                         // again.
                                         CountGain(kind);
                                         RestoreBigJar();
                                         m_busy = false;
                                     }),
                                     delay(2), removeSelf()}));
        if (auto soul = SoulPicture(kind)) {
            soul->setPosition(p1);
            soul->setOpacity(0);
            addChild(soul, kBatchZ);
            soul->runAction(sequence({delay(0.3f), fadeIn(0.3f), delay(0.7f), fadeOut(0.1f), removeSelf()}));
        }
    }
    m_bigAmount->stopAllActions();
    m_bigAmount->runAction(sequence({delay(0.3f), fadeIn(0.3f), delay(0.7f), fadeOut(0.3f)}));
}

// Undoes the breaking by swapping the pictures back, and forgets the struck jar so that the next
// single draw does not reuse it.
void CGhostShopWnd::RestoreBigJar()
{
    m_struckJar = -1;
    if (XWindow* jar = BigJar()) {
        jar->childByTag(kJarButton)->setVisible(true);
        jar->childByTag(kBrokenJar)->setVisible(false);
    }
}

// Effects

Ref<ParticleEmitter> CGhostShopWnd::CreateParticleSystem(int kind, float startSize, float duration) const
{
    // Starts from the swirl preset. Purple gets a start colour of its own, while other kinds keep
    // the preset's.
    ParticleSettings settings = ParticleSettings::swirl();
    settings.life = {1.0f, 0};
    settings.maxParticles = kParticles;
    settings.emissionRate = kParticlesPerSecond;
    settings.startSize = {startSize, 0};
    settings.duration = duration;
    if (kind == SoulKind::Purple)
        settings.startColor = {kPurpleStart, {}};
    return make<ParticleEmitter>(textures().load("particle/light.png"), settings);
}

// Null for a kind that is neither blue nor purple, so callers test the result before placing it.
Ref<Sprite> CGhostShopWnd::SoulPicture(int kind) const
{
    return IsKind(kind) ? Sprite::fromPicture(kSoulPictures[kind]) : nullptr;
}

void CGhostShopWnd::ApplyHammerSpeed()
{
    if (m_spin)
        m_spin->setSpeed(m_hammerSpeed);
}

// Darkens the window for the given seconds plus 0.4 of fading. A veil still running is stopped and
// starts again from transparent.
void CGhostShopWnd::FadeVeil(float stays)
{
    if (!m_blackVeil)
        return;
    m_blackVeil->stopAllActions();
    m_blackVeil->setOpacity(0);
    m_blackVeil->runAction(sequence({fadeIn(0.3f), delay(stays), fadeOut(0.1f)}));
}
