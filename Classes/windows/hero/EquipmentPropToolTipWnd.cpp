/*
 * Fills the card of one goods item and runs its buttons. An event stores the context and the path,
 * then Fill looks the item up by its uid and rebuilds the card from it. The button handlers look
 * the item up again instead of keeping a pointer, so one that has gone in the meantime is not
 * acted on. Equip and Unload make their checks before they move goods between containers, while
 * OnStrengthen hands the item to another window.
 */
#include "windows/hero/EquipmentPropToolTipWnd.h"

#include "FloatMsgId.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/GoodsCard.h"
#include "wndevents/Forge.h"
#include "wndevents/Hero.h"
#include "world/Lord.h"

#include <cmath>

namespace {

constexpr float kLoneButtonShift = 120;

IContainer* HeroEquipment(int heroId)
{
    return PartContainer(FindHero(heroId), PartId::Equipment);
}

} // namespace

bool CEquipmentPropToolTipWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick(kActionButton, [this] { OnAction(); })
        || !BindClick(kStrengthen, [this] { OnStrengthen(); }) || !BindClose(kClose))
        return false;
    // Fill moves this button for a tally. Measuring from the kept place stops the shift from
    // adding up from one item to the next.
    m_actionPlace = Find(kActionButton)->position();
    // Fill turns the type label red for a wrong occupation, so the label's own colour is kept to
    // put it back for the next item.
    if (const auto* type = TryFind<XLabel>(kType))
        m_typeColour = type->GetFontColor();
    return MakePopup();
}

bool CEquipmentPropToolTipWnd::IsTransparent(engine::Point world) const
{
    return !GetChildWindowFromPoint(world);
}

int CEquipmentPropToolTipWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // Answers 1 for an event it does not handle as well as for a card it has filled; 0 means that
    // the context was missing, and the card then stays as it was.
    if (event != kShowReadOnly && event != kShowWithActions)
        return 1;
    const auto* context = arg.Object<SEquipmentPropToolTipContext>();
    if (!context)
        return 0;
    // A copy, because the button handlers read it long after this call has returned.
    m_context = *context;
    m_path = event == kShowReadOnly ? kReadOnly : kWithActions;
    Fill();
    return 1;
}

IContainerGoods* CEquipmentPropToolTipWnd::FindGoods() const
{
    // The first container that knows the uid wins. A container may be null and is then passed
    // over.
    for (IContainer* container :
         {HeroEquipment(m_context.heroId), LordContainer(PartId::Packet), LordContainer(PartId::VipPacket)}) {
        if (IContainerGoods* goods = container ? container->GetGoods(m_context.goodsUid) : nullptr)
            return goods;
    }
    return nullptr;
}

void CEquipmentPropToolTipWnd::Fill()
{
    // A second item replaces the first.
    m_lines.Clear();
    // Emptied before the item is looked up, so that a return further down leaves no text of the
    // item shown before.
    for (const int label : {kName, kLevel, kNeedLevel, kType})
        SetText(label, "");
    const IContainerGoods* goods = FindGoods();
    XViewBoxs* cells = TryFind<XViewBoxs>(kPicture);
    XViewbox* cell = cells && cells->GetViewBoxNum() > 0 ? cells->GetViewBoxsArray().front().get() : nullptr;
    // The call in this condition also draws the picture. Without an item or a picture the card
    // gets no texts and no property lines.
    if (!goods || !cell || !ShowGoodsInCell(*cell, *goods))
        return;

    const bool isTally = goods->GetPropNum(GoodsProp::Type) == EquipmentType::Tally;
    SetVisible(kActionButton, m_path == kWithActions);
    SetVisible(kStrengthen, m_path == kWithActions && !isTally);
    if (m_path == kWithActions) {
        // Any other action leaves the caption empty, and OnAction then does nothing but close the
        // card.
        const char* caption = m_context.action == kEquip ? "装备" : m_context.action == kUnload ? "卸下" : "";
        SetText(kActionButton, ToGbk(caption));
    }
    // A tally cannot be strengthened, and its one button takes the strengthen button's side.
    if (XWindow* button = TryFind(kActionButton)) {
        // With a defined x of 300.6 the button stands at 420 for a tally and at 300 for anything
        // else. The unshifted place has to be set too, since the card may have shown a tally
        // before.
        const float shift = isTally ? kLoneButtonShift : 0;
        button->setPosition({std::trunc(m_actionPlace.x) + shift, std::trunc(m_actionPlace.y)});
    }

    const int quality = goods->GetPropNum(GoodsProp::Quality);
    if (auto* name = TryFind<XLabel>(kName)) {
        name->setAnchor({0.5f, 0.5f});
        name->SetFontColor(g_EquipmentProp.GetColorByQuality(quality));
        name->setGbkString(goods->GetName());
    }
    std::string level;
    g_EquipmentProp.GetLevelStr(goods->GetPropNum(GoodsProp::Level), level);
    SetText(kLevel, level);

    const IHero* hero = FindHero(m_context.heroId);
    const int needLevel = goods->GetPropNum(GoodsProp::NeedLevel);
    // The needed level itself is enough: for a need of 12, a hero of level 11 gets the red line
    // and one of level 12 the black. Equip compares in the same way.
    const bool tooLow = PropOf(hero, en_Creature_PropID_Level) < needLevel;
    SetText(kNeedLevel, NeedLevelText(needLevel), tooLow ? engine::Color{167, 5, 5} : engine::Color{0, 0, 0});

    const int occupation = goods->GetPropNum(GoodsProp::NeedOccupation);
    std::string type;
    g_EquipmentProp.GetEquipmentTypeStr(goods->GetPropNum(GoodsProp::Type), occupation, type);
    // An occupation of 0 or below suits every hero.
    const bool fits = occupation <= 0 || occupation == PropOf(hero, en_Creature_PropID_OccupationID);
    SetText(kType, type, fits ? m_typeColour : engine::Color{255, 0, 0});

    // Replaces the strengthening level written above, so it has to come after it.
    if (isTally)
        SetText(kLevel, "1级"_gbk);

    // Goods with no equipment object behind them end here, with a card that has no property lines.
    const auto* equipment = FindThing<IEquipment>(goods->GetUID());
    if (!equipment)
        return;
    // The tags run on through both lists: three base properties get 7, 17 and 27, and the first
    // additional one gets 37. The heading between them uses up none.
    int tag = 7;
    const auto base = equipment->GetBaseProp();
    for (size_t i = 0; i < base.size() && i < kGoodsCardProperties; ++i, tag += 10) {
        std::string text;
        g_EquipmentProp.GetBaseProStr(text, static_cast<int>(base[i].type), static_cast<int>(base[i].value));
        m_lines.Add(*this, MakeGoodsCardProperty(text, GoodsCardLine::Base, static_cast<int>(i)), tag);
    }
    const auto additional = equipment->GetAppendProp();
    if (!additional.empty())
        m_lines.Add(*this, MakeGoodsCardHeading());
    for (size_t j = 0; j < additional.size() && j < kGoodsCardProperties; ++j, tag += 10) {
        std::string text;
        g_EquipmentProp.GetBaseProStr(text, static_cast<int>(additional[j].type),
                                      static_cast<int>(additional[j].value));
        m_lines.Add(*this, MakeGoodsCardProperty(text, GoodsCardLine::Additional, static_cast<int>(j)), tag);
    }
}

void CEquipmentPropToolTipWnd::OnAction()
{
    IHero* hero = FindHero(m_context.heroId);
    IContainerGoods* goods = FindGoods();
    // Equipping needs the hero as well as the item; unloading needs the item alone.
    if (m_context.action == kEquip && hero && goods)
        Equip(*hero, *goods);
    else if (m_context.action == kUnload && goods)
        Unload(*goods);
    // The card closes whatever came of the action, even when a message has refused it.
    RemoveWindow();
}

void CEquipmentPropToolTipWnd::Equip(IHero& hero, IContainerGoods& goods)
{
    const int occupation = goods.GetPropNum(GoodsProp::NeedOccupation);
    // Occupation is tested before level, and each refusal returns, so the player gets one message
    // at most.
    if (occupation > 0 && occupation != PropOf(&hero, en_Creature_PropID_OccupationID))
        return ShowFloatMsg(FloatMsgId::WrongOccupation);
    if (PropOf(&hero, en_Creature_PropID_Level) < goods.GetPropNum(GoodsProp::NeedLevel))
        return ShowFloatMsg(FloatMsgId::HeroTooLowForEquipment);
    IContainer* equipment = PartContainer(&hero, PartId::Equipment);
    // An item that this hero already wears stays where it is.
    if (!equipment || goods.GetContainer() == equipment)
        return;
    const auto* item = FindThing<IEquipment>(goods.GetUID());
    // Goods that are not equipment get place -1, which the test below turns away.
    const int place = item ? item->GetEquipPos() : -1;
    if (place >= 0 && equipment->CanAdd(&goods, place))
        equipment->AddGoods(&goods, place, goods.GetNumber());
}

void CEquipmentPropToolTipWnd::Unload(IContainerGoods& goods)
{
    IContainer* target = nullptr;
    // The first bag with a free slot is taken, the packet before the VIP packet.
    for (IContainer* bag : {LordContainer(PartId::Packet), LordContainer(PartId::VipPacket)}) {
        if (bag && bag->FindSpareLocation() >= 0) {
            target = bag;
            break;
        }
    }
    if (!target)
        return ShowFloatMsg(FloatMsgId::BagFull);
    // The slot found above proves that there is room but is not passed on; -1 goes in its place.
    // An item that already lies in the chosen bag is not moved.
    if (goods.GetContainer() != target)
        target->AddGoods(&goods, -1, goods.GetNumber());
}

void CEquipmentPropToolTipWnd::OnStrengthen()
{
    IContainerGoods* goods = FindGoods();
    XDesktop* desktop = GetDesktop();
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    // If one of these is missing the card stays open, unlike after OnAction.
    if (!goods || !desktop || !windows)
        return;
    if (XWindow* strengthen = windows->CreateWnd(WndId::Strengthen, desktop))
        strengthen->OnEvent(StrengthenEvent::ShowItem, WndArg::OfObject<IContainerGoods>(*goods));
    windows->ShowWnd(WndId::HeroAttr, desktop, false);
    NotifyWnd(WndId::HeroAttr, HeroEvent::TrainingChanged);
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    RemoveWindow();
}
