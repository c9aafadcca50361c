#pragma once

#include "core/XmlParser.h"
#include "protocol/Tavern.h"
#include "ui/XMainWnd.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class IEvent;
class XTapMenuItem;

/// What a hero of the tavern is to the player.
namespace TavernHeroState {
enum : int { Resting = 0, InService = 1, NotOwned = 2 };
}

/// The tavern: the heroes on offer in three tabs, three cards to a page that slide sideways, and for the chosen hero
/// a panel of details with one button that recruits, recalls or dismisses it. It also shows the player's souls and
/// leads to the ghost draw, where souls are won.
class CWineHouseWnd : public XMainWnd {
public:
    enum Control {
        kClose = 1,
        kTabs = 2,
        kFirstHolder = 3,
        kSecondHolder = 4,
        kTable = 5,
        kGhostShop = 6,
        kLamp = 7,
        // Below the table panel.
        kBlueSouls = 1,
        kPurpleSouls = 2,
        kOrangeSouls = 3,
        kDetails = 4,
        kInService = 5,
        // Below the details.
        kName = 1,
        kOccupation = 2,
        kStrength = 3,
        kIntellect = 4,
        kLeadership = 5,
        kSkill = 6,
        kIntroduction = 7,
        kNeedTitle = 8,
        kNeedText = 9,
        kStarPlace = 10,
        kCombatType = 11,
        kStars = 12,
        kAction = 13,
        // Below a hero card, which is tagged with its index in the list of its kind.
        kShade = 1,
        kStateIcon = 2,
    };
    static constexpr int kCardsPerPage = 3;
    static constexpr int kKinds = 3;

    CWineHouseWnd();
    ~CWineHouseWnd() override;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    void update(float seconds) override;

    void OnSelectHeroType();
    void OnSelectHeroNode(XWindow* card);
    void OnEmploy();
    void OnUnRecruit();
    void OnGhostShop();
    void OnResponse(const IEvent& event);

    int Kind() const { return m_kind; }
    int Page() const { return m_pages[static_cast<size_t>(m_kind)]; }
    int PageCount() const;
    bool IsMoving() const { return m_moving; }
    /// The list index of the chosen card, if one is chosen.
    std::optional<int> SelectedIndex() const;
    /// The heroes of a kind, in the order the server listed them.
    const std::vector<SGropShopHero>& Heroes(int kind) const;
    /// The holder that shows the current page.
    XWindow* FrontHolder() const { return FindWindowByID(m_front); }
    /// What the hero with that id is to the player, from the heroes its lord owns.
    static int HeroState(int heroId);

private:
    /// Whether a slide ends in the usual way or leads on to the new kind's page.
    enum class Slide { Next = 1, Previous = 0, KindChange = -1 };

    /// Also starts the ghost draw's button shaking.
    bool BindControls();
    void OnHeroList(const std::vector<SGropShopHero>& records);
    void OnSynopsis(const SHeroSynopsis& synopsis);
    void RefreshTempPageWnd(int page);
    engine::Ref<XWindow> CreateHeroNode(const SGropShopHero& hero, int index);
    void SetStateIcon(XWindow& card, int heroId) const;
    void Move(Slide direction);
    void OnSlideEnd();
    void OnKindChangeArrived();
    void MoveHeroPage(Slide direction);
    void MoveTable(bool lower, bool markFinished = false);
    void RaiseDetailsWhenReady();
    void ForgetSelection();
    void ShowFrontShades(bool shown, XWindow* except = nullptr);
    void RefreshHeroInfo(const SHeroSynopsis& synopsis);
    void ShowLockedNeed(const SGropShopHero& hero);
    void SwitchActionOff();
    /// For a hero that the introductions do not know, of which only the name is shown.
    void ClearDetailsBelowName();
    void ShowPrice(const SHeroSynopsis& synopsis);
    void RefreshSouls();
    void RefreshInService();
    void RefreshAll();
    void AskSynopsis();
    const SGropShopHero* SelectedHero() const;
    XWindow* BackHolder() const { return FindWindowByID(BackId()); }
    int BackId() const { return m_front == kFirstHolder ? kSecondHolder : kFirstHolder; }
    void EnableHolders(bool enabled);

    std::map<int, std::vector<SGropShopHero>> m_heroes;
    int m_kind = TavernKind::First;
    std::array<int, kKinds + 1> m_pages{};
    int m_front = kFirstHolder;
    bool m_moving = false;
    bool m_moveDownFinished = false;
    bool m_synopsisArrived = false;
    engine::WeakRef<XWindow> m_selected;
    CXmlParser m_introduce;
    CXmlParser m_heroSources;
};
