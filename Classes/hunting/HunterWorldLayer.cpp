/*
 * Runs the hunt's field: it builds the background, the hunter and the display once, and starts the
 * contact listener, the monster loop and a one-second clock when the layer first enters a scene.
 * The clock sets the spawn interval that the monster loop reads. Whatever is spawned goes both
 * onto the layer and into the shared cache. Time, points and bombs are kept as plain numbers and
 * copied into the labels on every update. A hunt ends through GameOver, which sends the points
 * once, or through onExit, which clears the cache and sends nothing.
 */
#include "hunting/HunterWorldLayer.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "hunting/HWContactListener.h"
#include "hunting/HWCreature.h"
#include "hunting/HWPictures.h"
#include "hunting/HWProps.h"
#include "hunting/HWThingCache.h"
#include "hunting/HWThingFactory.h"
#include "hunting/HWWeapon.h"
#include "protocol/Request.h"
#include "ui/scene/SceneLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHudZ = 100;
constexpr int kBackgroundZ = -10000;
constexpr int kSecondsPerStage = 30;
constexpr float kFieldWidth = 1024;
constexpr float kFieldHeight = 640;
constexpr float kStepSeconds = 0.01f;
// Distance per step of 0.01 s. The near pair goes twice as fast as the far one, which gives the
// picture depth.
constexpr float kNearStep = 4;
constexpr float kFarStep = 2;
constexpr float kBombFrameSeconds = 0.1f;
constexpr const char* kEverySecond = "dispatcher manager";

constexpr std::string_view kFarBackgrounds[] = {"hunterworld/background/hwbackgroundf1.jpg",
                                                "hunterworld/background/hwbackgroundf2.jpg"};
constexpr std::string_view kNearBackgrounds[] = {"hunterworld/background/hwbackgroundn1.png",
                                                 "hunterworld/background/hwbackgroundn2.png"};
constexpr engine::Color kBombColour{255, 49, 28};

engine::Ref<engine::Label> HudLabel(float size, engine::Color colour)
{
    auto label = engine::make<engine::Label>("", "Arial Black", size);
    label->setColor(colour);
    return label;
}

/// Both pictures of a pair go left by the step; the one that has left the field comes back at its right edge.
void StepPair(engine::Node* first, engine::Node* second, float step)
{
    // The return to exactly 1024 leaves no gap because both steps divide 1024: one picture reaches
    // -1024 just as the other stands at 0. A step of 3 would overshoot to -1026 and leave the pair
    // 1026 apart.
    for (engine::Node* picture : {first, second}) {
        if (!picture)
            continue;
        picture->setPositionX(picture->position().x - step);
        if (picture->position().x <= -kFieldWidth)
            picture->setPositionX(kFieldWidth);
    }
}

} // namespace

// The pictures are loaded before the world is built, so that neither the building nor the first
// appearance of a monster, prop or bomb has to wait for a file.
engine::Ref<CHunterWorldLayer> CHunterWorldLayer::Create()
{
    auto layer = engine::make<CHunterWorldLayer>();
    layer->LoadResourceData();
    layer->InitWorld();
    return layer;
}

void CHunterWorldLayer::LoadResourceData()
{
    using namespace HWPicture;
    std::vector<std::string_view> pictures;
    for (std::span<const std::string_view> group :
         std::initializer_list<std::span<const std::string_view>>{kPig, kTiger, kElephant, kActor})
        pictures.insert(pictures.end(), group.begin(), group.end());
    pictures.push_back(kArrow);
    pictures.insert(pictures.end(), {kBombProp[0], kBombProp[1], kArrowsProp[0], kArrowsProp[1]});
    pictures.insert(pictures.end(), std::begin(kBombEffect), std::end(kBombEffect));
    for (std::string_view picture : pictures)
        engine::textures().load(picture);
}

// The order matters: the factory makes the hunter, the hunter must exist before it is listed in
// the cache, and an old cache must be gone before the new one is given this field. Nothing is
// spawned yet; that waits for onEnter.
void CHunterWorldLayer::InitWorld()
{
    m_factory = CHWThingFactory::Create();
    addChild(m_factory);
    InitWorldBackGround();

    m_actor = m_factory->CreateActor();
    m_actor->setPosition(kHunterStart);
    m_actor->EquipWeapon(HWWeaponType::Bow, HWFireMode::Single, CHWWeapon::kUnlimited);
    addChild(m_actor);
    // A hunt starts with a cache of its own, whatever a field that was built and never shown left in the last one.
    if (CHWThingCache* stale = CHWThingCache::Existing()) {
        // Emptied as well as purged: the purged node lives on to the end of the frame and would
        // hold the old field's things until then.
        stale->ClearThingCache(true);
        CHWThingCache::purgeShareThingCache();
    }
    CHWThingCache* cache = CHWThingCache::sharedHWThingCache();
    cache->SetWorld(this);
    cache->AddThing(m_actor);

    setTouchPriority(TouchPriority::Hunt);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    CreateMonsterDispatcher();
    InitWindow();
    StretchOverScreen(*this);

    // Half the hunter's picture, which onTouchMoved keeps free at the field's edges; a picture of
    // 100 by 120 gives {50, 60}.
    if (const engine::Sprite* picture = m_actor->GetThingBg())
        m_margin = picture->contentSize().center();
}

void CHunterWorldLayer::InitWorldBackGround()
{
    const struct {
        std::string_view file;
        int tag;
        engine::Point place;
    } pictures[] = {
        {kFarBackgrounds[0], kFarBackground, {0, 559}},
        {kFarBackgrounds[1], kFarBackground2, {kFieldWidth, 559}},
        {kNearBackgrounds[0], kNearBackground, {0, 0}},
        {kNearBackgrounds[1], kNearBackground2, {kFieldWidth, 0}},
    };
    for (const auto& picture : pictures) {
        auto sprite = engine::Sprite::fromFile(picture.file);
        // An empty sprite stands in for a picture that does not load, because the scroll actions
        // below are run on these children without a null check.
        if (!sprite)
            sprite = engine::make<engine::Sprite>();
        // Anchored at the corner, so that x is the left edge, which StepPair compares with -1024.
        sprite->setAnchor({0, 0});
        sprite->setPosition(picture.place);
        addChild(sprite, kBackgroundZ, picture.tag);
    }
    // Steps first, then waits. One picture of each pair carries the action and moves both, so a
    // pair cannot drift apart.
    const auto scroll = [](std::function<void()> step) {
        return engine::repeatForever(engine::sequence({engine::call(std::move(step)), engine::delay(kStepSeconds)}));
    };
    childByTag(kNearBackground)->runAction(scroll([this] { ResetBGNPosition(); }));
    childByTag(kFarBackground)->runAction(scroll([this] { ResetBGFPosition(); }));
}

void CHunterWorldLayer::ResetBGNPosition()
{
    StepPair(childByTag(kNearBackground), childByTag(kNearBackground2), kNearStep);
}

void CHunterWorldLayer::ResetBGFPosition()
{
    StepPair(childByTag(kFarBackground), childByTag(kFarBackground2), kFarStep);
}

void CHunterWorldLayer::InitWindow()
{
    const auto time = HudLabel(60, engine::colors::kWhite);
    time->setPosition({512, 590});
    addChild(time, kHudZ, kTimeLabel);
    // The outline goes on while the text is still empty; RefreshHud fills the label and its copies
    // together.
    CHWThingCache::SetStorke(time, engine::colors::kBlack);

    if (auto points = engine::Sprite::fromFile("hunterworld/points.png")) {
        points->setPosition({170, 601});
        addChild(points, kHudZ);
    }
    const auto score = HudLabel(36, engine::colors::kWhite);
    score->setAnchor({0, 0.5f});
    score->setPosition({120, 595});
    addChild(score, kHudZ, kPointsLabel);
    CHWThingCache::SetStorke(score, engine::colors::kBlack);

    const auto menu = engine::make<engine::Menu>();
    menu->setPosition({0, 0});
    const auto bomb =
        CHWThingCache::CreateMenuButton("hunterworld/bombnum.png", [this](engine::MenuItem& item) { Bomb(&item); });
    bomb->setPosition({924, 50});
    menu->addChild(bomb, 0, kBombItem);
    const auto pause =
        CHWThingCache::CreateMenuButton("hunterworld/pause.png", [this](engine::MenuItem& item) { pauseGame(&item); });
    pause->setPosition({925, 597});
    menu->addChild(pause, kHudZ, kPauseItem);
    const auto resume =
        CHWThingCache::CreateMenuButton("hunterworld/resume.png", [this](engine::MenuItem& item) { resumGame(&item); });
    resume->setPosition({925, 597});
    // Pause and resume lie on the same spot, and one of them is visible at a time; pauseGame and
    // resumGame swap them.
    resume->setVisible(false);
    menu->addChild(resume, 0, kResumeItem);
    addChild(menu, kHudZ, kMenu);

    const auto bombs = HudLabel(30, kBombColour);
    bombs->setPosition({959, 50});
    addChild(bombs, kHudZ, kBombLabel);
    CHWThingCache::SetStorke(bombs, engine::colors::kBlack);

    m_timeLabel = time;
    m_pointsLabel = score;
    m_bombLabel = bombs;
    // Needs the three pointers set just above, since it skips a label that is null. Without this
    // call the display would stay blank until the first update.
    RefreshHud();
}

void CHunterWorldLayer::CreateMonsterDispatcher()
{
    // A thing that is never given a picture here: it carries the spawn loop as its action and the
    // spawn interval as its duration. As a child of the layer it is paused with the rest.
    m_dispatcher = engine::make<CHWThing>();
    addChild(m_dispatcher);
}

void CHunterWorldLayer::onEnter()
{
    engine::Layer::onEnter();
    // Entering a scene again must not start a second monster loop and clock beside the first, and
    // a finished hunt must not start over.
    if (m_listener || m_over)
        return;
    m_listener = CHWContactListener::Create();
    addChild(m_listener);
    // Started before the dispatcher, so that the listener is there when the first monster enters
    // the cache.
    m_listener->BeginListener();
    BeginMonsterDispatcher();
    schedule(kEverySecond, 1.0f, [this](float elapsed) { DispathcerManager(elapsed); });
    scheduleUpdate();
}

// The cache is dropped only if it still belongs to this field. When a new field has been built
// before this one leaves, the shared slot already holds that field's cache and must be left alone.
void CHunterWorldLayer::onExit()
{
    // A hunt that ends early, by a change of scene or a lost link, leaves nothing behind in the shared cache.
    if (CHWThingCache* cache = CHWThingCache::Existing(); cache && cache->GetWorld() == this) {
        cache->ClearThingCache(true);
        CHWThingCache::purgeShareThingCache();
    }
    engine::Layer::onExit();
}

void CHunterWorldLayer::BeginMonsterDispatcher()
{
    // One second is the interval until the clock first ticks. The first call has no delay in front
    // of it, so the hunt opens with a monster.
    m_dispatcher->SetThingBirnDuration(1.0f);
    m_dispatcher->runAction(engine::call([this] { LoopMonsterDispatcher(); }));
}

void CHunterWorldLayer::LoopMonsterDispatcher()
{
    const engine::Ref<CHWThing> monster = m_factory->CreateRandomMonster();
    if (auto* runner = dynamic_cast<CHWMonster*>(monster.get()))
        runner->MonsterRun();
    // The depth is worked out from the position that the factory has set, so the monster must be
    // placed before it is added.
    addChild(monster, DepthOf(*monster));
    CHWThingCache::sharedHWThingCache()->AddThing(monster);
    // The interval is read when the wait is built. A change made by the clock during a wait
    // therefore counts from the next monster on.
    m_dispatcher->runAction(engine::sequence(
        {engine::delay(m_dispatcher->GetThingBirnDuration()), engine::call([this] { LoopMonsterDispatcher(); })}));
}

void CHunterWorldLayer::DispathcerManager(float)
{
    const int stage = m_seconds / kSecondsPerStage;
    const int second = m_seconds % kSecondsPerStage;
    // The sum in double precision, the rest in single, as the rate has always been worked out.
    const auto rate = static_cast<float>((stage * 0.5 + 1.0) + (stage * 0.05 + 0.1) * second);
    // The rate is in monsters per second and climbs within a stage, then falls back a little at
    // the next. Stage 0 goes from 1.0 at second 0 to 1.0 + 0.1 * 29 = 3.9 at second 29, a wait of
    // about 0.26 s. Stage 1 begins at 1.5, a wait of about 0.67 s, and climbs by 0.15 a second.
    m_dispatcher->SetThingBirnDuration(1.0f / rate);
    // One prop at the start of each stage but the first: when the clock stands at 30, 60, 90 and
    // so on.
    if (stage != 0 && second == 0) {
        const engine::Ref<CHWThing> prop = m_factory->CreateRandomProps();
        if (auto* flyer = dynamic_cast<CHWProps*>(prop.get()))
            flyer->PropsFly();
        addChild(prop);
        CHWThingCache::sharedHWThingCache()->AddThing(prop);
    }
    // Counted last, so the first tick still works with second 0, and the first prop comes on the
    // tick that finds 30.
    ++m_seconds;
}

int CHunterWorldLayer::DepthOf(const CHWThing& thing)
{
    const engine::Sprite* picture = thing.GetThingBg();
    const float height = picture ? picture->contentSize().height : 0;
    // The lower a thing's foot, the nearer it is drawn. A thing 100 high at y 300 has its foot at
    // 250 and gets depth -250; one with its foot at 100 gets -100 and covers it.
    return -static_cast<int>(thing.position().y - height / 2);
}

void CHunterWorldLayer::update(float)
{
    RefreshHud();
    // The hunter is dragged up and down, so its depth is renewed on each update; monsters get
    // theirs when they are spawned.
    if (m_actor)
        reorderChild(m_actor, DepthOf(*m_actor));
}

void CHunterWorldLayer::RefreshHud()
{
    if (m_timeLabel) {
        m_timeLabel->setText(CGlobalClient::GetTimeFormatStr(m_seconds, ClockFormat::MinutesFromSeconds));
        // The outline copies hold texts of their own and would go on showing the old value without
        // this.
        CHWThingCache::RefreshStorke(m_timeLabel);
    }
    if (m_pointsLabel) {
        m_pointsLabel->setText(Format("%d", m_points));
        CHWThingCache::RefreshStorke(m_pointsLabel);
    }
    if (m_bombLabel) {
        m_bombLabel->setText(Format("X %d", m_bombs));
        CHWThingCache::RefreshStorke(m_bombLabel);
    }
}

engine::Node* CHunterWorldLayer::GetActor() const
{
    return m_actor;
}

void CHunterWorldLayer::RefreshPointsInfo(int points)
{
    // Only the number changes here; the label follows at the next RefreshHud.
    m_points += points;
}

engine::MenuItem* CHunterWorldLayer::MenuItemOf(int tag) const
{
    const engine::Node* menu = childByTag(kMenu);
    // Null before the menu is built or for a tag it does not have, so the callers test the result.
    return menu ? menu->childByTag<engine::MenuItem>(tag) : nullptr;
}

void CHunterWorldLayer::AddBomb()
{
    // Bomb() switches the button off when the last bomb is used, so each new one has to switch it
    // on again. With the stock full the count stays as it is.
    if (engine::MenuItem* item = MenuItemOf(kBombItem))
        item->setEnabled(true);
    m_bombs = std::min(m_bombs + 1, kMaxBombs);
}

void CHunterWorldLayer::Bomb(engine::Node*)
{
    // Only while the hunt is played: a paused or finished field keeps its bombs.
    if (m_paused || m_over)
        return;
    engine::MenuItem* item = MenuItemOf(kBombItem);
    // The button may still be enabled with nothing in stock, since it is made enabled. Such a
    // press only switches it off.
    if (m_bombs <= 0) {
        m_bombs = 0;
        if (item)
            item->setEnabled(false);
        return;
    }
    if (m_listener)
        m_listener->Bomb();
    // The bomb is used up before the picture is looked for; if that fails to load, only the
    // explosion is missing.
    if (--m_bombs <= 0) {
        m_bombs = 0;
        if (item)
            item->setEnabled(false);
    }

    const auto effect = engine::Sprite::fromFile(HWPicture::kBombEffect[0]);
    if (!effect)
        return;
    effect->setPosition({kFieldWidth / 2, kFieldHeight / 2});
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // A picture that does not load is left out, which shortens the animation by 0.1 s instead of
    // stopping it.
    for (std::string_view picture : HWPicture::kBombEffect)
        if (engine::Texture* texture = engine::textures().load(picture))
            frames.push_back(engine::make<engine::SpriteFrame>(texture, texture->bounds()));
    const auto animation = engine::make<engine::Animation>(std::move(frames), kBombFrameSeconds);
    // The effect takes itself off the field after its last frame, so nothing else has to remember
    // it.
    effect->runAction(engine::sequence(
        {engine::animate(animation), engine::call([](engine::Node& node) { DistoryBombEffect(node); })}));
    addChild(effect);
}

void CHunterWorldLayer::DistoryBombEffect(engine::Node& effect)
{
    effect.removeFromParent(true);
}

std::vector<engine::Ref<engine::Node>> CHunterWorldLayer::PausedNodes() const
{
    // The layer itself comes first, for its clock and its update, then its direct children, among
    // them the dispatcher, the listener, the monsters and the arrows. The list holds references,
    // so no node can vanish while it is walked. Deeper nodes are not included unless they are
    // added here by hand.
    std::vector<engine::Ref<engine::Node>> nodes{const_cast<CHunterWorldLayer*>(this)};
    nodes.insert(nodes.end(), children().begin(), children().end());
    // The bow too, which is the hunter's child: left running, it would pile up arrows on a frozen field.
    if (m_actor)
        nodes.insert(nodes.end(), m_actor->GetWeapons().begin(), m_actor->GetWeapons().end());
    return nodes;
}

void CHunterWorldLayer::pauseGame(engine::Node*)
{
    for (const auto& node : PausedNodes())
        node->pause();
    if (engine::MenuItem* pause = MenuItemOf(kPauseItem))
        pause->setVisible(false);
    if (engine::MenuItem* resume = MenuItemOf(kResumeItem))
        resume->setVisible(true);
    // Drags and bomb presses test this flag themselves, as pausing the nodes does not make that
    // test for them.
    m_paused = 1;
}

void CHunterWorldLayer::resumGame(engine::Node*)
{
    // The list is gathered anew, so it covers the nodes that are on the field now, not those that
    // were there when the pause began.
    for (const auto& node : PausedNodes())
        node->resume();
    if (engine::MenuItem* resume = MenuItemOf(kResumeItem))
        resume->setVisible(false);
    if (engine::MenuItem* pause = MenuItemOf(kPauseItem))
        pause->setVisible(true);
    m_paused = 0;
}

void CHunterWorldLayer::GameOver()
{
    // Later calls return at once, so two monsters that catch the hunter in the same frame still
    // send one score.
    if (std::exchange(m_over, true))
        return;
    // Done before the field freezes, so that the display shows the same points as the score sent
    // below.
    RefreshHud();
    // The field freezes where it stands.
    cleanUp();
    if (engine::MenuItem* pause = MenuItemOf(kPauseItem))
        pause->setEnabled(false);
    if (CHWThingCache* cache = CHWThingCache::Existing()) {
        // Emptied at once, as in InitWorld. After the purge GetWorld no longer leads here through
        // the shared slot, so a later onExit finds nothing of this hunt to clear.
        cache->ClearThingCache(true);
        CHWThingCache::purgeShareThingCache();
    }
    SendRequest(Request::ReportHuntScore, m_points);
}

bool CHunterWorldLayer::onTouchBegan(const engine::Touch&)
{
    // Claims every touch, wherever it begins: the hunter follows the finger's movement and need
    // not be touched itself.
    return true;
}

void CHunterWorldLayer::onTouchMoved(const engine::Touch& touch)
{
    if (m_paused || !m_actor || !m_actor->GetThingAlive())
        return;
    const engine::Size screen = engine::director().visibleSize();
    engine::Point delta = touch.location - touch.previous;
    // Turns screen distance into field distance, as the layer is stretched over the screen. On a
    // screen 2048 wide the divisor is 2, so a finger that moves 10 moves the hunter 5 on the
    // field. Width and height have their own factors.
    delta.x /= screen.width / kFieldWidth;
    delta.y /= screen.height / kFieldHeight;
    engine::Point next = m_actor->position() + delta;
    // Kept on the field: a hunter dragged beyond its edge would be out of every monster's reach.
    next.x = std::clamp(next.x, m_margin.x, kFieldWidth - m_margin.x);
    // With a hunter 100 high the centre stays between 50 and 590. std::clamp needs its lower bound
    // not to exceed the upper, so the picture must be no larger than the field.
    next.y = std::clamp(next.y, m_margin.y, kFieldHeight - m_margin.y);
    m_actor->setPosition(next);
}

// The hunter stays where the last move left it, so there is nothing to do.
void CHunterWorldLayer::onTouchEnded(const engine::Touch&) {}
