// The main menu's row of activities: a button for each activity that the server announces, and the online gift
// with its countdown.

#include "windows/city/MenuShared.h"
#include "windows/city/MenuWnd.h"

#include "core/ActivityMgr.h"
#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/Things.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XLinkButton.h"
#include "ui/widgets/XTimerLabel.h"

using menu::kFrameSeconds;
using menu::kGiftTimer;
using menu::kWhite;

namespace {

// The activity row.
constexpr engine::Size kActivitySize{70, 72};
constexpr engine::Point kActivityCentre{35, 36};
constexpr float kActivityStep = 75;
constexpr engine::Point kCountdownPlace{35, -12};
constexpr const char* kActivityFont = "font/font2.fnt";
/// Four characters of the font fit between two buttons.
constexpr float kActivityNameScale = 0.8f;
// The order is the mapping from icon kind to picture, so new pictures belong at the end.
constexpr const char* kActivityPictures[] = {
    "windows/activities/0041.png",   "windows/activities/0041_2.png", "windows/activities/0044.png",
    "windows/activities/0044_2.png", "windows/activities/0045.png",   "windows/activities/0045_2.png",
    "windows/activities/0048.png",   "windows/activities/0048_2.png", "windows/activities/0056.png",
    "windows/activities/0056_2.png",
};

// Kinds count from 1: 1 gives "0041.png", 10 gives "0056_2.png", and 0 or 11 gives null.
const char* ActivityPicture(int iconKind)
{
    return iconKind >= 1 && iconKind <= std::ssize(kActivityPictures) ? kActivityPictures[iconKind - 1] : nullptr;
}

// A record equal to a default-constructed one counts as an unused entry.
bool IsEmpty(const SActivitiyInfo& activity)
{
    return activity == SActivitiyInfo();
}

} // namespace

// The activity row

void CMenuWnd::PrepareGiftArt()
{
    engine::spriteFrames().addSheet("windows/gifteffect.plist");
    // The animation is made before the controls are looked up, because the activity buttons use it
    // too, even when the gift is missing. Its frames come from the sheet loaded just above.
    m_sparkle = engine::spriteFrames().numbered("gifteffect_", 1, 12, kFrameSeconds);
    XWindow* row = Find(kActivities);
    const XWindow* gift = Find({kActivities, kGift});
    if (!row || !gift)
        return;
    // The sprite is a child of the row, not of the gift button, so hiding the gift does not hide
    // it; RefreshOnLineGiftsPaket switches both.
    m_canTake = engine::make<engine::Sprite>();
    m_canTake->setPosition(gift->position());
    m_canTake->setVisible(false);
    row->addChild(m_canTake, 1, kGiftCanTake);
}

XLinkButton* CMenuWnd::ActivityButton(int activityId) const
{
    const auto found = m_activityButtons.find(activityId);
    return found != m_activityButtons.end() ? found->second.get() : nullptr;
}

// Lays the row out from the manager's current list, reusing the button of an activity id that
// already has one. The new set is gathered in kept while m_activityButtons stays as it was, since
// ShowActivity looks there to tell new buttons from old.
void CMenuWnd::LayOutActivities()
{
    const CActivityMgr* activities = g_GlobalClient.GetActivityMgr();
    XWindow* row = Find(kActivities);
    if (!activities || !row)
        return;
    const XWindow* gift = TryFind({kActivities, kGift});
    // A visible gift takes place 0, so the first activity is centred at x = 35 + 75 * 1 = 110;
    // without the gift it moves to 35.
    const int first = gift && gift->isVisible() ? 1 : 0;

    std::map<int, engine::Ref<XLinkButton>> kept;
    int place = first;
    for (int k = 0; k < activities->GetActivitiesNum(); ++k) {
        const SActivitiyInfo activity = activities->GetActivityByIndex(k);
        // A button keeps a short request only; one cut short would ask for something else.
        if (IsEmpty(activity) || activity.link.size() > kMaxLinkLength)
            continue;
        engine::Ref<XLinkButton> button = ActivityButton(activity.id);
        if (!button) {
            button = XLinkButton::Create();
            button->setContentSize(kActivitySize);
            button->setAnchor({0.5f, 0.5f});
            button->SetWndTraits(WndTraits::Enabled, true);
            auto name = XLabel::Create();
            name->setFontFile(kActivityFont);
            name->setAnchor({0.5f, 0.5f});
            name->setPosition({35, 4});
            button->addChild(name, 8, kActivityName);
            row->addChild(button, 0, activity.id);
        }
        ShowActivity(*button, activity);
        // The place advances just for activities that are shown, so skipped ones leave no gap.
        button->setPosition({kActivityCentre.x + kActivityStep * static_cast<float>(place++), kActivityCentre.y});
        kept.emplace(activity.id, button);
    }
    // Buttons of activities that are gone, or whose new link was refused.
    for (auto& [id, button] : m_activityButtons) {
        if (!kept.contains(id))
            button->removeFromParent();
    }
    // From here on ActivityButton finds the new buttons, and the references to the removed ones
    // are dropped.
    m_activityButtons = std::move(kept);
}

void CMenuWnd::ShowActivity(XLinkButton& button, const SActivitiyInfo& activity)
{
    // An unknown icon kind leaves the button's picture as it is.
    if (const char* picture = ActivityPicture(activity.iconKind))
        button.InitButtonView(picture, picture, picture);
    // A button is new during the layout that creates it and stays enabled as made; the activity's
    // state is applied from the next layout on.
    const bool isNew = !ActivityButton(activity.id);
    if (!isNew) {
        const bool on = activity.state == 1;
        button.SetWndTraits(WndTraits::Enabled, on);
        button.SetButtonState(on ? ButtonState::Up : ButtonState::Disabled);
    }
    if (auto* name = button.childByTag<XLabel>(kActivityName))
        name->setGbkString(activity.name, kActivityNameScale);
    button.SetEndLinkMsg(activity.link);

    auto* countdown = button.childByTag<XTimerLabel>(kActivityCountdown);
    // Zero or more seconds ask for a countdown, a negative value for none. The label is made at
    // first need, then kept and hidden for reuse.
    if (activity.countdown >= 0) {
        if (!countdown) {
            auto made = XTimerLabel::Create();
            made->SetFontName(Typeface::kPlain);
            // Below the name, and short enough to stay within the button's width.
            made->SetFontSize(18);
            made->SetFontColor(kWhite);
            made->SetOutline(1, {0, 0, 0});
            made->SetShowTimeType(ShowTimeType::Hours);
            made->setPosition(kCountdownPlace);
            button.addChild(made, 9, kActivityCountdown);
            countdown = made.get();
        }
        countdown->SetLeftTime(activity.countdown);
        countdown->setVisible(true);
    } else if (countdown) {
        countdown->SetLeftTime(-1);
        countdown->setVisible(false);
    }

    auto* sparkle = button.childByTag<engine::Sprite>(kActivitySparkle);
    if (activity.effect != 0) {
        // Without the animation from PrepareGiftArt the button simply has no sparkle. Once made,
        // the sprite keeps its action and is just shown or hidden.
        if (!sparkle && m_sparkle) {
            auto made = engine::make<engine::Sprite>();
            made->setPosition(kActivityCentre);
            made->runAction(engine::repeatForever(engine::animate(m_sparkle)));
            button.addChild(made, 11, kActivitySparkle);
            sparkle = made.get();
        }
        if (sparkle)
            sparkle->setVisible(true);
    } else if (sparkle) {
        sparkle->setVisible(false);
    }
}

// Returns false for a payload that does not decode, leaving the gift as it was.
bool CMenuWnd::OnGiftRecord(Bytes payload)
{
    const auto record = Decode<SOnlineGiftContext>(payload);
    if (!record)
        return false;
    m_gift = *record;
    RefreshOnLineGiftsPaket();
    // The refresh comes first because the layout reads the gift's visibility. On the first record
    // the flag is still false, so the refresh does not lay the row out itself and it happens once,
    // here.
    if (!m_giftInfoReceived) {
        LayOutActivities();
        m_giftInfoReceived = true;
    }
    return true;
}

void CMenuWnd::RefreshOnLineGiftsPaket()
{
    const ControlPath gift{kActivities, kGift};
    const ControlPath countdown{kActivities, kGiftCountdown};
    // A stage outside 1 to kLastStage means there is no gift to show: its art and timer stop, and
    // the activities move into its place.
    if (m_gift.stage < 1 || m_gift.stage > SOnlineGiftContext::kLastStage) {
        SetVisible(gift, false);
        SetVisible(countdown, false);
        if (m_canTake) {
            m_canTake->stopAllActions();
            m_canTake->setVisible(false);
        }
        unschedule(kGiftTimer);
        m_countingDown = false;
        if (m_giftInfoReceived)
            LayOutActivities();
        return;
    }
    SetVisible(gift, true);
    SetVisible(countdown, true);
    if (m_gift.takeFlag > 0) {
        if (m_canTake) {
            // A repeated record would otherwise start a second animation on top of the running
            // one.
            m_canTake->stopAllActions();
            m_canTake->setVisible(true);
            if (m_sparkle)
                m_canTake->runAction(engine::repeatForever(engine::animate(m_sparkle)));
        }
        unschedule(kGiftTimer);
        m_countingDown = false;
        SetVisible(countdown, false);
        return;
    }
    if (m_canTake) {
        m_canTake->stopAllActions();
        m_canTake->setVisible(false);
    }
    // While the timer runs, a new record just replaces the seconds it counts. The direct call
    // shows the time at once instead of a second later.
    if (!m_countingDown) {
        m_countingDown = true;
        schedule(kGiftTimer, 1.0f, [this] { CountGiftDown(); });
        CountGiftDown();
    }
}

void CMenuWnd::CountGiftDown()
{
    const ControlPath countdown{kActivities, kGiftCountdown};
    // The second is taken off before the time is shown: 60 first appears as 59, and 1 hides the
    // label straight away. The timer itself runs on until RefreshOnLineGiftsPaket stops it.
    --m_gift.secondsLeft;
    if (m_gift.secondsLeft >= 1) {
        SetText(countdown, CGlobalClient::GetTimeFormatStr(m_gift.secondsLeft, ClockFormat::MinutesFromSeconds));
        SetVisible(countdown, true);
    } else {
        SetVisible(countdown, false);
    }
}
