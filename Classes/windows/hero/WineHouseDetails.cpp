// The tavern's table panel and the details of the chosen hero: its figure, its attributes and skills, its price in
// souls, and what a locked hero needs.

#include "windows/hero/WineHouseShared.h"
#include "windows/hero/WineHouseWnd.h"

#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XLabel.h"
#include "windows/hero/HeroLook.h"

using winehouse::kWhite;
using winehouse::TavernColor;
namespace SoulKind = winehouse::SoulKind;

namespace {

using engine::Color;
using engine::Point;

// The table panel goes down to make room while a hero's details are on their way.
constexpr float kTableSeconds = 0.3f;
constexpr Point kTableRaised{0, 0};
constexpr Point kTableLowered{0, -140};

using engine::colors::kRed;
constexpr Color kPriceTitle{38, 250, 48};
constexpr Color kGreenButtonText{20, 77, 4};
constexpr const char* kGreenButton = "common/btn_green_116.png";
constexpr const char* kBlackButton = "common/btn_black_116.png";

/// How a locked hero is obtained, by the "source" of its row in the tavern's table.
namespace HeroSource {
enum : int { Gate = 1, Level = 2, Draw = 3, Vip = 4, MysteryShop = 5, CheckIn = 6 };
}

/// The tavern names only the two occupations it knows, and leaves any other blank.
std::string OccupationWord(int occupation)
{
    return occupation == Occupation::Warrior || occupation == Occupation::Strategist ? OccupationText(occupation)
                                                                                     : std::string();
}

std::string CombatTypeText(const TiXmlElement* about)
{
    if (!about || !about->Attribute("type"))
        return {};
    // Type 0 is a real kind, so the fallback is -1, which ends in the blank default.
    switch (IntAttribute(about, "type", -1)) {
    case 0:
        return "(辅助型)"_gbk;
    case 1:
        return "(医疗型)"_gbk;
    case 2:
        return "(控制型)"_gbk;
    default:
        return {};
    }
}

} // namespace

// The table panel and the details

void CWineHouseWnd::MoveTable(bool lower, bool markFinished)
{
    XWindow* table = Find(kTable);
    if (!table)
        return;
    SetEnabled(kGhostShop, false);
    table->SetWndTraits(WndTraits::Enabled, false);
    // Stopping the running slide also drops its closing callback, so an interrupted slide can't
    // report itself finished. The new sequence brings its own callback, which enables the controls
    // again.
    table->stopAllActions();
    table->runAction(engine::sequence({
        engine::moveTo(kTableSeconds, lower ? kTableLowered : kTableRaised),
        engine::call([this, markFinished] {
            SetEnabled(kGhostShop, true);
            SetEnabled(kTable, true);
            if (markFinished) {
                m_moveDownFinished = true;
                RaiseDetailsWhenReady();
            }
        }),
    }));
}

// Meeting point of two events that can come in either order: the end of the downward slide and the
// arrival of the synopsis. Both call this, and whichever comes second raises the table with the
// details visible.
void CWineHouseWnd::RaiseDetailsWhenReady()
{
    if (!m_moveDownFinished || !m_synopsisArrived)
        return;
    // Both flags are used up before the table moves, so one selection raises the details once.
    m_moveDownFinished = false;
    m_synopsisArrived = false;
    MoveTable(false);
    SetVisible({kTable, kDetails}, true);
}

// With no selected card SelectedHero returns null, so a synopsis that arrives afterwards is
// dropped by OnSynopsis.
void CWineHouseWnd::ForgetSelection()
{
    m_selected = nullptr;
    m_moveDownFinished = false;
    m_synopsisArrived = false;
}

// A card's tag is its hero's index in the list of the current kind. With 5 heroes, tag 4 gives the
// last one, while tag 5 or a negative tag gives null; callers have to check for that.
const SGropShopHero* CWineHouseWnd::SelectedHero() const
{
    const XWindow* card = m_selected.get();
    const auto& heroes = Heroes(m_kind);
    if (!card || card->tag() < 0 || card->tag() >= std::ssize(heroes))
        return nullptr;
    return &heroes[static_cast<size_t>(card->tag())];
}

// Starts the exchange for a clicked card: asks for the hero's details, brings the card forward and
// lowers the table with the details hidden. OnSynopsis continues when the answer comes.
void CWineHouseWnd::OnSelectHeroNode(XWindow* card)
{
    m_selected = card;
    const SGropShopHero* hero = SelectedHero();
    if (!hero || !g_GlobalClient.GetInteractClient())
        return;
    SendRequest(Request::AskHeroDetails, hero->heroId);

    // The card goes one step above the page's last child: if that has z-order 5, the card gets 6.
    if (engine::Node* page = card->parent())
        page->reorderChild(card, page->children().empty() ? 0 : page->children().back()->zOrder() + 1);
    ShowFrontShades(true, card);
    // Flags left from an earlier selection would let the details rise before this hero's answer is
    // in.
    m_moveDownFinished = false;
    m_synopsisArrived = false;
    MoveTable(true, true);
    SetVisible({kTable, kDetails}, false);
}

void CWineHouseWnd::OnSynopsis(const SHeroSynopsis& synopsis)
{
    const SGropShopHero* hero = SelectedHero();
    // The player may have chosen another card since the request; only the answer for the current
    // hero counts.
    if (!hero || hero->heroId != synopsis.heroId)
        return;
    // The panel is filled before the arrival is noted, because noting it may show the details
    // immediately.
    RefreshHeroInfo(synopsis);
    m_synopsisArrived = true;
    RaiseDetailsWhenReady();
}

void CWineHouseWnd::RefreshHeroInfo(const SHeroSynopsis& synopsis)
{
    const SGropShopHero* hero = SelectedHero();
    if (!hero || hero->heroId != synopsis.heroId)
        return;
    const ControlPath name{kTable, kDetails, kName};
    SetText(name, synopsis.name.Text(), TavernColor(synopsis.quality));

    const TiXmlElement* about = m_introduce.GetNodeByProp("hero", synopsis.heroId);
    // Without an introduction only the name, already set above, is shown. OnSynopsis still counts
    // the answer as arrived, so the table comes back up.
    if (!about || !about->Attribute("text"))
        return ClearDetailsBelowName();
    SetText({kTable, kDetails, kIntroduction}, GbkAttribute(about, "text"));

    SetText({kTable, kDetails, kOccupation}, OccupationWord(synopsis.occupation));
    SetText({kTable, kDetails, kCombatType}, CombatTypeText(about));
    const auto* occupation = Find<XLabel>({kTable, kDetails, kOccupation});
    // The combat type follows directly after the occupation, so the width is read only once the
    // new text is set. An occupation at x 100 that is 40 wide puts it at x 140.
    if (auto* combatType = Find<XLabel>({kTable, kDetails, kCombatType}); occupation && combatType)
        combatType->setPosition(
            {occupation->position().x + occupation->GetContentSize().width, combatType->position().y});

    SetNumber({kTable, kDetails, kStrength}, synopsis.strength);
    SetNumber({kTable, kDetails, kIntellect}, synopsis.intellect);
    SetNumber({kTable, kDetails, kLeadership}, synopsis.leadership);
    const TiXmlElement* skill = FindSkillIntro(m_introduce, IntAttribute(about, "skillid"));
    SetText({kTable, kDetails, kSkill},
            skill ? GbkAttribute(skill, "skillname") + "--" + GbkAttribute(skill, "text") : std::string());

    const auto* place = Find<XLabel>({kTable, kDetails, kStarPlace});
    if (auto* stars = Find<XGrade>({kTable, kDetails, kStars}); stars && place) {
        // The synopsis carries tenths of a star: 35 becomes 3.5. The cast comes before the
        // division, as integer division would lose the half.
        stars->SetGrade(static_cast<float>(synopsis.starsTimesTen) / 10);
        stars->setAnchor({0, 0.5f});
        // Anchored at half its height, the grade is centred half a label height below the
        // placeholder's y: with y 200 and height 20 it sits at 190.
        stars->setPosition({stars->position().x, place->position().y - place->GetContentSize().height / 2});
    }

    const ControlPath action{kTable, kDetails, kAction};
    auto* button = Find<XButton>(action);
    if (!button)
        return;
    if (!hero->unlocked)
        return ShowLockedNeed(*hero);

    // The previous hero may have left the button black and switched off through SwitchActionOff,
    // so look, state and font colour are all restored here.
    button->InitButtonView(kGreenButton, kGreenButton, kGreenButton);
    SetButtonOn(action, true);
    button->SetFontColor(kGreenButtonText);
    // The hero's state decides caption and click handler together. Resting heroes and those not
    // yet recruited share OnEmploy, but only the latter show a price; the other states blank the
    // need texts a previous hero may have left.
    switch (HeroState(hero->heroId)) {
    case TavernHeroState::Resting:
        SetText(action, "召回"_gbk);
        BindClick(action, [this] { OnEmploy(); });
        SetText({kTable, kDetails, kNeedTitle}, "");
        SetText({kTable, kDetails, kNeedText}, "");
        break;
    case TavernHeroState::InService:
        SetText(action, "下野"_gbk);
        BindClick(action, [this] { OnUnRecruit(); });
        SetText({kTable, kDetails, kNeedTitle}, "");
        SetText({kTable, kDetails, kNeedText}, "");
        break;
    default:
        SetText({kTable, kDetails, kNeedTitle}, "购买需求："_gbk, kPriceTitle);
        ShowPrice(synopsis);
        SetText(action, "招募"_gbk);
        BindClick(action, [this] { OnEmploy(); });
        break;
    }
}

// Shows a single price, the highest kind of soul asked for, since each later test overwrites the
// earlier one. With 5 blue and 2 orange souls the text names 2 orange ones, in orange. If no kind
// is asked for, the text is empty.
void CWineHouseWnd::ShowPrice(const SHeroSynopsis& synopsis)
{
    std::string price;
    Color color = kWhite;
    if (synopsis.blueSouls >= 1) {
        price = Format("蓝魂%d"_gbk, synopsis.blueSouls);
        color = TavernColor(SoulKind::Blue);
    }
    if (synopsis.purpleSouls >= 1) {
        price = Format("紫魂%d"_gbk, synopsis.purpleSouls);
        color = TavernColor(SoulKind::Purple);
    }
    if (synopsis.orangeSouls > 0) {
        price = Format("橙魂%d"_gbk, synopsis.orangeSouls);
        color = TavernColor(SoulKind::Orange);
    }
    SetText({kTable, kDetails, kNeedText}, price, color);
}

void CWineHouseWnd::ShowLockedNeed(const SGropShopHero& hero)
{
    SetText({kTable, kDetails, kNeedTitle}, "解锁需求："_gbk, kRed);
    const TiXmlElement* row = m_heroSources.GetNodeByProp("heroid", hero.heroId);
    std::string need;
    // A source outside the known ones leaves the need blank under its title; the button is
    // switched off in every case.
    switch (IntAttribute(row, "source")) {
    case HeroSource::Gate:
        need = Format("通关【%s】可招募"_gbk, std::string(hero.name.Text()));
        break;
    case HeroSource::Level:
        need = Format("等级达到【%d级】可招募"_gbk, IntAttribute(row, "level"));
        break;
    case HeroSource::Draw:
        need = "通过抽奖获得"_gbk;
        break;
    case HeroSource::Vip:
        need = "通过vip奖励可获得"_gbk;
        break;
    case HeroSource::MysteryShop:
        need = "通过神秘商店可获得"_gbk;
        break;
    case HeroSource::CheckIn:
        need = "通过签到奖励可获得"_gbk;
        break;
    default:
        break;
    }
    SetText({kTable, kDetails, kNeedText}, need, kRed);
    SwitchActionOff();
}

// The click handler bound for an earlier hero isn't replaced here, so the button has to be
// switched off as well as repainted. RefreshHeroInfo switches it on again for an unlocked hero.
void CWineHouseWnd::SwitchActionOff()
{
    const ControlPath action{kTable, kDetails, kAction};
    if (auto* button = Find<XButton>(action))
        button->InitButtonView(kBlackButton, kBlackButton, kBlackButton);
    SetButtonOn(action, false);
    SetText(action, "招募"_gbk, kWhite);
}

void CWineHouseWnd::ClearDetailsBelowName()
{
    // What the previous hero left in the panel would pass for this one's, and its button would act for it.
    for (const int label :
         {kOccupation, kStrength, kIntellect, kLeadership, kSkill, kIntroduction, kNeedTitle, kNeedText, kCombatType})
        SetText({kTable, kDetails, label}, "");
    if (auto* stars = Find<XGrade>({kTable, kDetails, kStars}))
        stars->SetGrade(0);
    SwitchActionOff();
}
