// The campaign window's two pages of five gates, which slide by their arrows or a swipe, and the three mode tabs
// with their locks and the animation of a lock that has just opened.

#include "windows/hero/CustomsShared.h"
#include "windows/hero/CustomsWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "protocol/TollGates.h"
#include "ui/DesignArea.h"
#include "ui/widgets/XTapMenu.h"
#include "world/maps/MapState.h"

namespace {

/// The lock on a mode's tab.
constexpr int kLockTag = 100;
// The flash lies above the lock, so the burst covers it.
constexpr int kLockZ = 5;
constexpr int kFlashZ = 6;
/// Every gate id is above this; a smaller one names no gate of a city.
constexpr int kLowestGateId = 1000;

// The x of the first page in either state; the second page always stands one page width to its
// right. First page shown: 100 and 1124. Second page shown: -924 and 100. The hidden x must stay
// the shown x less the width.
constexpr float kShownPageX = 100;
constexpr float kHiddenPageX = -924;
constexpr float kPageWidth = 1024;
constexpr float kSlideSeconds = 0.5f;
// Tested against the point where the touch ends, not where it began.
constexpr engine::Rect kSwipeArea{{100, 12}, {845, 250}};
constexpr float kSwipeDistance = 100;

} // namespace

// Pages

void CCustomsWnd::PlacePages()
{
    // Places the pages at once, without a slide. With no valid gate chosen they stay where they
    // are.
    const int gate = g_ExpedtionData.gateId;
    if (gate <= kLowestGateId)
        return;
    const float x = ShowPageOf(gate);
    Find(kFirstPage)->setPositionX(x);
    Find(kSecondPage)->setPositionX(x + kPageWidth);
}

float CCustomsWnd::ShowPageOf(int gate)
{
    // Changes the state and the arrows but moves nothing; the caller must bring the first page to
    // the returned x and the second to a page width beyond it.
    m_firstPageShown = SlotOf(gate).first == 0;
    RefreshArrows();
    return m_firstPageShown ? kShownPageX : kHiddenPageX;
}

void CCustomsWnd::RefreshArrows()
{
    // Each arrow works only while the other page is shown. The state is compared as a number, 1
    // for the first page and 0 for the second.
    SetButtonOn(kShowSecond, m_firstPageShown == 1);
    SetButtonOn(kShowFirst, m_firstPageShown == 0);
}

void CCustomsWnd::SlidePages(bool toFirst)
{
    // Does nothing if the wanted page is already shown or a slide is running, since moves are
    // relative and overlapping ones would add up.
    if (static_cast<int>(toFirst) == m_firstPageShown || m_moving)
        return;
    m_moving = true;
    // No gate stays marked on the page that leaves, and its details leave with it.
    ClearSelection();
    m_firstPageShown = toFirst;
    // The callbacks below copy this array, because they run after the function has returned.
    const int controls[] = {kFirstPage, kSecondPage, kDetailHolder, kActions};
    for (const int id : controls)
        SetEnabled(id, false);
    // Going to the second page moves both by -1024: the first from 100 to -924, the second from
    // 1124 to 100.
    const engine::Point by{toFirst ? kPageWidth : -kPageWidth, 0};
    for (const int page : {kFirstPage, kSecondPage}) {
        Find(page)->runAction(engine::sequence({engine::moveBy(kSlideSeconds, by), engine::call([this, page, controls] {
                                                    for (const int id : controls)
                                                        SetEnabled(id, true);
                                                    // Both pages take the same time and both enable the
                                                    // controls, but only the second one's callback ends
                                                    // the slide.
                                                    if (page == kSecondPage)
                                                        m_moving = false;
                                                })}));
    }
    // The arrows already follow the target page while the slide is still running.
    RefreshArrows();
}

bool CCustomsWnd::OnTouchBegan(const engine::Touch& touch)
{
    // The start is kept for OnTouchEnded, which measures the swipe from it.
    if (IsEnabled())
        m_touchBeganX = DesignPoint(touch).x;
    return XMainWnd::OnTouchBegan(touch);
}

void CCustomsWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (!m_moving) {
        const engine::Point end = DesignPoint(touch);
        // Leftward movement is negative and brings the second page: from 700 to 550 gives -150,
        // past the limit. Exactly 100 either way is no swipe.
        const float moved = end.x - m_touchBeganX;
        if (kSwipeArea.contains(end)) {
            if (moved < -kSwipeDistance)
                SlidePages(false);
            else if (moved > kSwipeDistance)
                SlidePages(true);
        }
    }
    XMainWnd::OnTouchEnded(touch);
}

// Modes

void CCustomsWnd::OnTab(int mode)
{
    ITollGatePart* gates = Gates();
    // A mode counts as open when its first gate in the city is unlocked; a missing gate counts as
    // locked.
    const ITollGate* opening = gates ? gates->GetTollGateByIndex(g_ExpedtionData.cityId, mode, 0) : nullptr;
    if (!opening || !opening->IsUnLock()) {
        if (mode == TollGateMode::Hard)
            ShowFloatMsg(FloatMsgId::SecondModeLocked);
        else if (mode == TollGateMode::Heroic)
            ShowFloatMsg(FloatMsgId::ThirdModeLocked);
        // gateMode has not been changed yet, so this returns the tabs to the mode still in force.
        TapModeTab(g_ExpedtionData.gateMode);
        return;
    }
    g_ExpedtionData.gateMode = mode;
    RefreshGates(mode);
    const int gate = DefaultGate(mode);
    if (gate <= 0)
        return;
    g_ExpedtionData.gateId = gate;
    // The gate is stored even so, but an id this low has no page to move to.
    if (gate <= kLowestGateId)
        return;
    RunNumbered(Find({kDetailHolder, kDetail}), kDetailOut);
    RunNumbered(Find(kActions), kActionsOut);
    const float x = ShowPageOf(gate);
    XWindow* first = Find(kFirstPage);
    XWindow* second = Find(kSecondPage);
    // Selecting waits until the pages have arrived, so it is kept as a callback for both the
    // immediate and the sliding case.
    const auto arrived = [this, gate] {
        SetEnabled(kFirstPage, true);
        SetEnabled(kSecondPage, true);
        SelectGateById(gate);
    };
    // The exact comparison works because x is one of the two fixed positions that the first page
    // rests at.
    if (first->position().x == x) {
        arrived();
        return;
    }
    // The pages take no input during the slide; the callback on the first page gives it back.
    SetEnabled(kFirstPage, false);
    SetEnabled(kSecondPage, false);
    second->runAction(engine::moveTo(kSlideSeconds, {x + kPageWidth, second->position().y}));
    first->runAction(
        engine::sequence({engine::moveTo(kSlideSeconds, {x, first->position().y}), engine::call(arrived)}));
}

void CCustomsWnd::TapModeTab(int mode)
{
    if (auto* modes = Find<XTapMenu>(kModes)) {
        // The tab is chosen first, because DoTap takes no argument and acts on the menu as it
        // stands.
        modes->SetHoldTapByTag(mode);
        modes->DoTap();
    }
}

void CCustomsWnd::RefreshModeLocks()
{
    ITollGatePart* gates = Gates();
    if (!gates)
        return;
    const int city = g_ExpedtionData.cityId;
    bool newVisit = false;
    // On the first call for another city the remembered locks belong to the old one, so
    // differences are recorded but not taken as a new unlock.
    if (city != g_ExpeditionUnlockData.lastCityId) {
        g_ExpeditionUnlockData.lastCityId = city;
        newVisit = true;
    }
    auto* modes = Find<XTapMenu>(kModes);
    bool* seenOpen[] = {&g_ExpeditionUnlockData.secondModeOpen, &g_ExpeditionUnlockData.thirdModeOpen};
    for (const int mode : {TollGateMode::Hard, TollGateMode::Heroic}) {
        const ITollGate* first = gates->GetTollGateByIndex(city, mode, 0);
        // A city lacking the first gate of either mode closes the window, and the remaining modes
        // are not looked at.
        if (!first) {
            DoExit();
            return;
        }
        const bool open = first->IsUnLock();
        XWindow* tab = modes ? modes->childByTag<XWindow>(mode) : nullptr;
        // The lock is added once and afterwards found by its tag; later calls only show or hide
        // it.
        if (tab && !tab->childByTag(kLockTag)) {
            if (auto lock = engine::Sprite::fromPicture("custom_lock.png")) {
                lock->setPosition({40, 16});
                tab->addChild(lock, kLockZ, kLockTag);
            }
        }
        if (engine::Node* lock = tab ? tab->childByTag(kLockTag) : nullptr)
            lock->setVisible(!open);
        // Indexing by the difference needs Hard and Heroic to be consecutive numbers, in the order
        // of seenOpen.
        bool& seen = *seenOpen[mode - TollGateMode::Hard];
        // Within one city, a mode that was closed at the last call and is open now is kept for
        // PlayUnlockAnimation. If both open at once, Heroic wins, as it is checked last.
        if (!newVisit && open && !seen)
            m_unlockMode = mode;
        seen = open;
    }
}

void CCustomsWnd::PlayUnlockAnimation()
{
    // Relies on RefreshModeLocks having run: it sets the mode, 0 meaning none, and creates the
    // lock.
    if (m_unlockMode == 0)
        return;
    auto* modes = Find<XTapMenu>(kModes);
    XWindow* tab = modes ? modes->childByTag<XWindow>(m_unlockMode) : nullptr;
    engine::Node* lock = tab ? tab->childByTag(kLockTag) : nullptr;
    if (!lock)
        return;
    // RefreshModeLocks has hidden the lock of the open mode, so it is shown once more to be
    // animated.
    lock->setVisible(true);
    SetWndTraits(WndTraits::Enabled, true);
    // The sheet must be loaded before its frames are gathered by name.
    engine::spriteFrames().addSheet("windows/levelupaction1.plist");
    const auto burst = engine::spriteFrames().numbered("levelup_", 1, 9, 0.05f);
    auto flash = engine::make<engine::Sprite>();
    flash->setScale(0.4f);
    flash->setOpacity(230);
    flash->setPosition(lock->position());
    // Stays hidden until the lock's sequence reaches the callback that starts the burst.
    flash->setVisible(false);
    tab->addChild(flash, kFlashZ);
    const engine::Ref<engine::Sprite> flashing = flash;
    // The lock shakes for 0.52 seconds (0.02, six times 0.08, 0.02), grows for 0.2 and rests for
    // 0.1, so the burst starts after 0.82 seconds. The lock then fades while the burst plays, and
    // the flash removes itself.
    lock->runAction(engine::sequence({
        engine::rotateTo(0.02f, -30),
        engine::repeat(engine::sequence({engine::rotateTo(0.04f, 30), engine::rotateTo(0.04f, -30)}), 6),
        engine::rotateTo(0.02f, 0),
        engine::scaleTo(0.2f, 3),
        engine::delay(0.1f),
        engine::call([flashing, burst] {
            flashing->setVisible(true);
            flashing->runAction(
                engine::sequence({engine::animate(burst), engine::fadeOut(0.1f), engine::removeSelf()}));
        }),
        engine::fadeOut(0.5f),
        engine::call([this] { SetWndTraits(WndTraits::Enabled, true); }),
    }));
}
