// What the hero window asks for: the active skill, dismissal, the training ground's four modes and fostering.
// Training earns experience step by step while the server's clock runs; a foster result waits until the
// player keeps or discards it.

#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Training.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Buildings.h"
#include "server/lord/Heroes.h"
#include "server/lord/Training.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>

namespace server {
namespace {

using std::chrono::seconds;

// Levels a hero and the main castle must reach. The refusals in Foster and StartTraining spell out
// 15, 5 and 15 in their texts, so a change of any of these level limits needs the text changed as
// well.
constexpr int kFosterLevel = 15;
constexpr int kFosterMerit = 500;
constexpr int kTrainingCityLevel = 5;
constexpr int kFosterCityLevel = 15;

// The price and the range of one foster kind. Both ends of the range can be drawn, so lowest must
// not exceed highest, or Draw would take a remainder by zero or by a wrapped number.
struct FosterTerms {
    int merit;
    int gold;
    uint32_t vipTrait; ///< 0: open to all
    int lowest;        ///< the least that one attribute may change by
    int highest;
};

/// By foster kind, from 1.
constexpr FosterTerms kFoster[FosterKind::Count] = {
    {kFosterMerit, 0, 0, -3, 5},
    {0, 2, 0, -2, 7},
    {0, 20, TrainingVip::WhiteGoldFoster, -1, 9},
    {0, 100, TrainingVip::SupremeFoster, 0, 10},
};

// One running training. It exists beside the hero's TrainingFlag: StartTraining sets both and
// EndTraining clears both, so neither should be changed alone.
struct Training {
    int32_t mode;
    Time end;
    // When the next experience falls due; RunTraining moves it on by one step for each step paid
    // out.
    Time nextStep;
    int32_t expGained;
};

/// What the training ground and the foster hall remember of a lord, by hero id.
struct HeroCare {
    std::map<int, Training> training;
    // Results already paid for but neither kept nor discarded, at most one for each hero; while
    // one waits, Foster refuses another.
    std::map<int, SCultrueResult> pending;
    uint32_t draws = 0; ///< the foster results drawn so far; each result follows from it alone
};

bool IsTraining(const Hero& hero)
{
    return HeroProp(hero, en_Creature_PropID_TrainingFlag) >= 1;
}

// Counts by the flag on the hero, not by the records in HeroCare, and StartTraining holds the sum
// against the lord's queue limit.
int HeroesInTraining(const Lord& lord)
{
    return static_cast<int>(
        std::ranges::count_if(lord.heroes, [](const Hero& hero) { return hero.IsInService() && IsTraining(hero); }));
}

/// Of the lord's heroes in service.
Hero* ServingHero(Session& session, int heroId)
{
    Hero* hero = FindHero(session.GetLord(), heroId);
    if (!hero || !hero->IsInService()) {
        session.Refuse("没有这名武将"_gbk);
        return nullptr;
    }
    return hero;
}

// Whole seconds, cut toward zero. The value turns negative once the end is past, which is why
// TellTraining raises it to 0 before sending.
int32_t SecondsLeft(const Lord& lord, const Training& training)
{
    return static_cast<int32_t>(std::chrono::duration_cast<seconds>(training.end - lord.Now()).count());
}

// Sends nothing when the hero has no record, so a new training must be stored before this is
// called.
void TellTraining(Lord& lord, const Hero& hero)
{
    const auto found = lord.State<HeroCare>().training.find(hero.DbId());
    if (found == lord.State<HeroCare>().training.end())
        return;
    const Training& training = found->second;
    const STrainingTerms& terms = TermsOf(training.mode);
    SHeroTrainingInfo info{};
    info.heroId = hero.DbId();
    info.mode = training.mode;
    info.secondsLeft = std::max(SecondsLeft(lord, training), 0);
    info.expGained = training.expGained;
    info.expPerStep = terms.expPerStep;
    info.secondsPerStep = terms.secondsPerStep;
    lord.ActOn(hero.uid, Action::HeroTrainingInfo, info);
}

// Destroys the hero's Training record: a reference or iterator to it is dead afterwards. Without a
// record the erase does nothing and the flag is still cleared.
void EndTraining(Lord& lord, Hero& hero)
{
    lord.State<HeroCare>().training.erase(hero.DbId());
    SetHeroProp(lord, hero, en_Creature_PropID_TrainingFlag, 0);
}

// The lord's bonus counts in the last mode only, and a negative bonus counts as 0. The division
// drops fractions: 33 experience with a bonus of 10 gives 33 + 330 / 100 = 36.
int StepExp(const Lord& lord, int32_t mode)
{
    const int exp = TermsOf(mode).expPerStep;
    if (mode != TrainingMode::Last)
        return exp;
    return exp + exp * std::max(lord.Prop(en_Creature_PropID_TrainExpBonus), 0) / 100;
}

/// Gives each training hero the steps that have passed, and ends the trainings whose time is up.
void RunTraining(Session& session)
{
    Lord& lord = session.GetLord();
    auto& training = lord.State<HeroCare>().training;
    for (auto entry = training.begin(); entry != training.end();) {
        Hero* hero = FindHero(lord, entry->first);
        Training& running = entry->second;
        // Moved on before the work, because EndTraining below erases the current record; erasing
        // from a map leaves iterators to the other records valid.
        ++entry;
        if (!hero)
            continue;
        const seconds step{TermsOf(running.mode).secondsPerStep};
        // Catches up on every step since the last tick. With steps of 60 seconds and a tick 150
        // seconds after the start, the steps at 60 and 120 are paid and nextStep rests at 180. A
        // step that falls exactly on the end still counts, later ones do not. The step must be
        // longer than zero, or the loop would not finish.
        for (; running.nextStep <= std::min(lord.Now(), running.end); running.nextStep += step) {
            running.expGained += StepExp(lord, running.mode);
            GiveExp(lord, *hero, StepExp(lord, running.mode));
        }
        // Comes after the loop, so that a training whose end passed between two ticks gets its
        // last steps first; running must not be used after this.
        if (lord.Now() >= running.end)
            EndTraining(lord, *hero);
    }
}

void StartTraining(Session& session, SHeroChoice choice)
{
    Lord& lord = session.GetLord();
    Hero* hero = ServingHero(session, choice.heroId);
    if (!hero)
        return;
    if (choice.choice < TrainingMode::First || choice.choice > TrainingMode::Last)
        return session.Refuse("没有这种训练"_gbk);
    if (BuildingLevel(lord, en_BuildingID_MainCastle) < kTrainingCityLevel)
        return session.Refuse("主城等级5级开放训练"_gbk);
    if (IsTraining(*hero))
        return session.Refuse("该武将正在训练"_gbk);
    if (HeroesInTraining(lord) >= lord.Prop(en_Creature_PropID_TrainQueueNum))
        return session.Refuse("训练队列已满"_gbk);
    if (choice.choice == TrainingMode::Last && (lord.vipTraits & TrainingVip::LastMode) == 0)
        return session.Refuse("VIP等级不足"_gbk);
    const STrainingTerms& terms = TermsOf(choice.choice);
    // Both prices are checked before either is taken, so a lord short of gold does not lose the
    // silver.
    if (!lord.CanPay(en_Creature_PropID_HoldSilver, terms.silver)
        || !lord.CanPay(en_Creature_PropID_HoldGold, terms.gold))
        return;
    lord.AddProp(en_Creature_PropID_HoldSilver, -terms.silver);
    lord.AddProp(en_Creature_PropID_HoldGold, -terms.gold);

    const Time now = lord.Now();
    // The first experience comes after one full step, not at once.
    lord.State<HeroCare>().training[hero->DbId()] = {choice.choice, now + seconds(terms.hours * 3600),
                                                     now + seconds(terms.secondsPerStep), 0};
    SetHeroProp(lord, *hero, en_Creature_PropID_TrainingFlag, 1);
    TellTraining(lord, *hero);
}

void StopTraining(Session& session, int32_t heroId)
{
    Hero* hero = ServingHero(session, heroId);
    if (hero && IsTraining(*hero))
        EndTraining(session.GetLord(), *hero);
}

void WatchTraining(Session& session, int32_t heroId)
{
    if (Hero* hero = ServingHero(session, heroId); hero && IsTraining(*hero))
        TellTraining(session.GetLord(), *hero);
}

// Answers even when nothing waits: kind 0, which is below the first foster kind, with no changes.
void TellFoster(Lord& lord, int heroId)
{
    const auto& pending = lord.State<HeroCare>().pending;
    const auto found = pending.find(heroId);
    lord.Act(Action::CultureResult, found != pending.end() ? found->second : SCultrueResult{heroId, 0, {}});
}

/// A change from the kind's range, drawn from the lord's count of draws so that a run can be repeated.
int Draw(HeroCare& care, const FosterTerms& terms)
{
    // The counter goes up first, so the first draw uses 1, and the product wraps at 32 bits. For
    // the ordinary kind, 9 values from -3 to 5, the first three draws of a lord give 3, -2 and 5.
    // The counter is shared by all the lord's heroes and kinds.
    const uint32_t mixed = (++care.draws * 2654435761u) >> 7;
    return terms.lowest + static_cast<int>(mixed % static_cast<uint32_t>(terms.highest - terms.lowest + 1));
}

void Foster(Session& session, SHeroChoice choice)
{
    Lord& lord = session.GetLord();
    Hero* hero = ServingHero(session, choice.heroId);
    if (!hero)
        return;
    if (choice.choice < FosterKind::Ordinary || choice.choice > FosterKind::Supreme)
        return session.Refuse("没有这种培养"_gbk);
    if (BuildingLevel(lord, en_BuildingID_MainCastle) < kFosterCityLevel)
        return session.Refuse("主城等级15级解锁培养"_gbk);
    if (hero->Level() < kFosterLevel)
        return session.Refuse("武将15级才能培养"_gbk);
    HeroCare& care = lord.State<HeroCare>();
    // Checked before payment, so that a waiting result is neither overwritten nor charged for
    // twice.
    if (care.pending.contains(hero->DbId()))
        return session.Refuse("请先保留或放弃上次培养的结果"_gbk);
    const FosterTerms& terms = kFoster[choice.choice - FosterKind::Ordinary];
    if (terms.vipTrait != 0 && (lord.vipTraits & terms.vipTrait) == 0)
        return session.Refuse("VIP等级不足"_gbk);
    // Each row of kFoster asks for merit or for gold, not both, so a failed payment leaves nothing
    // half paid. A row with both would need a check of both first, as in StartTraining.
    if (!lord.Pay(en_Creature_PropID_ArmyMerit, terms.merit) || !lord.Pay(en_Creature_PropID_HoldGold, terms.gold))
        return;

    SCultrueResult result{hero->DbId(), choice.choice, {}};
    for (size_t i = 0; i < std::size(result.changes); ++i)
        result.changes[i] = Draw(care, terms);
    care.pending[hero->DbId()] = result;
    TellFoster(lord, hero->DbId());
}

void KeepFoster(Session& session, int32_t heroId)
{
    Lord& lord = session.GetLord();
    Hero* hero = ServingHero(session, heroId);
    auto& pending = lord.State<HeroCare>().pending;
    const auto found = pending.find(heroId);
    // Nothing to keep still gets an answer, after the refusal from ServingHero if the hero is the
    // one missing.
    if (!hero || found == pending.end())
        return TellFoster(lord, heroId);
    constexpr std::array kGrowths = {en_Creature_PropID_Strength_Grow, en_Creature_PropID_Intellect_Grow,
                                     en_Creature_PropID_LeaderAbility_Grow};
    // The cap on each growth rises with the hero's level: at level 15 it is 35, so a growth of 33
    // with a change of 5 stops at 35, while 1 with a change of -3 stops at 0.
    const int most = hero->Level() + 20;
    for (size_t i = 0; i < kGrowths.size(); ++i) {
        const int grown = std::clamp(HeroProp(*hero, kGrowths[i]) + found->second.changes[i], 0, most);
        SetHeroProp(lord, *hero, kGrowths[i], grown);
    }
    // Erased only now, since the loop reads the changes through found.
    pending.erase(found);
    RefreshHero(lord, *hero);
    TellFoster(lord, heroId);
}

// Returns none of the price. Discarding when nothing waits is harmless and gets the same empty
// answer.
void DiscardFoster(Session& session, int32_t heroId)
{
    session.GetLord().State<HeroCare>().pending.erase(heroId);
    TellFoster(session.GetLord(), heroId);
}

void SetActiveSkill(Session& session, SActiveSkillChoice choice)
{
    Lord& lord = session.GetLord();
    Hero* hero = FindHeroByUid(lord, choice.hero);
    if (!hero)
        return session.Refuse("没有这名武将"_gbk);
    // The record is packed: its places are read by value.
    bool holds = false;
    // A choice of 0 or less matches no place, even one that holds 0.
    for (int place = 0; place < SSkillContext::kPlaces; ++place)
        holds = holds || (choice.skill > 0 && hero->skills.held[place] == choice.skill);
    if (!holds)
        return session.Refuse("武将没有这个技能"_gbk);
    hero->skills.inUse = static_cast<uint16_t>(choice.skill);
    SendSkills(lord, *hero);
}

void Dismiss(Session& session, Uid heroUid)
{
    Lord& lord = session.GetLord();
    Hero* hero = FindHeroByUid(lord, heroUid);
    if (!hero || !hero->IsInService())
        return session.Refuse("没有这名武将"_gbk);
    if (hero->IsOwnHero())
        return session.Refuse("主角不能解雇"_gbk);
    // A hero in training must be stopped first, since StopTraining and WatchTraining reach only
    // heroes in service.
    if (IsTraining(*hero))
        return session.Refuse("该武将正在训练"_gbk);
    SetHeroProp(lord, *hero, en_Creature_PropID_RecruitFlag, 0);
    session.Tell(ToGbk("已解雇") + std::string(hero->context.shown.name.View()));
}

} // namespace

void RegisterHeroCare(Registry& on)
{
    on.Tick(RunTraining);
    on.Command(Command::SetActiveSkill, SetActiveSkill);
    on.Command(Command::UnrecruitHero, Dismiss);
    on.Command(Command::WatchTraining, WatchTraining);
    on.Command(Command::StartTraining, StartTraining);
    on.Command(Command::StopTraining, StopTraining);
    on.Command(Command::Culture, Foster);
    // Only repeats the waiting result, or the empty answer; it draws and charges nothing.
    on.Command(Command::CultureResult, [](Session& session, int32_t heroId) { TellFoster(session.GetLord(), heroId); });
    on.Command(Command::CultureSureResult, KeepFoster);
    on.Command(Command::CultureGiveUpResult, DiscardFoster);
}

} // namespace server
