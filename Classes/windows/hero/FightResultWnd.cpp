/*
 * Shows a won battle and leads on from it. SetResult stores the result and ShowResult draws from
 * that copy, so the result has to be set first. RefreshShow settles the attack button, adds prizes
 * and goods as children and then starts the entry, whose actions and schedule run on by
 * themselves. The buttons go through FightResultWays and then close the window.
 */
#include "windows/hero/FightResultWnd.h"

#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/ParticleEmitter.h"
#include "engine/ProgressTimer.h"
#include "protocol/Properties.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/FightResultWays.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

#include <tinyxml.h>

#include <cstdlib>

namespace {

using namespace engine;

constexpr Point kFirstPrize{400, 255};
constexpr float kPrizeStep = 170;
constexpr Point kPrizeTextOffset{25, -15};

constexpr float kGoodsCentre = 476;
constexpr float kGoodsStep = 205;
constexpr float kGoodsY = 140;
/// A goods cell stands by its lower left corner; its name is centred under it.
constexpr Point kGoodsNameOffset{36, -15};

constexpr Point kLightCentre{512, 435};
// From left to right along an arch. FillStars takes them from the front, so three stars fill the
// left three places.
constexpr Point kStarPlaces[CFightResultWnd::kMaxStars] = {{301, 415}, {406, 445}, {512, 475}, {618, 445}, {723, 415}};

constexpr int kStarTag = 500;
constexpr float kFireworkEvery = 2;
constexpr float kFireworkLasts = 7;

/// The prizes as window 301 lists them, in that order.
constexpr FightResultWays::SPrize kPrizes[] = {
    {&SFightResult::flags, "common/flag_icon.png"},    {&SFightResult::armyOrders, "common/armyorder_icon.png"},
    {&SFightResult::gold, "common/gold_icon.png"},     {&SFightResult::silver, "common/silvercoin_icon.png"},
    {&SFightResult::repute, "common/repute_icon.png"},
};

Ref<XLabel> PrizeLabel(std::string_view text, int size, Color color)
{
    auto label = XLabel::Create();
    label->SetFontName(Typeface::kPlain);
    label->SetFontSize(size);
    label->SetFontColor(color);
    label->setString(text);
    return label;
}

// A missing container counts as full.
bool HasSpareSlot(unsigned part)
{
    const IContainer* container = LordContainer(part);
    return container && container->GetSpareLocationNum() > 0;
}

/// A uniform fraction in [0, 1) times 10000, cut to an integer, as the fireworks place themselves.
int RandomSpread()
{
    return static_cast<int>(CGlobalClient::RandomFraction() * 10000);
}

} // namespace

CFightResultWnd::CFightResultWnd()
{
    // The fireworks differ from one victory to the next.
    CGlobalClient::SeedRandomFromClock();
}

// With 5 as the last won grade, grade 2 gives 5 + 1 - 2 = 4 stars. FillStars uses the answer to
// index kStarPlaces, so it must not rise above kMaxStars.
int CFightResultWnd::StarsOf(int grade)
{
    return grade >= 1 && grade <= kLastWonGrade ? kLastWonGrade + 1 - grade : 0;
}

std::vector<float> CFightResultWnd::GoodsCellXs(int count)
{
    std::vector<float> xs;
    // Half the row's width to the left of the centre: three cells stand at 271, 476 and 681, two
    // at 373.5 and 578.5. A count of 0 gives an empty list.
    const float first = kGoodsCentre - static_cast<float>(count - 1) * kGoodsStep / 2;
    for (int i = 0; i < count; ++i)
        xs.push_back(first + kGoodsStep * static_cast<float>(i));
    return xs;
}

bool CFightResultWnd::CanAttackAgain()
{
    // Room in either of the two bags is enough.
    const bool bagFull = !HasSpareSlot(PartId::Packet) && !HasSpareSlot(PartId::VipPacket);
    return g_iFightMode == FightMode::Gate && !g_ExpedtionData.watchesStrategy && !bagFull
           && LordProp(en_Creature_PropID_ArmyOrder) >= 1 && LordPart<ITollGatePart>();
}

bool CFightResultWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    const bool bound = BindClick(kConfirm, [this] { OnConfirm(); }) && BindClick(kReplay, [this] { OnRepeat(); })
                       && BindClick(kAttackAgain, [this] { OnAttackAgain(); });
    if (!bound)
        return false;
    // Settled here by the mode alone; RefreshAttackAgain weighs the other conditions once the
    // result is shown.
    if (g_iFightMode != FightMode::Gate)
        SetButtonOn(kAttackAgain, false);
    return true;
}

void CFightResultWnd::RefreshShow()
{
    RefreshAttackAgain();
    // A grade past the last won one skips the prizes, yet the goods and the entry still come.
    if (m_result.grade <= kLastWonGrade)
        ShowPrizes();
    ShowGoods();
    PlayEntry();
}

void CFightResultWnd::RefreshAttackAgain()
{
    SetButtonOn(kAttackAgain, CanAttackAgain());
}

void CFightResultWnd::ShowPrizes()
{
    const bool shown = FightResultWays::AddPrizes(*this, m_result,
                                                  {.order = kPrizes,
                                                   .first = kFirstPrize,
                                                   .step = kPrizeStep,
                                                   .textOffset = kPrizeTextOffset,
                                                   .textAnchor = {0, 0},
                                                   .plusSign = true});
    // A bonus of 0 empties the number and hides its mark, while the prize mark goes by whether the
    // row got any prize.
    SetText(kBonus, m_result.bonus > 0 ? Format("+%d", m_result.bonus) : std::string());
    SetVisible(kBonusMark, m_result.bonus > 0);
    SetVisible(kPrizeMark, shown);
}

void CFightResultWnd::ShowGoods()
{
    const int count = static_cast<int>(m_result.goods.size());
    // Worked out for the full count before the goods are looked up, so each cell keeps its place
    // whatever happens to the others.
    const std::vector<float> xs = GoodsCellXs(count);
    for (int i = 0; i < count; ++i) {
        const TiXmlElement* goods = XmlTable("scp/goods.xml").GetNodeByProp("id", m_result.goods[i]);
        // An id that the table does not know leaves its place in the row empty.
        if (!goods)
            continue;
        // Goods without this attribute count as -1, which gives the unknown quality's frame and a
        // black name.
        const int quality = IntAttribute(goods, "QualityID", -1);
        auto frame = g_EquipmentProp.GetSpriteByQuality(quality);
        auto picture = g_GlobalClient.GetSprite(IntAttribute(goods, "PacketID"));
        // Unlike an unknown id, a missing picture ends the row.
        if (!frame || !picture)
            break;
        auto cell = XViewbox::Create();
        cell->SetInset(8);
        cell->SetBackGroundBitmap(Sprite::fromPicture("fightresult_win_box.png"));
        cell->SetContextPic(frame.get());
        cell->SetCoverPic(picture.get());
        cell->setPosition({xs[i], kGoodsY});
        addChild(cell, 1);
        auto name = PrizeLabel(GbkAttribute(goods, "szName"), 20, g_EquipmentProp.GetColorByQuality(quality));
        name->setAnchor({0.5f, 0.5f});
        name->setPosition(Point{xs[i], kGoodsY} + kGoodsNameOffset);
        addChild(name, 1);
    }
}

// The entry: a turning light, star pieces flying apart, the grade's stars filling, and fireworks.

void CFightResultWnd::PlayEntry()
{
    AddLights();
    FlyStarPieces();
    LaunchFirework();
    // The first firework has just gone up; the others follow every 2 seconds. As each lasts 7, up
    // to four are present at a time.
    schedule("fireworks", kFireworkEvery, [this](float) { LaunchFirework(); });
}

void CFightResultWnd::AddLights()
{
    if (auto light = Sprite::fromPicture("fightresult_win_blight.png")) {
        light->setPosition(kLightCentre);
        light->setOpacity(0);
        addChild(light, -2);
        // The endless turn and the fade run side by side as two actions; in one sequence the fade
        // would have to wait for ever.
        light->runAction(repeatForever(rotateBy(8, 360)));
        light->runAction(fadeIn(2));
    }
    struct SSwing {
        float angle;
        std::vector<std::pair<float, float>> steps; ///< seconds, degrees
    };
    // The degrees of each row add up to 0, so a ray ends every round where it began and does not
    // creep round. The one that starts at 150 passes 90, 210 and 270 and comes back to 150.
    const SSwing swings[] = {
        {90, {{2, 120}, {3, -120}}},
        {150, {{2, -60}, {3, 120}, {2, 60}, {3, -120}}},
        {210, {{2, 60}, {3, -120}, {2, -60}, {3, 120}}},
        {270, {{2, -120}, {3, 120}}},
    };
    for (const SSwing& swing : swings) {
        auto ray = Sprite::fromPicture("fightresult_win_slight.png");
        if (!ray)
            continue;
        // The anchor is the pivot: set on the picture's edge and placed at the centre of the
        // light, it makes the ray swing around that centre.
        ray->setAnchor({0.5f, 1});
        ray->setPosition(kLightCentre);
        ray->setRotation(swing.angle);
        ray->setOpacity(0);
        addChild(ray, -2);
        std::vector<Action> steps;
        for (const auto& [seconds, degrees] : swing.steps)
            steps.push_back(rotateBy(seconds, degrees));
        ray->runAction(repeatForever(sequence(std::move(steps))));
        ray->runAction(fadeIn(2));
    }
}

void CFightResultWnd::FlyStarPieces()
{
    // Answers a plain pointer to a sprite that the window holds as its child, or null without a
    // picture, which is why the calls that adjust the sprite test it first.
    const auto piece = [this](const char* picture, Point from, Point to, float wait) -> Sprite* {
        auto sprite = Sprite::fromPicture(picture);
        if (!sprite)
            return nullptr;
        sprite->setPosition(from);
        addChild(sprite, -1);
        sprite->runAction(sequence({delay(wait), easeBackOut(moveTo(0.3f, to))}));
        return sprite.get();
    };
    piece("fightresult_win_star_blue.png", {400, 392}, {670, 505}, 0.6f);
    piece("fightresult_win_star_green.png", {512, 478}, {320, 475}, 0.6f);
    if (Sprite* mirrored = piece("fightresult_win_star_green.png", {525, 380}, {588, 475}, 0.4f)) {
        mirrored->setFlipX(true);
        mirrored->setAnchor({0, 0.57f});
        mirrored->setRotation(-55);
    }
    if (Sprite* purple = piece("fightresult_win_star_purple.png", {622, 453}, {430, 530}, 0.4f))
        purple->setAnchor({1, 0});
    // The stars begin to fill at 0.6 seconds, while the pieces are still flying: those that wait
    // 0.4 land at 0.7 and those that wait 0.6 land at 0.9.
    runAction(sequence({delay(0.6f), call([this] { FillStars(); })}));
}

void CFightResultWnd::FillStars()
{
    const int stars = StarsOf(m_result.grade);
    for (int i = 0; i < stars; ++i) {
        auto star = Sprite::fromPicture("fightresult_win_starfull.png");
        if (!star)
            return;
        auto bar = make<ProgressTimer>(star.get());
        bar->setMidpoint({0, 0.5f});
        bar->setChangeRate({1, 0});
        bar->setPosition(kStarPlaces[i]);
        addChild(bar, 1, kStarTag + i);
        // The bar owns the action that uses this pointer, so the pointer does not outlast it.
        // Capturing the reference instead would make the bar hold itself.
        ProgressTimer* filling = bar.get();
        // One second of filling, then a short swell to 1.2 and back to the star's own size.
        bar->runAction(sequence({tween(1, 0, 100, [filling](float percent) { filling->setPercentage(percent); }),
                                 scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1)}));
    }
}

void CFightResultWnd::LaunchFirework()
{
    Texture* texture = textures().load("particle/stars.png");
    ParticleSettings burst;
    burst.gravity = {0, -70};
    burst.speed = {80, 80};
    burst.angle = {90, 180};
    burst.maxParticles = 300;
    // At 3000 a second for 0.1 seconds the burst sends out 300 particles, just the maximum set
    // above. Change the three values together.
    burst.emissionRate = 3000;
    burst.life = {0.8f, 0.3f};
    burst.duration = 0.1f;
    burst.startColor = {{1, 1, 1, 1}, {0, 0, 0, 1}};
    constexpr ColorF kEnds[] = {{0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.4745f, 0.81f, 1}};
    // One of the three end colours is drawn afresh for each firework.
    burst.endColor = {kEnds[lrand48() % std::size(kEnds)], {}};
    auto firework = make<ParticleEmitter>(texture, burst);
    // The remainders run from 0 to 739 and from 0 to 169, so x lies between 142 and 881 and y
    // between 445 and 614.
    firework->setPosition(
        {142 + static_cast<float>(RandomSpread() % 740), 445 + static_cast<float>(RandomSpread() % 170)});
    addChild(firework, -2);
    // Takes the emitter out of the window again; the schedule would otherwise pile them up for as
    // long as the window is open.
    firework->runAction(sequence({delay(kFireworkLasts), removeSelf()}));
}

// The ways on

void CFightResultWnd::OnConfirm()
{
    FightResultWays::SendBack();
    DoExit();
}

void CFightResultWnd::OnRepeat()
{
    // The result stays open when there is no battle window to replay in, so the player can still
    // choose another way on.
    if (FightResultWays::Replay(FindWnd(WndId::Ring)))
        RemoveWindow();
}

void CFightResultWnd::OnAttackAgain()
{
    // The answer is not needed, as the window closes either way.
    FightResultWays::AttackAgain();
    RemoveWindow();
}
