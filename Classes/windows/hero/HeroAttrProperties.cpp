// The hero window's property page: the hero's figure, name, title, level, experience and properties, and the skills
// that a hero of the lord's own may choose among.

#include "windows/hero/HeroAttrShared.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/HeroLook.h"

#include "ISkillPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "world/Lord.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

using heroattr::CellOf;
using heroattr::ClearCell;
using heroattr::IsOwnHero;

namespace {

/// What a skill's row of the introductions tells, in GBK; a part that the row lacks is left out.
struct SSkillIntro {
    // The number by which ShowSkills fetches the sprite. Text that is not a number yields 0 from
    // atoi, which still counts as present.
    std::optional<int> icon;
    std::optional<std::string> name;
    std::optional<std::string> text;
};

// A null row gives an intro with every part empty, so the result of a failed lookup can be passed
// straight in.
SSkillIntro ReadSkillIntro(const TiXmlElement* row)
{
    SSkillIntro intro;
    if (!row)
        return intro;
    if (const char* icon = row->Attribute("ico"))
        intro.icon = std::atoi(icon);
    if (const char* name = row->Attribute("skillname"))
        intro.name = ToGbk(name);
    if (const char* text = row->Attribute("text"))
        intro.text = ToGbk(text);
    return intro;
}

} // namespace

// Fills the page from two sources: VIP level and official title are read from the lord, the other
// values from the selected hero.
void CHeroAttrWnd::ShowProperties()
{
    const IHero* hero = SelectedHero();
    if (!hero)
        return;
    ShowSkills();

    const int vip = LordProp(en_Creature_PropID_VipLevel);
    const bool ownHero = IsOwnHero(hero);
    // The badge belongs to the lord's own hero and needs a VIP level of at least 1; otherwise it
    // is hidden and its old text stays unseen.
    SetVisible(kVip, ownHero && vip > 0);
    if (ownHero && vip > 0)
        SetText(kVip, Format("VIP%d", vip));

    if (XWindow* figure = Find({kFigure, kFigureHolder})) {
        const auto body = g_GlobalClient.GetHeroFullBodySprite(PropOf(hero, en_Creature_PropID_BodyFullPicID));
        figure->SetBackGroundBitmap(body);
        // The sprite can be null, in which case the background is set to null and there is nothing
        // to place.
        if (body)
            body->setPosition({0, 0});
    }

    SetText(kName, hero->GetName(), HeroNameColor(*hero));
    // The lord's own hero cannot be dismissed, so the tab is hidden for it; OnPageTab holds the
    // same rule for when that page is reopened by code.
    if (auto* tabs = Find<XTapMenu>(kPageTabs))
        if (XWindow* dismiss = tabs->childByTag<XWindow>(kDismissTab))
            dismiss->setVisible(!ownHero);

    const int titleId = LordProp(en_Creature_PropID_OfficialTitleID);
    // A title id below 1 means no title and shows the word for none.
    SetText(kTitle, titleId >= 1 ? OfficialTitleText(titleId) : std::string("无"_gbk));

    ShowExp();
    SetText(kBattleValue, Format("%d", PropOf(hero, en_Creature_PropID_BattleValue)));
    SetText(kLevel, Format("%d", PropOf(hero, en_Creature_PropID_Level)));
    ShowTrainingState(*this, kTrainingState, *hero);
    SetText(kOccupation, OccupationText(PropOf(hero, en_Creature_PropID_OccupationID)));
    if (auto* page = Find<XPanel>(kPropertyPage))
        ShowHeroProperties(*page, *hero);
}

// Kept apart from ShowProperties so that experience and training notices can refresh the bar
// without redrawing the page.
void CHeroAttrWnd::ShowExp()
{
    const IHero* hero = SelectedHero();
    auto* bar = Find<XProgressbar>(kExp);
    if (!hero || !bar)
        return;
    bar->SetMaxValue(static_cast<float>(PropOf(hero, en_Creature_PropID_ExpMax)));
    bar->SetCurValue(static_cast<float>(PropOf(hero, en_Creature_PropID_Exp)));
}

// Clears the grid and fills it for the selected hero. It also records in m_skills which skill each
// cell holds, the table that OnSkillCell later reads.
void CHeroAttrWnd::ShowSkills()
{
    auto* grid = Find<XViewBoxs>({kPropertyPage, kSkills});
    const IHero* hero = SelectedHero();
    if (!grid)
        return;
    // 0 stands for a cell without a skill; DescribeSkill shows empty texts for it.
    m_skills.fill(0);
    grid->shut();
    for (const auto& cell : grid->GetViewBoxsArray()) {
        ClearCell(*cell);
        cell->SetWndTraits(WndTraits::Enabled, false);
        cell->setVisible(false);
        // For a hero that is not the lord's own, the first cell's mark is hidden further down, so
        // it must be shown again here or it would stay hidden for the next hero.
        if (engine::Sprite* mark = cell->GetSelectedPic())
            mark->setVisible(true);
    }
    const auto* skills = PartOf<ISkillPart>(hero);
    if (!hero || !skills)
        return;

    const bool ownHero = IsOwnHero(hero);
    const int using_ = skills->GetUsingSkillID();
    // Capped at the number of cells, which keeps every index into m_skills within the array.
    const int count = std::min(skills->GetActiveSkillNum(), kSkillCells);
    for (int i = 0; i < kSkillCells; ++i) {
        XViewbox* cell = CellOf(grid, i);
        if (!cell)
            continue;
        // The lord's own hero shows every cell, empty ones too; any other hero shows just the
        // first.
        cell->setVisible(ownHero || i == 0);
        if (i >= count)
            continue;
        const int id = skills->GetActiveSkillID(i);
        const SSkillIntro intro = ReadSkillIntro(FindSkillIntro(m_introduce, id));
        // A skill whose row lacks a part leaves its cell empty and disabled, with 0 in m_skills.
        if (!intro.icon || !intro.name || !intro.text)
            continue;
        auto picture = g_GlobalClient.GetSprite(*intro.icon);
        if (!picture)
            continue;
        // Stored only once the picture is found, so an empty cell never stands for a skill.
        m_skills[static_cast<size_t>(i)] = id;
        cell->SetContextPic(picture);
        cell->SetWndTraits(WndTraits::Enabled, ownHero);
        if (ownHero && id == using_)
            grid->SetSelected(cell);
    }
    // Another hero's skill is shown without a choice: the first cell is selected so that the name
    // is placed over it, but its mark is hidden.
    if (!ownHero) {
        if (XViewbox* first = CellOf(grid, 0)) {
            grid->SetSelected(first);
            if (engine::Sprite* mark = first->GetSelectedPic())
                mark->setVisible(false);
        }
    }
    const XViewbox* selected = grid->GetSelected();
    // With no cell selected the index is -1: the texts are still written and the label keeps its
    // place.
    DescribeSkill(selected ? selected->tag() : -1, skills->GetUsingSkillID());
}

void CHeroAttrWnd::DescribeSkill(int cell, int id)
{
    const SSkillIntro intro = ReadSkillIntro(id >= 1 ? FindSkillIntro(m_introduce, id) : nullptr);
    SetText({kPropertyPage, kSkillName}, intro.name.value_or(std::string()));
    SetText({kPropertyPage, kSkillText}, intro.text.value_or(std::string()));

    auto* grid = Find<XViewBoxs>({kPropertyPage, kSkills});
    XWindow* label = Find({kPropertyPage, kSkillName});
    if (!grid || !label || cell < 0)
        return;
    const SGridGeometry& geometry = grid->GetGeometry();
    // Centres on the chosen cell, taking the cells to lie in one row. With cells 80 wide and gaps
    // of 10, cell 2 gives 2 * 90 + 40 + 5, so 225 to the right of the grid's origin.
    const float x = grid->position().x + static_cast<float>(cell) * (geometry.cell.width + geometry.interval.width)
                    + geometry.cell.width / 2 + 5;
    label->setPosition({x, grid->position().y - 15});
}

// Describes the touched skill in any case, and asks the server to switch only when the hero holds
// it and is not using it already. Nothing is switched locally; a SkillInfo response redraws the
// cells.
void CHeroAttrWnd::OnSkillCell(int cell)
{
    IHero* hero = SelectedHero();
    if (cell >= 0 && cell < kSkillCells)
        DescribeSkill(cell, m_skills[static_cast<size_t>(cell)]);
    const auto* skills = PartOf<ISkillPart>(hero);
    if (cell < 0 || cell >= kSkillCells || !skills)
        return;
    const int id = m_skills[static_cast<size_t>(cell)];
    if (skills->IsHoldSkill(id) && id != skills->GetUsingSkillID())
        SendCommand(Command::SetActiveSkill, SActiveSkillChoice{hero->GetUID(), id});
}
