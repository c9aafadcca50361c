/*
 * Builds the login screen as a stage of layered pictures and sets its animations going. The
 * constructor loads two sprite sheets before init asks for any picture; init fills the stage, and
 * Scene then has the windows opened over it. Clouds, flag and blade run on engine actions and on
 * two named timers, with no per-frame code here. The stage must exist before any of the Start
 * methods runs, since each adds its sprites to it. Most pictures may be missing, in which case
 * that part of the scenery is left out.
 */
#include "core/scenes/LoginScene.h"

#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/WndId.h"
#include "ui/DesignArea.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"

#include <cstdlib>

using engine::Point;

namespace {

constexpr const char* kCloudSheet = "windows/logincloud.plist";
constexpr const char* kFlagSheet = "windows/login/flaganimate.plist";
constexpr const char* kBigCloud = "cloud_left_rgiht.png";

// Depths on the stage, back to front.
enum Depth { kFar = 0, kSmallClouds = 1, kBigClouds = 2, kFlag = 2, kNear = 3, kTitle = 4, kBlade = 4 };

constexpr Point kTitlePosition{281, 531};
constexpr Point kFlagPosition{930, 485};
constexpr Point kBladePosition{610, 580};

// The big clouds close in on this point over a minute, shrinking, and fade over its last part.
constexpr Point kCloudsMeet{512, 480};
constexpr float kBigCloudSeconds = 60;
// This comes to 41.25 seconds and leaves 18.75 for the fade, so wait and fade together last
// exactly as long as the move.
constexpr float kBigCloudFadeAfter = kBigCloudSeconds * 11 / 16;
constexpr float kRightCloudLag = 6;

// The small clouds drift in the band between these heights.
constexpr float kCloudBandLow = 440;
constexpr float kCloudBandHigh = 560;
constexpr float kSmallCloudSeconds = 280;
constexpr int kSmallCloudKinds = 7;
constexpr int kFirstSmallClouds = 5;
constexpr float kNewCloudSeconds = 40;

constexpr float kFlagFrameSeconds = 0.3f;
constexpr float kBladeEverySeconds = 5;
constexpr float kBladeFrameSeconds = 0.1f;
constexpr float kBladeTurnSeconds = 1.5f;
constexpr float kBladeTurnDegrees = -270;
constexpr float kBladeFadeSeconds = 0.5f;

// Both bounds are cut to whole numbers towards zero before the draw: 40.4 becomes 40.
int RandomIn(float lowest, float highest)
{
    return CGlobalClient::GenerateRandomNum(static_cast<int>(lowest), static_cast<int>(highest));
}

std::string RandomSmallCloud()
{
    // The number runs over the small cloud kinds, giving names such as cloud3.png; a new kind
    // needs a picture with the next number and a higher kSmallCloudKinds.
    return "cloud" + std::to_string(CGlobalClient::GenerateRandomNum(1, kSmallCloudKinds)) + ".png";
}

// Answers null when the picture cannot be had, so callers test the result before they add it.
engine::Ref<engine::Sprite> Picture(std::string_view name, Point anchor)
{
    auto sprite = g_GlobalClient.GetSprite(name);
    if (sprite)
        sprite->setAnchor(anchor);
    return sprite;
}

} // namespace

CLoginScene::CLoginScene()
{
    engine::spriteFrames().addSheet(kCloudSheet);
    engine::spriteFrames().addSheet(kFlagSheet);
    // The engine's seed stands for the clock, so that a run can be repeated.
    srand48(engine::director().seed());
}

engine::Ref<engine::Scene> CLoginScene::Scene()
{
    const auto layer = create();
    if (!layer)
        return nullptr;
    // Lord creation waits hidden until a player without a lord has been told the opening story.
    auto scene = layer->BuildScene(
        en_NodeIdentify_LoginScene,
        {WndId::RollMsg, WndId::ActionFloatMsg, WndId::Login, {WndId::CreateActor, SSceneWnd::kHidden}});
    // This can only be asked once BuildScene has been given the window list. On a no, the local
    // reference to the finished scene is dropped and the caller gets null.
    return layer->HasAllWindows() ? scene : nullptr;
}

engine::Ref<CLoginScene> CLoginScene::create()
{
    auto layer = engine::make<CLoginScene>();
    return layer->init() ? layer : nullptr;
}

bool CLoginScene::init()
{
    StretchOverScreen(*this);
    if (!CreateBackground())
        return false;
    setKeysEnabled(true);
    return true;
}

bool CLoginScene::CreateBackground()
{
    const auto stage = XContainer::Create();
    stage->setContentSize({kDesignWidth, kDesignHeight});
    addChild(stage);
    // A plain pointer is enough because the layer holds the stage as its child; it must not be
    // used once the stage is taken off the layer.
    m_stage = stage.get();

    if (const auto far = Picture("windows/login/login_bg1.png", {0, 0}))
        stage->addChild(far, kFar);
    if (const auto near = Picture("windows/login/login_bg2.png", {0, 0}))
        stage->addChild(near, kNear);
    if (auto title = g_GlobalClient.GetSprite("windows/login/login_game_title.png")) {
        title->setPosition(kTitlePosition);
        stage->addChild(title, kTitle);
    }

    StartBigClouds();
    StartSmallClouds();
    StartFlag();
    StartWeapon();
    return true;
}

void CLoginScene::StartBigClouds()
{
    const auto left = g_GlobalClient.GetSprite(kBigCloud);
    const auto right = g_GlobalClient.GetSprite(kBigCloud);
    // Either both big clouds drift or neither does; the size that places them is read from the
    // left one.
    if (!left || !right)
        return;
    const engine::Size size = left->contentSize();
    // A quarter of the cloud's size beyond the top right corner. A cloud of 400 by 200 starts 100
    // to the right of the stage and 50 above it, and with its anchor at the lower left corner it
    // is wholly out of view.
    const Point rightStart{size.width / 4 + kDesignWidth, size.height / 4 + kDesignHeight};

    // This start holds for the first round only. From the second round on, the reset below sets
    // another anchor and puts the cloud just outside the top left corner.
    left->setPosition({-50, kDesignHeight});
    right->setAnchor({0, 0});
    right->setFlipX(true);
    right->setPosition(rightStart);

    // One endless round: wait, then move, shrink and fade together, then go back to the start. The
    // wait is part of the round and so is repeated: the left cloud takes 60 seconds and the right
    // one 66, and they slip further out of step each time.
    const auto drift = [](float lag, std::function<void(engine::Node&)> reset) {
        return engine::repeatForever(engine::sequence({
            engine::delay(lag),
            engine::spawn({engine::moveTo(kBigCloudSeconds, kCloudsMeet), engine::scaleBy(kBigCloudSeconds, 0.1f),
                           engine::sequence({engine::delay(kBigCloudFadeAfter),
                                             engine::fadeOut(kBigCloudSeconds - kBigCloudFadeAfter)})}),
            engine::call([reset = std::move(reset)](engine::Node& cloud) {
                // Needed before the round repeats. The move has an absolute goal, so the cloud
                // would stay at the meeting point; the fade has left it invisible; and the
                // relative scaling would shrink it from a tenth to a hundredth.
                reset(cloud);
                cloud.setOpacity(255);
                cloud.setScale(1);
            }),
        }));
    };
    // The size is captured by value because the action runs long after this method has returned.
    left->runAction(drift(0, [size](engine::Node& cloud) {
        cloud.setAnchor({1, 1});
        cloud.setPosition({0, size.height + kDesignHeight});
    }));
    right->runAction(drift(kRightCloudLag, [rightStart](engine::Node& cloud) { cloud.setPosition(rightStart); }));

    m_stage->addChild(left, kBigClouds, kLeftCloud);
    m_stage->addChild(right, kBigClouds, kRightCloud);
}

void CLoginScene::StartSmallClouds()
{
    for (int i = 0; i < kFirstSmallClouds; ++i) {
        const float y = static_cast<float>(RandomIn(kCloudBandLow, kCloudBandHigh));
        // The first clouds start anywhere across the width, so that the sky is not empty at the
        // beginning; the width handed in is not needed for that. The height is drawn once and used
        // for start and goal alike, which keeps the drift level.
        AddSmallCloud([y](float) { return Point{static_cast<float>(RandomIn(0, kDesignWidth)), y}; }, y);
    }

    if (const auto lone = Picture("cloud7.png", {0, 0})) {
        const float width = lone->contentSize().width;
        // Within its own first widths from the left edge: a cloud 300 wide starts at an x between
        // 120 and 180.
        const Point from{static_cast<float>(RandomIn(width * 2 / 5, width * 3 / 5)),
                         static_cast<float>(RandomIn(kDesignHeight * 9 / 16, kDesignHeight * 10 / 16))};
        lone->setPosition(from);
        lone->runAction(
            engine::sequence({engine::moveTo(kSmallCloudSeconds, {kDesignWidth, from.y}), engine::removeSelf()}));
        m_stage->addChild(lone, kSmallClouds);
    }

    // The random part is drawn once, so all repeats share one interval between 40 and 40.999
    // seconds. As a cloud lives for 280 seconds, about seven clouds from this timer are on the
    // stage at a time.
    const float interval = kNewCloudSeconds + static_cast<float>(CGlobalClient::GenerateRandomNum(0, 999)) / 1000;
    schedule("new cloud", interval, [this](float) {
        const float y = static_cast<float>(RandomIn(kCloudBandLow, kCloudBandHigh));
        // Starts out of view: a cloud 200 wide gets an x from -400 to -200, and with the anchor at
        // its left edge its right edge lies between -200 and 0.
        AddSmallCloud([y](float width) { return Point{static_cast<float>(RandomIn(-2 * width, -width)), y}; }, y);
    });
}

void CLoginScene::AddSmallCloud(const std::function<Point(float width)>& start, float y)
{
    const auto cloud = Picture(RandomSmallCloud(), {0, 0});
    if (!cloud)
        return;
    cloud->setPosition(start(cloud->contentSize().width));
    // The time is fixed whatever the distance, so a cloud that starts halfway across drifts at
    // half the speed of one that starts at the left edge. Removing itself at the end keeps
    // finished clouds from piling up on the stage.
    cloud->runAction(engine::sequence({engine::moveTo(kSmallCloudSeconds, {kDesignWidth, y}), engine::removeSelf()}));
    m_stage->addChild(cloud, kSmallClouds);
}

void CLoginScene::StartFlag()
{
    m_flag = engine::spriteFrames().numbered("flag_animate", 1, 4, kFlagFrameSeconds);
    // Made without a picture; the animation supplies one. Four frames of 0.3 seconds make a cycle
    // of 1.2 seconds.
    const auto flag = engine::make<engine::Sprite>();
    flag->setPosition(kFlagPosition);
    flag->runAction(engine::repeatForever(engine::animate(m_flag.get())));
    m_stage->addChild(flag, kFlag);
}

void CLoginScene::StartWeapon()
{
    m_weapon = engine::spriteFrames().numbered("windows/login/weaponanimate/weapon_animate", 1, 4, kBladeFrameSeconds);
    // The flash uses two sprites in the same place: this one plays the frames, and the second
    // shows a single picture that turns and fades. Both stay hidden until the timer first fires
    // after five seconds.
    m_blade = engine::make<engine::Sprite>();
    m_blade->setPosition(kBladePosition);
    m_blade->setVisible(false);
    m_stage->addChild(m_blade, kBlade);

    m_bladeTurn = g_GlobalClient.GetSprite("windows/login/weaponanimate/weapon_animate5.png");
    if (m_bladeTurn) {
        m_bladeTurn->setPosition(kBladePosition);
        m_bladeTurn->setVisible(false);
        m_stage->addChild(m_bladeTurn, kBlade);
    }
    schedule("blade", kBladeEverySeconds, [this](float) { FlashWeapon(); });
}

// Plays the frames for 0.4 seconds, then turns the second sprite for 1.5. That is 1.9 seconds in
// all, well within the five between two flashes.
void CLoginScene::FlashWeapon()
{
    m_blade->stopAllActions();
    m_blade->setVisible(true);
    m_blade->runAction(engine::sequence({engine::animate(m_weapon.get()), engine::hide(), engine::call([this] {
                                             // The turning picture is optional; without it the
                                             // flash ends with the frames.
                                             if (!m_bladeTurn)
                                                 return;
                                             m_bladeTurn->stopAllActions();
                                             // Undoes what the last flash left behind: hidden,
                                             // faded to nothing and turned by -270 degrees. The
                                             // rotation is relative and would otherwise go on from
                                             // there.
                                             m_bladeTurn->setVisible(true);
                                             m_bladeTurn->setOpacity(255);
                                             m_bladeTurn->setRotation(0);
                                             // The fade takes a third of the turn, so the blade
                                             // has vanished after about 90 degrees. Hiding waits
                                             // for the longer of the two.
                                             m_bladeTurn->runAction(engine::sequence(
                                                 {engine::spawn({engine::rotateBy(kBladeTurnSeconds, kBladeTurnDegrees),
                                                                 engine::fadeOut(kBladeFadeSeconds)}),
                                                  engine::hide()}));
                                         })}));
}

void CLoginScene::CreateClose()
{
    const auto close = XButton::Create();
    close->SetBitmapUp(g_GlobalClient.GetSprite("closenormal.png"));
    close->SetBitmapDown(g_GlobalClient.GetSprite("closeselected.png"));
    close->setAnchor({0.5f, 0.5f});
    close->setPosition({contentSize().width - 20, 20});
    close->ClickHandler = [](XWindow*) { engine::director().end(); };
    m_stage->addChild(close, kTitle);
}

void CLoginScene::CloseWnd()
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XDesktop* desktop = GetDesktop();
    // Closing needs both the window manager and this layer's desktop; without either, both windows
    // are left as they are.
    if (!windows || !desktop)
        return;
    windows->CloseWnd(WndId::Login, desktop);
    windows->CloseWnd(WndId::CreateActor, desktop);
}
