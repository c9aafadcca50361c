/*
 * Shows one magic weapon of a hero and moves it between the hero's weapon container and the lord's
 * bags. A Show event brings the hero, the weapon's uid and whether it is worn; these are kept and
 * ShowInfo fills the panel from them. The action button then follows the kept state: OnEquip looks
 * for the weapon in the bags, OnUnLoad in the hero's container. Goods are looked up by uid at each
 * step, so a weapon that has gone in the meantime ends the action quietly. A completed move closes
 * the window.
 */
#include "windows/hero/MagicWeaponEquipWnd.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IGoods.h"
#include "IThingClass.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/MagicWeapon.h"
#include "world/Lord.h"

namespace {

constexpr engine::Point kBoxAt{297, 337};
constexpr engine::Size kBoxSize{80, 80};
constexpr int kShownProps = 2;
using engine::colors::kRed;
constexpr engine::Color kGreen{63, 232, 18};

// Gives the goods as a magic weapon, or null. The class is asked before the cast, so goods of
// another class are turned away.
const IMagicWeapon* WeaponOf(const IContainerGoods* goods)
{
    const IGoods* thing = goods ? goods->GetGoods() : nullptr;
    const IThingClass* kind = thing ? thing->GetThingClass() : nullptr;
    return kind && kind->IsMagicWeapon() ? dynamic_cast<const IMagicWeapon*>(thing) : nullptr;
}

} // namespace

// Fails if the layout, either button or the popup can't be set up. The weapon's box is not part of
// the layout: it is added here under kBox, where ShowInfo finds it.
bool CMagicWeaponEquipWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick(kClose, [this] { Close(); })
        || !BindClick(kAction, [this] { OnUseOrUnLoad(); }) || !MakePopup())
        return false;
    auto box = XViewbox::Create();
    box->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_80.png"));
    box->setContentSize(kBoxSize);
    // The anchor makes kBoxAt the centre of the box, not its corner.
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(kBoxAt);
    addChild(box, 0, kBox);
    return true;
}

// Gives 0 only for a Show whose payload can't be decoded, which leaves the earlier weapon in
// place; other events give 1 and do nothing.
int CMagicWeaponEquipWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != MagicWeaponEquipEvent::Show)
        return 1;
    const auto context = Decode<SMagicWeaponEquipContext>(arg.Payload());
    if (!context)
        return 0;
    m_heroId = context->heroId;
    m_uid = context->weaponUid;
    m_state = context->equipped;
    ShowInfo();
    return 1;
}

void CMagicWeaponEquipWnd::ShowInfo()
{
    const IGoods* goods = FindGoods(m_uid);
    const IThingClass* kind = goods ? goods->GetThingClass() : nullptr;
    if (!kind || !kind->IsMagicWeapon())
        return;
    const int quality = goods->GetPropNum(GoodsProp::Quality);
    const int needLevel = goods->GetPropNum(GoodsProp::NeedLevel);
    SetText(kName, goods->GetName(), g_EquipmentProp.GetColorByQuality(quality));
    SetText(kLevel, Format("%d级"_gbk, goods->GetPropNum(GoodsProp::Level)));
    // Written without a colour first, so that the requirement shows even when no hero is found and
    // the method stops below.
    SetText(kRequirement, Format("等级%d"_gbk, needLevel));
    const IHero* hero = m_heroId != -1 ? FindHero(m_heroId) : nullptr;
    if (!hero)
        return;
    // Red only below the needed level: for a need of 30, level 29 is red and level 30 green.
    SetText(kRequirement, Format("等级%d"_gbk, needLevel),
            PropOf(hero, en_Creature_PropID_Level) < needLevel ? kRed : kGreen);
    auto* box = childByTag<XViewbox>(kBox);
    if (box)
        ShowGoodsInCell(*box, quality, goods->GetPropNum(GoodsProp::ImageID));
    SetText(kDescription, GbkAttribute(XmlTable("scp/goods.xml").GetNodeByProp("id", goods->GetGoodsID()), "Des"));
    const auto* weapon = dynamic_cast<const IMagicWeapon*>(goods);
    const std::vector<SPropInfo> props = weapon ? weapon->GetBaseProp() : std::vector<SPropInfo>();
    // The two controls are numbered 5 and 7, so they are listed as pairs and not reached by adding
    // the index.
    for (const auto& [control, index] : {std::pair{kFirstProp, 0}, std::pair{kSecondProp, 1}}) {
        std::string text;
        if (index < std::min(kShownProps, static_cast<int>(props.size())))
            g_EquipmentProp.GetBaseProStr(text, props[static_cast<size_t>(index)].type,
                                          props[static_cast<size_t>(index)].value);
        // Also runs for a property the weapon lacks: the empty text clears what an earlier weapon
        // left.
        SetText(control, text);
    }
    SetText(kAction, m_state != 0 ? "卸下"_gbk : "装备"_gbk);
    SetText(kState, m_state != 0 ? "已装备"_gbk : "未装备"_gbk);
}

void CMagicWeaponEquipWnd::OnUseOrUnLoad()
{
    // Goes by the state that came with the Show event, the same one the button's caption was
    // written from.
    if (m_state != 0)
        OnUnLoad();
    else
        OnEquip();
}

void CMagicWeaponEquipWnd::OnEquip()
{
    const IHero* hero = Lord() && m_heroId != -1 ? FindHero(m_heroId) : nullptr;
    if (!hero)
        return;
    const IContainerGoods* goods = nullptr;
    // Packet is searched before VipPacket, and the second bag is not asked once the goods are
    // found.
    for (const unsigned part : {PartId::Packet, PartId::VipPacket})
        if (const IContainer* bag = LordContainer(part); bag && !goods)
            goods = bag->GetGoods(m_uid);
    const IMagicWeapon* weapon = WeaponOf(goods);
    if (!weapon)
        return;
    // The level is tested again on the click, since ShowInfo only colours the text and doesn't
    // block the button.
    if (PropOf(hero, en_Creature_PropID_Level) < weapon->GetPropNum(GoodsProp::NeedLevel))
        return ShowFloatMsg(FloatMsgId::HeroTooLowForWeapon);
    const int place = weapon->GetEquipPos();
    IContainer* weapons = PartContainer(hero, PartId::MagicWeapon);
    // A negative place means the weapon has nowhere to go. The hero's container must also accept
    // it at that place; if not, the window stays open without a message.
    if (place < 0 || !weapons || !weapons->CanAdd(goods, place))
        return;
    weapons->AddGoods(goods, place, goods->GetNumber());
    DoExit();
}

void CMagicWeaponEquipWnd::OnUnLoad()
{
    const IHero* hero = m_heroId != -1 ? FindHero(m_heroId) : nullptr;
    const IContainer* weapons = PartContainer(hero, PartId::MagicWeapon);
    const IContainerGoods* goods = weapons ? weapons->GetGoods(m_uid) : nullptr;
    if (!goods)
        return;
    IContainer* target = nullptr;
    // Takes the first bag with a free place, Packet before VipPacket. Only when neither has one
    // does the bag-full message show, and the weapon stays on the hero.
    for (const unsigned part : {PartId::Packet, PartId::VipPacket})
        if (IContainer* bag = LordContainer(part); bag && !target && bag->FindSpareLocation() >= 0)
            target = bag;
    if (!target)
        return ShowFloatMsg(FloatMsgId::BagFull);
    // Passes -1 instead of a certain place; the search above only made sure that the bag has one
    // free.
    target->AddGoods(goods, -1, goods->GetNumber());
    DoExit();
}

// Unlike the exit after equipping or unloading, this also forgets the hero and the weapon and
// drops the controls.
void CMagicWeaponEquipWnd::Close()
{
    m_uid = kNoUid;
    m_heroId = -1;
    removeAllChildren();
    DoExit();
}
