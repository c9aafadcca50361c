#include "windows/hero/ScienceWnd.h"

#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "ISciencePart.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "wndevents/Feedback.h"
#include "wndevents/Science.h"
#include "world/Lord.h"

namespace {

constexpr SGridGeometry kPageGeometry{.columns = 7, .cell = {107, 138}, .interval = {8, 0}, .border = -16};
constexpr engine::Point kGridCorner{6, 5};
constexpr engine::Size kGridSize{797, 276};
constexpr engine::Point kCellLabel{53.5f, 25};
constexpr float kIconY = 85;
constexpr int kIconMargin = 10;

using engine::colors::kBlack;
using engine::colors::kWhite;
constexpr engine::Color kLacking{255, 0, 0};
constexpr engine::Color kMet{38, 250, 48};
constexpr engine::Color kMerit{255, 255, 0};

/// Tabs are tagged one above the type they show.
constexpr int kFormationTab = 3;
constexpr int kAttributeTab = 2;

/// The sciences that stand for the formations of the lord.
constexpr int kFirstFormationScience = 500;
constexpr int kLastFormationScience = 507;
constexpr int kFirstSharedEffect = 504;
constexpr int kSharedEffectDivisor = 48;
/// The levels of a formation at which it opens another cell for a hero.
constexpr int kHeroSlotLevels[] = {2, 5, 7, 10};
constexpr int kSecondSlotLevel = 2;
/// The two formations that have their second cell open from the start.
constexpr int kFishScale = 500;
constexpr int kArrowhead = 502;

const ISciencePart* Sciences()
{
    return LordPart<ISciencePart>();
}

const IScience* FindScience(int id)
{
    const ISciencePart* sciences = Sciences();
    return sciences && id ? sciences->GetScience(id) : nullptr;
}

void StyleLabel(XPanel& panel, const ControlPath& path, engine::Color color, bool outlined)
{
    auto* label = panel.TryFind<XLabel>(path);
    if (!label)
        return;
    label->SetFontColor(color);
    label->setStroke(outlined);
    if (outlined) {
        label->setStrokeSize(1);
        label->setStrokeColor(kBlack);
    }
}

/// A science's effect as its table says it is written.
std::string EffectText(const TiXmlElement* added, int64_t value)
{
    return IntAttribute(added, "valuetype") == 1 ? Format("%d%%", value) : Format("%d", value);
}

} // namespace

std::string HeroSlotText(int scienceId, int level)
{
    if (scienceId < kFirstFormationScience || scienceId > kLastFormationScience)
        return {};
    for (const int threshold : kHeroSlotLevels) {
        if (threshold == kSecondSlotLevel && (scienceId == kFishScale || scienceId == kArrowhead))
            continue;
        if (threshold > level)
            return Format("下个武将位将于%d级开启"_gbk, threshold);
    }
    return {};
}

int EffectPerLevel(int scienceId, int propertyValue)
{
    if (scienceId >= kFirstSharedEffect && scienceId <= kLastFormationScience)
        return propertyValue / kSharedEffectDivisor;
    return propertyValue;
}

CScienceWnd::~CScienceWnd()
{
    m_introduce.UnLoad();
    m_scienceUp.UnLoad();
    m_cells.clear();
}

bool CScienceWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition))
        return false;
    if (!m_introduce.LoadXmlFile("scp/introduce.xml") || !m_introduce.GetRootNode()
        || !m_scienceUp.LoadXmlFile("scp/scienceup.xml") || !m_scienceUp.GetRootNode())
        return false;
    if (!Listen(Response::ScienceInfo, en_Src_Type_ID_Science, [this](const IEvent& e) { OnScienceChanged(e); })
        || !BindClose(kClose) || !BindTabs(kTabs, [this](int tab) { OnTabChanged(tab); })
        || !BindClick(kUpgrade, [this] { OnUpgrade(); })
        || !BindClick(kPrevious, [this] { TurnPage(PageTurn::Previous); })
        || !BindClick(kNext, [this] { TurnPage(PageTurn::Next); })
        || !BindSwipe(kPages, [this](const SSwipe& swipe) { TurnPage(swipe.turn); }) || !Find(kDetails))
        return false;
    const auto* menu = Find<XTapMenu>(kTabs);
    OnTabChanged(menu && menu->GetHoldTap() ? menu->GetHoldTap()->tag() : 1);
    return true;
}

int CScienceWnd::OnEvent(unsigned event, const WndArg&)
{
    const int tab = event == ScienceEvent::ShowFormationSciences   ? kFormationTab
                    : event == ScienceEvent::ShowAttributeSciences ? kAttributeTab
                                                                   : 0;
    if (tab == 0)
        return 1;
    if (auto* menu = Find<XTapMenu>(kTabs)) {
        menu->SetHoldTapByTag(tab);
        menu->SetTapIsDone(true);
    }
    OnTabChanged(tab);
    return 1;
}

std::vector<int> CScienceWnd::CellSciences() const
{
    std::vector<int> ids;
    for (const SScienceContext& context : m_cells)
        ids.push_back(context.scienceId);
    return ids;
}

// The list

void CScienceWnd::OnTabChanged(int tab)
{
    m_type = tab - 1;
    BuildList();
}

void CScienceWnd::BuildList()
{
    m_page = 0;
    ClearDetails();
    m_selected = 0;
    m_cells.clear();
    const ISciencePart* sciences = Sciences();
    const int total = sciences ? sciences->GetScienceNum() : 0;
    int count = 0;
    for (int index = 0; index < total; ++index) {
        const IScience* science = sciences->GetScienceByIndex(index);
        if (science && (m_type == 0 || science->GetPropNum(ScienceProp::Type) == m_type))
            ++count;
    }
    // A type without sciences keeps no pages of another type behind.
    m_pageCount = (count + kCellsPerPage - 1) / kCellsPerPage;
    BuildPages();
    SetPageButtons();
    if (count == 0)
        return;

    int last = -1;
    int next = 0;
    for (int index = 0; index < total; ++index) {
        const IScience* science = sciences->GetScienceByIndex(index);
        if (!science)
            continue;
        if (m_type == 0) {
            if (index < std::ssize(m_cells) && FillCell(index, *science))
                last = index;
            continue;
        }
        if (science->GetPropNum(ScienceProp::Type) != m_type)
            continue;
        if (!FillCell(next, *science))
            return;
        last = next++;
    }
    for (int index = last + 1; index < std::ssize(m_cells); ++index)
        if (XViewbox* cell = m_cells[index].cell.get())
            cell->SetWndTraits(WndTraits::Enabled, false);
    SelectFirstOfPage();
}

void CScienceWnd::BuildPages()
{
    XWindow* holder = Find(kPages);
    if (!holder)
        return;
    holder->removeAllChildren();
    holder->SetActiveWindowEx(nullptr);
    const engine::Size size = holder->contentSize();
    for (int page = 0; page < m_pageCount; ++page) {
        auto container = XContainer::Create();
        container->setContentSize(size);
        container->setPosition({page * size.width, 0});
        container->SetWndTraits(WndTraits::Enabled, true);
        auto grid = XViewBoxs::Create();
        grid->SetGeometry(kPageGeometry);
        grid->setPosition(kGridCorner);
        grid->setContentSize(kGridSize);
        grid->SetWndTraits(WndTraits::Enabled, true);
        for (int tag = 0; tag < kCellsPerPage; ++tag) {
            auto cell = XViewbox::Create(grid.get());
            cell->setTag(tag);
            cell->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_107.png"));
            cell->SetSelectedPic(engine::Sprite::fromPicture("common/box_checked_115.png"));
            cell->SetInset(kPageGeometry.border);
            cell->SetWndTraits(WndTraits::Enabled, true);
            grid->addView(cell);
            if (engine::Sprite* mark = cell->GetSelectedPic())
                mark->setScale(1);
            cell->SetFontSize(22);
            cell->SetFontColor(kWhite);
            cell->SetFontStroke(true);
            cell->SetFontStrokeSize(1);
            cell->SetFontStrokeColor(kBlack);
            cell->SetFontAnchor({0.5f, 0.5f});
            cell->SetFontPos(kCellLabel);
            cell->InitLabel();
            m_cells.push_back({0, cell->GetLabel(), cell.get()});
        }
        grid->update();
        grid->ClickHandler = [this, page, grid = grid.get()](XWindow*) {
            if (const XViewbox* cell = grid->GetSelected())
                OnCell(page, cell->tag());
        };
        container->addChild(grid, 0, kPageGrid);
        holder->addChild(container, 0, page);
    }
}

bool CScienceWnd::FillCell(int index, const IScience& science)
{
    const int icon = science.GetPropNum(ScienceProp::Icon);
    auto picture = icon > 0 ? g_GlobalClient.GetSprite(icon) : nullptr;
    XViewbox* cell = index < std::ssize(m_cells) ? m_cells[index].cell.get() : nullptr;
    if (!picture || !cell)
        return false;
    const engine::Point spot{cell->contentSize().width / 2, kIconY};
    auto box = engine::Sprite::fromPicture("common/box_80.png");
    if (box) {
        box->setPosition(spot);
        cell->addChild(box);
    }
    const float boxWidth = box ? box->contentSize().width : cell->contentSize().width;
    if (picture->contentSize().width > 0)
        picture->setScale((boxWidth - kIconMargin) / picture->contentSize().width);
    picture->setPosition(spot);
    cell->addChild(picture);
    cell->SetString(science.GetName());
    m_cells[index].scienceId = science.GetPropNum(ScienceProp::Id);
    return true;
}

void CScienceWnd::SetPageButtons()
{
    const std::pair<int, bool> arrows[] = {{kNext, m_page + 1 < m_pageCount}, {kPrevious, m_page >= 1}};
    for (const auto& [control, on] : arrows) {
        auto* button = Find<XButton>(control);
        if (!button)
            continue;
        auto face = engine::Sprite::fromPicture(on ? "common/btn_38.png" : "common/btn_black_38.png");
        if (face && control == kNext)
            face->setFlipX(true);
        button->SetBitmapUp(face);
        button->SetButtonState(ButtonState::Up);
        button->SetWndTraits(WndTraits::Enabled, on);
    }
}

void CScienceWnd::TurnPage(PageTurn turn)
{
    if (m_slider.IsMoving())
        return;
    const int target = m_page + static_cast<int>(turn);
    if (target < 0 || target >= m_pageCount)
        return;
    XWindow* holder = Find(kPages);
    if (!holder)
        return;
    if (auto* grid = TryFind<XViewBoxs>({kPages, m_page, kPageGrid}))
        grid->shut();
    m_selected = 0;
    std::vector<XWindow*> pages;
    for (int page = 0; page < m_pageCount; ++page)
        pages.push_back(TryFind({kPages, page}));
    if (!m_slider.Slide(pages, turn, holder->contentSize().width, [this] { SelectFirstOfPage(); }))
        return;
    m_page = target;
    SetPageButtons();
}

void CScienceWnd::SelectFirstOfPage()
{
    auto* grid = TryFind<XViewBoxs>({kPages, m_page, kPageGrid});
    auto* first = TryFind<XViewbox>({kPages, m_page, kPageGrid, kFirstCell});
    if (grid && first)
        grid->SetSelected(first);
    OnCell(m_page, 0);
}

void CScienceWnd::OnCell(int page, int cell)
{
    const int index = page * kCellsPerPage + cell;
    if (index < 0 || index >= std::ssize(m_cells) || page >= m_pageCount)
        return;
    ClearDetails();
    m_selected = m_cells[index].scienceId;
    if (FindScience(m_selected))
        ShowScience(m_selected);
}

// The details

void CScienceWnd::ClearDetails()
{
    SetVisible({kDetails, kIcon}, false);
    if (auto* icon = TryFind<XViewbox>({kDetails, kIcon, kFirstCell}))
        icon->SetContextPic(nullptr);
    for (const int child : {kEffectName, kEffect, kLevel, kNeedBuilding, kDescription, kHeroSlot, kName})
        SetText({kDetails, child}, "");
    SetVisible({kDetails, kNextLevel}, false);
    for (int child = kNextEffectName; child <= kNextMerit; ++child)
        SetText({kDetails, kNextLevel, child}, "");
}

void CScienceWnd::ShowScience(int id)
{
    const IScience* science = FindScience(id);
    if (!science)
        return;
    const int type = science->GetPropNum(ScienceProp::Type);
    const int level = science->GetPropNum(ScienceProp::Level);
    const int highest = science->GetPropNum(ScienceProp::MaxLevel);
    const int perLevel = EffectPerLevel(id, science->GetPropNum(ScienceProp::EffectPerLevel));
    const int skill = science->GetPropNum(ScienceProp::FirstSkill) + level - 1;
    const ControlPath next = {kDetails, kNextLevel};

    SetVisible({kDetails, kIcon}, true);
    const int iconId = science->GetPropNum(ScienceProp::Icon);
    auto icon = iconId > 0 ? g_GlobalClient.GetSprite(iconId) : nullptr;
    if (!icon)
        return;
    if (auto* holder = TryFind<XViewbox>({kDetails, kIcon, kFirstCell}))
        holder->SetContextPic(icon.get());
    SetText({kDetails, kName}, science->GetName());

    const TiXmlElement* about = m_introduce.GetNodeByProp("scienceid", id);
    if (!about || !about->Attribute("text"))
        return;
    SetText({kDetails, kLevel}, Format("%d", level));
    if (type == ScienceType::Skill)
        SetText({kDetails, kDescription}, GbkAttribute(m_introduce.GetNodeByProp("skill", skill), "text"));
    else
        SetText({kDetails, kDescription}, FillNumber(GbkAttribute(about, "text"), int64_t{level} * perLevel));
    SetText({kDetails, kHeroSlot}, HeroSlotText(id, level));

    const CXmlParser& added = XmlTable("scp/scienceadd.xml");
    const TiXmlElement* effect =
        type == ScienceType::Skill ? added.GetNodeByProp("skillid", skill) : added.GetNodeByProp("scienceid", id);
    if (!effect)
        return;
    SetText({kDetails, kEffectName}, GbkAttribute(effect, "addtype") + ":");
    SetText({kDetails, kEffect}, type == ScienceType::Skill ? GbkAttribute(effect, "addvalue")
                                                            : EffectText(effect, int64_t{level} * perLevel));

    if (level >= highest) {
        SetText({kDetails, kNeedBuilding}, "无"_gbk);
        StyleLabel(*this, {kDetails, kNeedBuilding}, kMet, true);
        SetVisible(next, false);
        SetText({kDetails, kLevel}, Format("%d(满级)"_gbk, level));
        return;
    }
    SetText({kDetails, kNextLevel, kNextEffectName}, GetText({kDetails, kEffectName}));
    SetText({kDetails, kNextLevel, kNextEffectNow}, GetText({kDetails, kEffect}));
    SetText({kDetails, kNextLevel, kNextLevelNow}, GetText({kDetails, kLevel}));
    if (type == ScienceType::Skill) {
        const TiXmlElement* upper = added.GetNodeByProp("skillid", skill + 1);
        if (!upper)
            return;
        SetText({kDetails, kNextLevel, kNextEffect}, GbkAttribute(upper, "addvalue"));
    } else {
        SetText({kDetails, kNextLevel, kNextEffect}, EffectText(effect, int64_t{level + 1} * perLevel));
    }
    SetText({kDetails, kNextLevel, kNextLevelTo}, Format("%d", level + 1));

    const TiXmlElement* need = nullptr;
    for (const TiXmlElement* row : ChildElements(m_scienceUp.GetRootNode()))
        if (IntAttribute(row, "id") == id && IntAttribute(row, "level") == level + 1)
            need = row;
    if (need) {
        const int building = IntAttribute(need, "buildid");
        const int needed = IntAttribute(need, "buildlevel");
        const auto* buildings = LordPart<IBuildingPart>();
        if (const IBuilding* held = buildings ? buildings->GetBuildingByID(building) : nullptr) {
            SetText({kDetails, kNeedBuilding},
                    Format("%s%d级"_gbk, held->GetPropStr(en_Building_PropID_Name).value_or(""), needed));
            const bool lacking = PropOf(held, en_Building_PropID_Level) < needed;
            StyleLabel(*this, {kDetails, kNeedBuilding}, lacking ? kLacking : kMet, !lacking);
        } else {
            StyleLabel(*this, {kDetails, kNeedBuilding}, kLacking, false);
        }
    }
    const int64_t merit = int64_t{science->GetPropNum(ScienceProp::MeritBase)}
                          + int64_t{level} * science->GetPropNum(ScienceProp::MeritPerLevel);
    SetText({kDetails, kNextLevel, kNextMerit}, Format("军功%d"_gbk, merit));
    const bool poor = LordProp(en_Creature_PropID_ArmyMerit) < merit;
    StyleLabel(*this, {kDetails, kNextLevel, kNextMerit}, poor ? kLacking : kMerit, !poor);
    SetVisible(next, true);
}

void CScienceWnd::OnUpgrade()
{
    const IScience* science = FindScience(m_selected);
    if (!science)
        return;
    if (science->GetPropNum(ScienceProp::Level) < science->GetPropNum(ScienceProp::MaxLevel))
        SendCommand(Command::UpgradeScience, int32_t{m_selected});
    else
        ShowFloatMsg(FloatMsgId::ScienceAtTopLevel);
}

void CScienceWnd::OnScienceChanged(const IEvent& event)
{
    const IScience* science = event.GetSrcPointer().As<IScience>();
    if (!science || !Lord() || science->GetMaster() != Lord() || m_selected == 0
        || science->GetPropNum(ScienceProp::Id) != m_selected)
        return;
    g_GlobalClient.RunAnimation(AnimationEvent::LevelUp);
    g_SoundUtil.PlayEffectMusic(SoundId::LevelUp);
    ClearDetails();
    ShowScience(m_selected);
}
