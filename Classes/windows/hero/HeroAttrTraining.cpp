// The hero window's training page: the four modes, the queues, and the countdown of a hero in training.

#include "windows/hero/HeroAttrShared.h"
#include "windows/hero/HeroAttrWnd.h"

#include "FloatMsgId.h"
#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "world/Lord.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

using heroattr::kRed;
using heroattr::MainCityLevel;
using heroattr::ModeChild;

namespace {

// The same key schedules and unschedules the tick, which lets StartCountdown replace a running
// countdown.
constexpr std::string_view kCountdown = "training countdown";
constexpr float kCountdownSeconds = 1.0f;
constexpr engine::Color kRestingColour{15, 107, 80};
// Below this level of the main castle, ShowTrainingScene shows the closed notice in place of the
// experience lines.
constexpr int kTrainingCityLevel = 5;
// At this number ShowQueues can hide the buy button and OnBuyQueue refuses.
constexpr int kMostTrainingQueues = 7;
/// Silver for the two first modes and gold for the two last.
constexpr int kModeSilver[] = {4000, 10000};
constexpr int kModeGold[] = {5, 20};
// Two silver entries put the first gold mode two after First; it is also the base for indexes into
// kModeGold.
constexpr int kFirstGoldMode = TrainingMode::First + static_cast<int>(std::size(kModeSilver));

/// The last mode keeps its experience lines one level deeper.
ControlPath ModeExpChild(int mode, int child)
{
    if (mode == TrainingMode::Last)
        return {CHeroAttrWnd::kTrainingPage, CHeroAttrWnd::kModes, mode, CHeroAttrWnd::kModeLastInner, child};
    return ModeChild(mode, child);
}

/// The terms are the server's: a sum beyond the range of an int shows as the nearest end of it.
int TrainingExp(int64_t steps, int32_t expPerStep)
{
    // The product is taken in double because it could overflow 64 bits. The clamp comes before the
    // cast, since casting a double outside the range of int is undefined.
    const double exp = static_cast<double>(steps) * expPerStep;
    return static_cast<int>(
        std::clamp(exp, double{std::numeric_limits<int>::min()}, double{std::numeric_limits<int>::max()}));
}

} // namespace

// Experience of a whole training: 8 hours in steps of 60 seconds are 480 steps, which at 10 each
// give 4800. A step shorter than one second gives 0 and avoids a division by zero.
int TotalTrainingExp(const STrainingTerms& terms)
{
    if (terms.secondsPerStep < 1)
        return 0;
    return TrainingExp(int64_t{terms.hours} * 3600 / terms.secondsPerStep, terms.expPerStep);
}

// Counts the step under way as still to come: with steps of 60 seconds, 125 seconds left are 2 + 1
// = 3 steps.
int TrainingExpLeft(const STrainingTerms& terms, int secondsLeft)
{
    if (terms.secondsPerStep < 1)
        return 0;
    return TrainingExp(int64_t{secondsLeft} / terms.secondsPerStep + 1, terms.expPerStep);
}

// Refreshes the data alone; ShowTrainingScene has to follow for the page to show it.
void CHeroAttrWnd::CopyTrainingScene()
{
    g_GlobalClient.GetAllTrainingScene(&m_scene);
}

// Counts over the window's hero slots, skipping empty slots and heroes that can no longer be
// found.
int CHeroAttrWnd::HeroesInTraining() const
{
    int training = 0;
    for (const HeroSlot& slot : m_heroes)
        if (const IHero* hero = slot.heroId > 0 ? FindHero(slot.heroId) : nullptr)
            training += PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1 ? 1 : 0;
    return training;
}

// With false the buy button is left as it stands; with true it is shown below the limit and hidden
// at it.
void CHeroAttrWnd::ShowQueues(bool hideFullBuyButton)
{
    const int queues = LordProp(en_Creature_PropID_TrainQueueNum);
    SetText({kTrainingPage, kQueues}, Format("%d/%d", HeroesInTraining(), queues));
    if (hideFullBuyButton)
        SetVisible({kTrainingPage, kBuyQueue}, queues < kMostTrainingQueues);
}

void CHeroAttrWnd::OpenTraining()
{
    const IHero* hero = SelectedHero();
    if (!hero)
        return;
    // SetTrainingState ignores a state it already has, so the state is made unknown first to force
    // a full redraw.
    m_trainingState = kUnknown;
    ShowPage(kTrainingPage);
    ShowQueues(true);
    stopAllActions();
    // A resting hero can be drawn at once. For one in training the mode and the time left must
    // come from the server, and OnTrainingInfo draws them.
    if (PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1)
        SendCommand(Command::WatchTraining, int32_t{hero->GetHeroDBID()});
    else
        SetTrainingState(kResting);
}

// Does nothing while no mode is chosen or when the state is unchanged. Otherwise it sets the
// buttons, times and bonus of all modes.
void CHeroAttrWnd::SetTrainingState(int state)
{
    if (m_mode == TrainingMode::None || state == m_trainingState)
        return;
    m_trainingState = state;
    // None matches no mode of the loop, so a resting hero leaves every mode inactive.
    const int active = state == kTraining ? m_mode : TrainingMode::None;
    for (int mode = TrainingMode::First; mode <= TrainingMode::Last; ++mode) {
        const bool isActive = mode == active;
        SetText(ModeChild(mode, kModeButton), isActive ? "终止"_gbk : "训练"_gbk);
        SetVisible(ModeChild(mode, kModeTime), isActive);
        // Not every mode need have this control, so it is looked for before it is used.
        if (TryFind(ModeChild(mode, kModeIdle)))
            SetVisible(ModeChild(mode, kModeIdle), !isActive);
        // At rest every mode can be started; during training just the running one stays enabled,
        // as the button that stops it.
        SetButtonOn(ModeChild(mode, kModeButton), state == kResting || isActive);
    }
    const int bonus = std::max(LordProp(en_Creature_PropID_TrainExpBonus), 0);
    SetText(ModeExpChild(TrainingMode::Last, kModeBonus), Format("经验加成%d%%"_gbk, bonus));
    const bool lastOpen = LordHasVipTraits(TrainingVip::LastMode);
    SetVisible(ModeChild(TrainingMode::Last, kModeLastInner), lastOpen);
    SetVisible(ModeChild(TrainingMode::Last, kModeLastLocked), !lastOpen);
    // Must follow the loop, which may have enabled the last mode's button before its VIP lock is
    // considered.
    if (!lastOpen)
        SetButtonOn(ModeChild(TrainingMode::Last, kModeButton), false);
}

// Writes the experience of a full training for each mode, replacing any remaining experience that
// the countdown wrote there.
void CHeroAttrWnd::ShowTrainingScene()
{
    const bool open = MainCityLevel() >= kTrainingCityLevel;
    for (int mode = TrainingMode::First; mode <= TrainingMode::Last; ++mode) {
        const STrainingTerms& terms = m_scene.modes[mode - TrainingMode::First];
        SetVisible(ModeExpChild(mode, kModeExp), open);
        SetVisible(ModeExpChild(mode, kModeExpCaption), open);
        SetVisible(ModeExpChild(mode, kModeClosed), !open);
        if (!open)
            continue;
        if (mode != TrainingMode::Last)
            SetText(ModeExpChild(mode, kModeExpCaption), "经验："_gbk);
        SetText(ModeExpChild(mode, kModeExp), Format("%d", TotalTrainingExp(terms)));
        const auto* caption = TryFind<XLabel>(ModeExpChild(mode, kModeExpCaption));
        // The value sits right behind its caption, whose width depends on its text, so it is
        // placed after the caption is set.
        if (auto* value = TryFind<XLabel>(ModeExpChild(mode, kModeExp)); caption && value)
            value->setPosition({caption->position().x + caption->GetContentSize().width, value->position().y});
    }
}

// The old schedule goes first, so that two countdowns never run together. One tick runs at once to
// fill the labels without a second's wait, and it already takes a second off: 90 seconds show as
// 89.
void CHeroAttrWnd::StartCountdown()
{
    unschedule(kCountdown);
    m_secondsLeft = m_trainingState == kResting ? 0 : m_trainingInfo.secondsLeft;
    TickCountdown();
    schedule(kCountdown, kCountdownSeconds, [this](float) { TickCountdown(); });
}

void CHeroAttrWnd::TickCountdown()
{
    // Holds the value before the decrement: 3 becomes 2 and is shown, while 1 or less ends the
    // countdown at 0 without writing a text.
    const int before = m_secondsLeft--;
    if (before <= 1) {
        m_secondsLeft = 0;
        unschedule(kCountdown);
        return;
    }
    // Guards the index into m_scene.modes below as well as the control paths.
    if (m_mode < TrainingMode::First || m_mode > TrainingMode::Last)
        return;
    SetText(ModeChild(m_mode, kModeTime),
            g_GlobalClient.GetTimeFormatStr(m_secondsLeft, ClockFormat::HoursFromSeconds));
    if (m_trainingState == kResting)
        return;
    const STrainingTerms& terms = m_scene.modes[m_mode - TrainingMode::First];
    SetText(ModeExpChild(m_mode, kModeExpCaption), "剩余经验："_gbk);
    SetText(ModeExpChild(m_mode, kModeExp), Format("%d", TrainingExpLeft(terms, m_secondsLeft)));
    const auto* caption = TryFind<XLabel>(ModeExpChild(m_mode, kModeExpCaption));
    if (auto* value = TryFind<XLabel>(ModeExpChild(m_mode, kModeExp)); caption && value)
        value->setPosition({caption->position().x + caption->GetContentSize().width, value->position().y});
}

// The same button starts and stops: while the page shows a training, a press on it asks to stop,
// whatever mode is passed. Otherwise it runs through the queue and price checks for the new mode.
void CHeroAttrWnd::OnModeButton(int mode)
{
    const IHero* hero = SelectedHero();
    if (m_trainingState == kTraining) {
        if (hero && PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1)
            SendCommand(Command::StopTraining, int32_t{hero->GetHeroDBID()});
        return;
    }
    // Remembered before the checks, so the choice stands even if the start is refused;
    // SetTrainingState needs a mode to draw anything.
    m_mode = mode;
    if (!hero || PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1)
        return;
    if (HeroesInTraining() >= LordProp(en_Creature_PropID_TrainQueueNum))
        return ShowFloatMsg(FloatMsgId::TrainingQueuesFull);
    if (mode == TrainingMode::None)
        return;
    const int heroId = hero->GetHeroDBID();
    // The comparison with kFirstGoldMode comes first and keeps the index within the silver table.
    if (mode < kFirstGoldMode && LordProp(en_Creature_PropID_HoldSilver) < kModeSilver[mode - TrainingMode::First])
        return ShowFloatMsg(FloatMsgId::NotEnoughSilver);
    if (mode >= kFirstGoldMode) {
        if (LordProp(en_Creature_PropID_HoldGold) < kModeGold[mode - kFirstGoldMode])
            return ShowFloatMsg(FloatMsgId::NotEnoughGold);
        // Gold is spent through a prompt, which is handed the mode and the hero; silver modes are
        // sent directly.
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->StartTraining(mode, heroId);
        return;
    }
    SendCommand(Command::StartTraining, SHeroChoice{heroId, mode});
}

void CHeroAttrWnd::OnBuyQueue()
{
    const int queues = LordProp(en_Creature_PropID_TrainQueueNum);
    if (queues >= kMostTrainingQueues)
        return ShowFloatMsg(FloatMsgId::TrainingQueuesFull);
    // Below the fixed limit of seven the lord has a limit of his own. With 4 queues and a limit of
    // 4 the VIP prompt opens; with a limit of 5 the request goes out.
    if (queues >= LordProp(en_Creature_PropID_TrainQueueNumMax)) {
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->PromptBuyVip();
        return;
    }
    SendRequest(Request::AskReport, static_cast<int>(ReportMsg::BuyTrainTuFeiQueue));
}

// Follows a change of the selected hero's training flag. A start needs the server's details first,
// so just the state label changes here.
void CHeroAttrWnd::OnTrainingFlag()
{
    const IHero* hero = SelectedHero();
    if (!hero)
        return;
    if (PropOf(hero, en_Creature_PropID_TrainingFlag) >= 1) {
        SendCommand(Command::WatchTraining, int32_t{hero->GetHeroDBID()});
        SetText(kTrainingState, "训练中"_gbk, kRed);
        return;
    }
    // The state is set before StartCountdown, which reads it and then counts from 0; that drops
    // the old countdown.
    SetTrainingState(kResting);
    m_trainingInfo.secondsLeft = 0;
    StartCountdown();
    ShowQueues(false);
    // Puts the full experience of each mode back over the remaining experience.
    ShowTrainingScene();
    SetText(kTrainingState, "休息中"_gbk, kRestingColour);
}

void CHeroAttrWnd::OnTrainingInfo(Bytes payload)
{
    const auto info = Decode<SHeroTrainingInfo>(payload);
    // Answers for a hero no longer selected are dropped, and the mode is checked because it
    // indexes m_scene.modes.
    if (!info || info->heroId != GetSelectedHeroId() || info->mode < TrainingMode::First
        || info->mode > TrainingMode::Last)
        return;
    // Terms and mode are stored first: SetTrainingState marks m_mode as the active one, and
    // StartCountdown reads the seconds left.
    m_trainingInfo = *info;
    m_mode = info->mode;
    SetTrainingState(kTraining);
    StartCountdown();
    ShowExp();
}
