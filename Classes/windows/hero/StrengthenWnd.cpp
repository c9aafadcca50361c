/*
 * Lets the player choose an item from a hero's equipment or the bag and have the server strengthen
 * it. A tab or an event fills m_entries and builds a grid with matching row numbers; choosing a
 * row asks the server for a context, and OnContext fills the panel from the answer. OnStrengthen
 * sends the request, OnResult reports the outcome and asks for a new context after a success.
 * OnTick runs each second, counts the cool-down and asks again when it ends. The selected row, the
 * gold toggle, the cool-down and the pending query are shared by these paths, so a new selection
 * must reset them together.
 */
#include "windows/hero/StrengthenWnd.h"
#include "windows/hero/HeroLook.h"
#include "windows/hero/StrengthenShared.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IHeroPart.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/StrengthenAnswer.h"
#include "wndevents/Feedback.h"
#include "wndevents/Forge.h"
#include "wndevents/Menu.h"
#include "world/Lord.h"

#include <algorithm>
#include <utility>

using strengthen::FitInto;
using strengthen::kBlack;
using strengthen::kGoldOff;
using strengthen::LevelText;

namespace {

constexpr const char* kTick = "strengthen.tick";
// OnTick takes one from a cool-down held in seconds at each call, so the period has to stay at one
// second; at half a second, 60 would run out after 30.
constexpr float kTickSeconds = 1.0f;

constexpr engine::Rect kListRect{{115, 76.5f}, {480, CStrengthenWnd::kListHeight}};
constexpr engine::Size kCell{473, CStrengthenWnd::kRowHeight};
constexpr int kCellInset = 6;
constexpr float kGridX = 5;
constexpr engine::Point kUnderlinePos{236.5f, 0};
constexpr float kUnderlineScale = 0.507673f;
constexpr engine::Point kBoxPos{90, 47};
constexpr float kFrameMargin = 10;
constexpr engine::Point kRowNamePos{150, 65};
constexpr engine::Point kRowLevelPos{150, 30};
constexpr int kRowFontSize = 20;

constexpr const char* kGoldOn = "common/radiocheck_btn_65.png";

/// The floating message of each error code of a strengthening; other codes show nothing.
constexpr std::pair<uint16_t, int> kResultMessages[] = {
    {StrengthenCode::CoolingDown, FloatMsgId::StrengthenCoolingDown},
    {StrengthenCode::NotEnoughSilver, FloatMsgId::StrengthenNotEnoughSilver},
    {StrengthenCode::NotEnoughGold, FloatMsgId::StrengthenNotEnoughGold},
    {StrengthenCode::AtTopLevel, FloatMsgId::StrengthenAtTopLevel},
    {StrengthenCode::ShopTooLow, FloatMsgId::StrengthenShopTooLow},
    {StrengthenCode::NoSuchGoods, FloatMsgId::StrengthenNoSuchGoods},
    {StrengthenCode::NotAllowed, FloatMsgId::StrengthenNotAllowed},
};

// Tallies are left out of both the hero list and the bag list.
bool IsTally(const IContainerGoods& goods)
{
    return goods.GetPropNum(GoodsProp::Type) == EquipmentType::Tally;
}

// Goods without a thing or a class count as no equipment.
bool IsEquipment(const IContainerGoods& goods)
{
    const IGoods* thing = goods.GetGoods();
    const IThingClass* kind = thing ? thing->GetThingClass() : nullptr;
    return kind && kind->IsEquipment();
}

const IContainer* EquipmentOf(const IHero& hero)
{
    return PartContainer(&hero, PartId::Equipment);
}

engine::Ref<XLabel> MakeRowLabel(engine::Point position, engine::Color color)
{
    auto label = XLabel::CreateText({}, kRowFontSize, color, {0, 0.5f});
    label->setPosition(position);
    return label;
}

// The question for a context and the strengthening itself carry the same record; only the sub id
// tells them apart.
void Send(ComposeMsg::Id subId, Uid goods, uint8_t useGold)
{
    SendToScene(MainId::Compose, subId, SStrengthenRequest{ComposeKind::Equipment, goods, useGold});
}

} // namespace

/// Scales the picture to the size less the margin in each direction and puts its centre there.
void strengthen::FitInto(engine::Sprite& picture, engine::Size size, float margin, engine::Point centre)
{
    // A picture without a size is only placed, which avoids a division by zero. The two directions
    // are scaled apart, so proportions may change: into 80 by 80 with margin 10, a picture of 140
    // by 100 is scaled by 0.5 and 0.7.
    const engine::Size own = picture.contentSize();
    if (own.width > 0 && own.height > 0)
        picture.setScale((size.width - margin) / own.width, (size.height - margin) / own.height);
    picture.setPosition(centre);
}

std::string strengthen::LevelText(int level)
{
    std::string text;
    g_EquipmentProp.GetLevelStr(level, text);
    return text;
}

bool CStrengthenWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The chain stops at the first failure, so nothing is bound before Build succeeds, and neither
    // the list nor the timer is made for a window that failed.
    if (!Build(builder, parent, definition) || !BindClick(kClose, [this] { OnClose(); })
        || !BindClick(kStrengthen, [this] { OnStrengthen(); }) || !BindClick(kUseGold, [this] { OnToggleGold(); })
        || !BindTabs(kTabs, [this](int tab) { OnTab(tab); }))
        return false;
    SetText(kRate, "");

    auto list = XScrollView::Create(kListRect.size);
    list->setDirection(en_Scrollview_Direction::Vertical);
    list->setAnchor({0, 0});
    list->setPosition(kListRect.origin);
    list->setContentOffset({0, 0});
    list->SetWndTraits(WndTraits::Enabled, true);
    list->SetWindowPos(kListRect);
    // The tag is how List finds the scroll view, and through it Grid.
    addChild(list, 0, kList);

    FillHeroTabs();
    ClearPanel();
    schedule(kTick, kTickSeconds, [this](float) { OnTick(); });
    return true;
}

// Payload events carry the server's bytes, ShowItem an item to jump to. The result is 1 for
// unknown events too.
int CStrengthenWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case StrengthenEvent::ShowItem:
        OnShowItem(arg.Object<IContainerGoods>());
        break;
    case StrengthenEvent::ShowOwnHero:
        OnShowOwnHero();
        break;
    case StrengthenEvent::Context:
        OnContext(arg.Payload());
        break;
    case StrengthenEvent::Result:
        OnResult(arg.Payload());
        break;
    default:
        break;
    }
    return 1;
}

// The lists

void CStrengthenWnd::FillHeroTabs()
{
    // Ids and labels are cleared first, so a tab without a hero is hidden and holds id 0, which
    // the lookups treat as empty.
    for (int tab = 1; tab <= kHeroTabs; ++tab) {
        m_heroTabs[tab - 1].heroId = 0;
        if (auto* item = TryFind<XTapMenuItem>({kTabs, tab}))
            item->setVisible(false);
    }
    auto* heroes = LordPart<IHeroPart>();
    if (!heroes)
        return;
    const int count = std::min(heroes->GetRecruitHeroNum(RecruitKind::All), kHeroTabs);
    // The tab number moves on only when a hero has filled a tab, so a null hero leaves no gap:
    // with heroes at indexes 0 and 2, tabs 1 and 2 are used.
    int tab = 1;
    for (int index = 0; index < count; ++index) {
        const IHero* hero = heroes->GetRecruitHeroByIndex(index, RecruitKind::All);
        auto* item = hero ? Find<XTapMenuItem>({kTabs, tab}) : nullptr;
        if (!item)
            continue;
        const std::string name = HeroTabName(*hero);
        item->SetHoldWndLabel(name);
        item->SetActiveWndLabel(name);
        item->setVisible(true);
        m_heroTabs[tab - 1].heroId = hero->GetHeroDBID();
        ++tab;
    }
}

// Returns 0 when no tab holds the hero; an id of 0 finds nothing, although empty tabs hold 0.
int CStrengthenWnd::TabOf(int heroId) const
{
    for (int tab = 1; tab <= kHeroTabs; ++tab)
        if (heroId != 0 && m_heroTabs[tab - 1].heroId == heroId)
            return tab;
    return 0;
}

// Finds the tab of the hero whose property marks it as the actor's own, or 0. The heroes are
// looked up by id again, so one that is gone is passed over.
int CStrengthenWnd::OwnHeroTab() const
{
    for (int tab = 1; tab <= kHeroTabs; ++tab) {
        const IHero* hero = FindHero(m_heroTabs[tab - 1].heroId);
        if (m_heroTabs[tab - 1].heroId != 0 && hero && PropOf(hero, en_Creature_PropID_IsActorHero) == 1)
            return tab;
    }
    return 0;
}

void CStrengthenWnd::OnTab(int tab)
{
    ClearPanel();
    // Numbers up to kLastHeroTab stand for heroes and the others for the bag. A hero tab whose
    // hero cannot be found empties the panel and keeps the list.
    if (tab <= kLastHeroTab) {
        const IHero* hero = tab >= 1 ? FindHero(m_heroTabs[tab - 1].heroId) : nullptr;
        if (!hero || m_heroTabs[tab - 1].heroId == 0)
            return;
        m_selectedRow = -1;
        ClearPanel();
        ShowHeroList(*hero);
        return;
    }
    m_selectedRow = -1;
    ClearPanel();
    ShowBagList();
}

void CStrengthenWnd::ShowHeroList(const IHero& hero)
{
    const IContainer* container = EquipmentOf(hero);
    if (!container)
        return;
    std::vector<SEntry> entries;
    for (int slot = 0; slot < container->GetSize(); ++slot) {
        const IContainerGoods* goods = container->GetGoods(slot);
        // Entries keep ids instead of pointers, so GoodsOf can tell later that an item has left
        // its container.
        if (goods && !IsTally(*goods))
            entries.push_back({container->GetID(), goods->GetUID()});
    }
    // The grid has a fixed number of rows here; those beyond the hero's items stay empty.
    ShowList(std::move(entries), kHeroRows);
}

void CStrengthenWnd::ShowBagList()
{
    std::vector<SEntry> entries;
    // Both packets go into one list, the ordinary one first; a packet that is missing is skipped.
    for (const unsigned part : {PartId::Packet, PartId::VipPacket}) {
        const IContainer* container = LordContainer(part);
        for (int slot = 0; container && slot < container->GetSize(); ++slot) {
            const IContainerGoods* goods = container->GetGoods(slot);
            if (goods && IsEquipment(*goods) && !IsTally(*goods))
                entries.push_back({container->GetID(), goods->GetUID()});
        }
    }
    // Counted before the move, because the vector may be empty by the time the other argument is
    // read.
    const int rows = static_cast<int>(entries.size());
    ShowList(std::move(entries), rows);
}

// The entries must be in place before the rows are filled, because FillRow gets its goods through
// GoodsOf, which reads m_entries. Selection ends at -1, as an old row number would point at
// another item in the new list.
void CStrengthenWnd::ShowList(std::vector<SEntry> entries, int rows)
{
    m_entries = std::move(entries);
    BuildGrid(rows);
    XViewBoxs* grid = Grid();
    if (!grid)
        return;
    // Bounded by both counts: a hero list may have more rows than items, and items beyond the rows
    // get no cell.
    for (int row = 0; row < std::min(rows, static_cast<int>(m_entries.size())); ++row) {
        if (const IContainerGoods* goods = GoodsOf(row))
            FillRow(*grid->GetViewBoxsArray()[static_cast<size_t>(row)], *goods);
    }
    m_selectedRow = -1;
}

void CStrengthenWnd::BuildGrid(int rows)
{
    XScrollView* list = List();
    if (!list)
        return;
    // The new grid takes the same tag, so the old one has to go first or Grid could still find it.
    if (engine::Node* old = list->getContainer()->childByTag(kGrid))
        old->removeFromParent();

    auto grid = XViewBoxs::Create();
    grid->SetGeometry({1, kCell, {}, kCellInset});
    for (int row = 0; row < rows; ++row) {
        auto cell = XViewbox::Create(grid.get());
        cell->SetInset(kCellInset);
        if (auto underline = engine::Sprite::fromPicture("common/underline_782.png")) {
            underline->setPosition(kUnderlinePos);
            underline->setScaleX(kUnderlineScale);
            cell->addChild(underline, -2);
        }
        cell->SetSelectedPic(engine::Sprite::fromPicture("common/select_frame.png").get());
        cell->SetWndTraits(WndTraits::Enabled, true);
        // The tag is the row's index in m_entries; OnRow reads it back to learn which item was
        // picked.
        cell->setTag(row);
        grid->addView(cell.get());
        if (engine::Sprite* mark = cell->GetSelectedPic())
            mark->setPosition(kCell.center());
    }
    grid->update();
    const float height = static_cast<float>(rows) * kRowHeight;
    grid->setPosition({kGridX, 0});
    grid->setContentSize({kCell.width, height});
    grid->SetWndTraits(WndTraits::Enabled, true);
    grid->ClickHandler = [this](XWindow*) { OnRow(); };
    list->getContainer()->addChild(grid, 0, kGrid);
    list->UpdateContenSize();
    // The first row at the top.
    list->setContentOffset({0, -(height - kListHeight)});
}

// Adds box, quality frame and icon in drawing order, then the name and level. A missing picture
// ends the row at that point, so a row can lack its level label and RefreshRowLevel has to allow
// for that.
void CStrengthenWnd::FillRow(XViewbox& row, const IContainerGoods& goods)
{
    auto box = engine::Sprite::fromPicture("common/box_80.png");
    if (!box)
        return;
    box->setPosition(kBoxPos);
    row.addChild(box);
    const engine::Size boxSize = box->contentSize();
    const int quality = goods.GetPropNum(GoodsProp::Quality);
    auto frame = g_EquipmentProp.GetSpriteByQuality(quality);
    if (!frame)
        return;
    FitInto(*frame, boxSize, kFrameMargin, kBoxPos);
    row.addChild(frame);
    auto icon = g_GlobalClient.GetSprite(goods.GetPropNum(GoodsProp::ImageID));
    if (!icon)
        return;
    FitInto(*icon, boxSize, kFrameMargin, kBoxPos);
    row.addChild(icon);

    auto name = MakeRowLabel(kRowNamePos, g_EquipmentProp.GetColorByQuality(quality));
    name->SetOutline(1, kBlack);
    name->setGbkString(goods.GetName());
    row.addChild(name);
    auto level = MakeRowLabel(kRowLevelPos, kBlack);
    level->setGbkString(LevelText(goods.GetPropNum(GoodsProp::Level)));
    // Tagged so that RefreshRowLevel can change this label without building the row again.
    row.addChild(level, 0, kRowLevel);
}

void CStrengthenWnd::RefreshRowLevel(Uid uid)
{
    XViewBoxs* grid = Grid();
    const int row = RowOf(uid);
    const IContainerGoods* goods = GoodsOf(row);
    // An unlisted uid gives row -1 and null goods, so the index below is not negative. The upper
    // bound matters when there are more entries than cells.
    if (!grid || !goods || row >= grid->GetViewBoxNum())
        return;
    if (auto* level = grid->GetViewBoxsArray()[static_cast<size_t>(row)]->childByTag<XLabel>(kRowLevel))
        level->setGbkString(LevelText(goods->GetPropNum(GoodsProp::Level)));
}

// The first row with this uid, or -1 when it is not listed.
int CStrengthenWnd::RowOf(Uid uid) const
{
    for (int row = 0; row < std::ssize(m_entries); ++row)
        if (m_entries[static_cast<size_t>(row)].uid == uid)
            return row;
    return -1;
}

// Looks the item up afresh by container and uid at each call. Null means that the row is out of
// range or empty, or that the item is no longer in that container.
IContainerGoods* CStrengthenWnd::GoodsOf(int row) const
{
    if (row < 0 || row >= std::ssize(m_entries))
        return nullptr;
    const SEntry& entry = m_entries[static_cast<size_t>(row)];
    const IContainer* container = FindContainer(entry.containerId);
    return container ? container->GetGoods(entry.uid) : nullptr;
}

std::vector<Uid> CStrengthenWnd::ListedGoods() const
{
    std::vector<Uid> uids;
    for (const SEntry& entry : m_entries)
        uids.push_back(entry.uid);
    return uids;
}

// kNoUid stands for no selection and also for a chosen row whose item is gone.
Uid CStrengthenWnd::SelectedGoods() const
{
    const IContainerGoods* goods = GoodsOf(m_selectedRow);
    return goods ? goods->GetUID() : kNoUid;
}

XScrollView* CStrengthenWnd::List() const
{
    return childByTag<XScrollView>(kList);
}

XViewBoxs* CStrengthenWnd::Grid() const
{
    const XScrollView* list = List();
    return list ? list->getContainer()->childByTag<XViewBoxs>(kGrid) : nullptr;
}

// Selects a row from code and marks a query as pending without sending it, so the caller has to
// follow with AskContext. A row outside the grid changes nothing.
void CStrengthenWnd::SelectRow(int row)
{
    XViewBoxs* grid = Grid();
    if (!grid || row < 0 || row >= grid->GetViewBoxNum())
        return;
    grid->SetSelected(grid->GetViewBoxsArray()[static_cast<size_t>(row)].get());
    m_selectedRow = row;
    m_coolDown = 0;
    m_coolingDown = false;
    m_queryPending = 1;
}

// Choosing

void CStrengthenWnd::OnRow()
{
    const XViewBoxs* grid = Grid();
    const XViewbox* picked = grid ? grid->GetSelected() : nullptr;
    // The row that is shown already keeps its cool-down.
    if (!picked || picked->tag() == m_selectedRow)
        return;
    m_coolDown = 0;
    m_coolingDown = false;
    // Keeps OnTick from asking a second time before the context of this row has come.
    m_queryPending = 1;
    m_selectedRow = picked->tag();
    // Switches gold off as well, so the query below asks with 0.
    ClearPanel();
    if (GoodsOf(m_selectedRow))
        AskContext(0);
}

// Finds the list that holds the item by its container's id, trying the two packets and then each
// hero's equipment. The list must be built before SelectRow, since building it clears the
// selection. An item without a container, or in none of these, changes nothing.
void CStrengthenWnd::OnShowItem(const IContainerGoods* goods)
{
    const IContainer* container = goods ? goods->GetContainer() : nullptr;
    if (!container)
        return;
    const uint32_t id = container->GetID();
    auto* tabs = Find<XTapMenu>(kTabs);
    const auto isBag = [id](unsigned part) {
        const IContainer* bag = LordContainer(part);
        return bag && bag->GetID() == id;
    };
    if (isBag(PartId::Packet) || isBag(PartId::VipPacket)) {
        if (tabs)
            tabs->SetHoldTapByTag(kBagTab);
        ClearPanel();
        ShowBagList();
        const int row = RowOf(goods->GetUID());
        // The lists leave some goods out, such as tallies; then the list is shown with no row
        // chosen.
        if (row < 0)
            return;
        SelectRow(row);
        if (XScrollView* list = List(); list && row > 0) {
            const float gridHeight = Grid()->contentSize().height;
            // Puts the chosen row at the top edge. With rows of 100, a list of 400 and a grid of
            // 1000, row 3 gives 300 + 400 - 1000 = -300; row 0 would give the -600 that BuildGrid
            // has already set.
            list->setContentOffset(
                {list->getContentOffset().x, static_cast<float>(row) * kRowHeight + kListHeight - gridHeight});
        }
        AskContext(0);
        return;
    }
    for (int tab = 1; tab <= kHeroTabs; ++tab) {
        const IHero* hero = FindHero(m_heroTabs[tab - 1].heroId);
        // The id is tested because an empty tab holds 0, which stands for no hero.
        const IContainer* equipment = hero && m_heroTabs[tab - 1].heroId != 0 ? EquipmentOf(*hero) : nullptr;
        if (!equipment || equipment->GetID() != id)
            continue;
        if (tabs)
            tabs->SetHoldTapByTag(tab);
        ClearPanel();
        ShowHeroList(*hero);
        const int row = RowOf(goods->GetUID());
        if (row < 0)
            return;
        SelectRow(row);
        AskContext(0);
        return;
    }
}

// Fills the list with the own hero's equipment and chooses no row, so no context is asked for yet.
void CStrengthenWnd::OnShowOwnHero()
{
    const int tab = OwnHeroTab();
    if (const IHero* hero = tab ? FindHero(m_heroTabs[tab - 1].heroId) : nullptr)
        ShowHeroList(*hero);
}

// Sends nothing when no item is chosen. The answer comes back later as a Context event, by which
// time another row may be selected.
void CStrengthenWnd::AskContext(uint8_t useGold)
{
    const Uid goods = SelectedGoods();
    if (goods != kNoUid)
        Send(ComposeMsg::AskContext, goods, useGold);
}

// Acting

void CStrengthenWnd::OnToggleGold()
{
    // Without an item the toggle stays as it is, since there is nothing to ask the server about.
    if (!GoodsOf(m_selectedRow))
        return;
    m_useGold = m_useGold == 0 ? 1 : 0;
    if (auto* toggle = Find<XButton>(kUseGold)) {
        const char* picture = m_useGold == 1 ? kGoldOn : kGoldOff;
        toggle->SetBitmapUp(engine::Sprite::fromPicture(picture).get());
        toggle->SetBitmapDown(engine::Sprite::fromPicture(picture).get());
    }
    // The rate depends on the toggle, so the panel needs a new context after each switch.
    AskContext(m_useGold);
}

void CStrengthenWnd::OnStrengthen()
{
    const IContainerGoods* goods = GoodsOf(m_selectedRow);
    if (!goods)
        return ShowFloatMsg(FloatMsgId::SelectEquipmentFirst);
    uint8_t useGold = 0;
    if (m_useGold == 1) {
        // Only the gold is checked here, and only with the toggle on. Too little silver or a
        // running cool-down comes back as a code in OnResult.
        if (LordProp(en_Creature_PropID_HoldGold) < 1)
            return ShowFloatMsg(FloatMsgId::NotEnoughGold);
        useGold = 1;
    }
    Send(ComposeMsg::Perform, goods->GetUID(), useGold);
}

void CStrengthenWnd::OnResult(Bytes payload)
{
    const auto answer = ReadStrengthenAnswer(payload);
    if (!answer)
        return;
    // The failure sound plays for each such code, while a message is shown only for codes in the
    // table.
    if (answer->code != StrengthenCode::Done) {
        g_SoundUtil.PlayEffectMusic(SoundId::StrengthenFailure);
        for (const auto& [known, message] : kResultMessages)
            if (known == answer->code)
                ShowFloatMsg(message);
        return;
    }
    const auto& result = answer->result;
    // Done with a record that was too short gives no sound and no message.
    if (!result)
        return;
    // The work was carried out but the level did not rise; the panel and the list stay as they
    // are.
    if (result->outcome != StrengthenOutcome::Rose) {
        g_SoundUtil.PlayEffectMusic(SoundId::StrengthenFailure);
        g_GlobalClient.RunAnimation(AnimationEvent::StrengthenFailure);
        return;
    }
    g_SoundUtil.PlayEffectMusic(SoundId::StrengthenSuccess);
    RefreshRowLevel(result->goodsUid);
    g_GlobalClient.RunAnimation(AnimationEvent::StrengthenSuccess);
    // If another item has been chosen meanwhile, only the row's level is refreshed. Otherwise the
    // new context brings the next cost, rate and cool-down into the panel.
    if (SelectedGoods() == result->goodsUid) {
        AskContext(m_useGold);
        NotifyWnd(WndId::Menu, MenuEvent::EquipmentChanged);
    }
}

// Handles four states in turn: no item to show, an item that cannot be strengthened, a running
// cool-down, and one that has ended. The early returns matter, because the query at the end must
// not be reached in the first three.
void CStrengthenWnd::OnTick()
{
    const bool rowChosen = m_selectedRow >= 0 && Grid() && m_selectedRow < Grid()->GetViewBoxNum();
    const auto hideCoolDown = [this] {
        SetText(kCoolDown, "");
        SetVisible(kCoolDown, false);
        SetVisible(kCoolDownMark, false);
    };
    if (!rowChosen || !GoodsOf(m_selectedRow)) {
        hideCoolDown();
        // A chosen row whose goods are gone still has the old item's panel on show, so it is
        // emptied; with no row chosen the panel is left alone.
        if (rowChosen)
            ClearPanel();
        m_coolDown = 0;
        m_coolingDown = false;
        return;
    }
    if (m_canStrengthen == 0) {
        SetVisible(kCoolDown, false);
        SetVisible(kCoolDownMark, false);
        return;
    }
    // Shows the value before taking one off: a cool-down of 3 shows 3, 2 and 1, and the fourth
    // tick hides it and goes on to the query.
    if (m_coolDown >= 1) {
        SetVisible(kCoolDown, true);
        SetVisible(kCoolDownMark, true);
        SetText(kCoolDown, CGlobalClient::GetTimeFormatStr(m_coolDown, ClockFormat::HoursFromSeconds));
        --m_coolDown;
        m_coolingDown = true;
        return;
    }
    hideCoolDown();
    m_coolDown = 0;
    // Asked once when a cool-down has run out, with the odds that the toggle chooses.
    if (std::exchange(m_coolingDown, false) && m_queryPending == 0) {
        m_queryPending = 1;
        AskContext(m_useGold);
    }
}

void CStrengthenWnd::OnClose()
{
    // With the expedition map open, the ActorAttr window is hidden before this one exits.
    if (FindWnd(WndId::ExpeditionMap))
        if (XWindow* bar = FindWnd(WndId::ActorAttr))
            bar->setVisible(false);
    DoExit();
}
