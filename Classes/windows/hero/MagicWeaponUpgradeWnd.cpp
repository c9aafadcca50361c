/*
 * Shows what the next level of a magic weapon brings and costs, and asks the server for the
 * upgrade. SetWeapon stores the weapon's uid, and a Context for that same uid then fills the panel
 * and the stored costs. Start checks those costs and either sends the request or first opens a
 * prompt about paying gold for missing material. Confirmed, the prompt's answer, turns the gold
 * option on and sends. The checks depend on values kept from the last context, so one must have
 * arrived before Start.
 */
#include "windows/hero/MagicWeaponUpgradeWnd.h"

#include "FloatMsgId.h"
#include "IGoods.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Compose.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/MagicWeapon.h"
#include "wndevents/Prompt.h"
#include "world/Lord.h"

namespace {

constexpr const char* kSoulTable = "scp/magicweapon.xml";
constexpr engine::Point kWeaponBoxAt{195, 82};
constexpr engine::Point kMaterialBoxAt{627, 82};
constexpr engine::Size kBoxSize{80, 80};
/// Material ids count their level in fives: 3005 is level 5, 3002 level 2.
constexpr int kMaterialLevels = 5;
// The property labels are reached by adding an index to the first one, so their control numbers
// must follow each other.
constexpr int kShownProps = 2;

using engine::colors::kBlack;
using engine::colors::kRed;
using engine::colors::kWhite;
using engine::colors::kYellow;
constexpr engine::Color kGreen{63, 232, 18};

/// The controls that go with the next level and its price.
constexpr int kCostControls[] = {
    CMagicWeaponUpgradeWnd::kNextArrow,   CMagicWeaponUpgradeWnd::kSecondRise, CMagicWeaponUpgradeWnd::kFirstRise,
    CMagicWeaponUpgradeWnd::kSilver,      CMagicWeaponUpgradeWnd::kGoldIcon,   CMagicWeaponUpgradeWnd::kGold,
    CMagicWeaponUpgradeWnd::kGoldCaption,
};

const TiXmlElement* GoodsRow(int goodsId)
{
    return XmlTable("scp/goods.xml").GetNodeByProp("id", goodsId);
}

/// A price in red when the lord lacks it, else in yellow with a black outline.
void ShowPrice(XLabel* label, int price, int held)
{
    if (!label)
        return;
    if (held >= price) {
        label->SetOutline(1, kBlack);
        label->SetFontColor(kYellow);
    } else {
        // The label is used again for each weapon, so the outline of an affordable price has to be
        // taken off.
        label->setStroke(false);
        label->SetFontColor(kRed);
    }
    label->setGbkString(Format("%d", price));
}

engine::Ref<XViewbox> MakeBox(engine::Point centre)
{
    auto box = XViewbox::Create();
    box->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_80.png"));
    box->setContentSize(kBoxSize);
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(centre);
    return box;
}

// Takes out the frame and the picture of the goods; the box's own background stays.
void EmptyBox(XViewbox* box)
{
    if (!box)
        return;
    box->SetContextPic(nullptr);
    box->SetCoverPic(nullptr);
}

std::string PropText(const SPropInfo& prop)
{
    std::string text;
    g_EquipmentProp.GetBaseProStr(text, prop.type, prop.value);
    return text;
}

} // namespace

bool CMagicWeaponUpgradeWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!Build(builder, parent, definition) || !BindClick(kClose, [this] { Close(); })
        || !BindClick(kUseGold, [this] { OnClickUseGold(); }))
        return false;
    // The pictures of the next soul come from this table, so the window isn't made without it.
    if (!XmlTable(kSoulTable).GetRootNode())
        return false;
    // The boxes must be in place before ClearForInValiadMagic, which looks them up by tag to empty
    // them.
    addChild(MakeBox(kWeaponBoxAt), 0, kWeaponBox);
    addChild(MakeBox(kMaterialBoxAt), 0, kMaterialBox);
    SetUseGold(false);
    ClearForInValiadMagic();
    return true;
}

// Gives 0 only for a context that can't be decoded as one for magic weapons; all other events give
// 1, handled or not.
int CMagicWeaponUpgradeWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case MagicWeaponUpgradeEvent::Context: {
        const auto context = DecodeTagged<SMagicWeaponUpgradeLvContext_SC>(arg.Payload(), ComposeKind::MagicWeapon);
        if (!context)
            return 0;
        SetMagicWeaponDetailInfo(*context);
        break;
    }
    case MagicWeaponUpgradeEvent::SetWeapon:
        // Only the uid changes here. The panel and the costs stay those of the earlier weapon
        // until a context for the new one arrives.
        if (const Uid* uid = arg.Object<Uid>()) {
            m_uid = *uid;
            SetVisible(kNoWeapon, false);
        }
        break;
    case MagicWeaponUpgradeEvent::Start:
        AlertMagicWeaponUpgrade();
        break;
    case MagicWeaponUpgradeEvent::Confirmed:
        // Any answer other than kDontAsk counts as kAsk. The choice is kept, so after kDontAsk
        // later upgrades skip the prompt.
        m_promptChoice = arg.First() == kDontAsk ? kDontAsk : kAsk;
        SetUseGold(true);
        SendUpgrade();
        break;
    case MagicWeaponUpgradeEvent::Clear:
        ClearForInValiadMagic();
        break;
    default:
        break;
    }
    return 1;
}

// Fills the panel in stages, the weapon first, then its next level and the price. It stops at the
// first piece that can't be found, and the stages after that keep what they showed.
void CMagicWeaponUpgradeWnd::SetMagicWeaponDetailInfo(const SMagicWeaponUpgradeLvContext_SC& context)
{
    // An answer for a weapon that is no longer chosen changes nothing.
    if (m_uid == kNoUid || context.weaponUid != m_uid)
        return;
    // Hidden at the start so that an early stop can't leave the toggle of an earlier weapon on
    // show; it comes back near the end if gold is an option.
    SetVisible(kUseGold, false);
    m_materialGoodsId = context.materialGoodsId;
    m_materialNeeded = context.materialNeeded;
    m_materialHeld = context.materialHeld;
    m_goldCost = context.goldCost;
    // Both come from this context even where the panel stops early, so that none of an earlier weapon's is left.
    m_materialEnough = context.materialHeld >= context.materialNeeded;
    m_silverEnough = LordProp(en_Creature_PropID_HoldSilver) >= context.silverCost;

    const IGoods* weapon = FindGoods(context.weaponUid);
    if (!weapon)
        return;
    const int quality = weapon->GetPropNum(GoodsProp::Quality);
    SetText(kWeaponName, Format("%s %d级"_gbk, weapon->GetName(), weapon->GetPropNum(GoodsProp::Level)),
            g_EquipmentProp.GetColorByQuality(quality));
    auto* weaponBox = childByTag<XViewbox>(kWeaponBox);
    if (!weaponBox || !ShowGoodsInCell(*weaponBox, quality, weapon->GetPropNum(GoodsProp::ImageID)))
        return;
    const auto* magic = dynamic_cast<const IMagicWeapon*>(weapon);
    const std::vector<SPropInfo> props = magic ? magic->GetBaseProp() : std::vector<SPropInfo>();
    // A weapon with fewer properties gets an empty text for the rest, which clears an earlier
    // weapon's.
    for (int i = 0; i < kShownProps; ++i)
        SetText(kFirstProp + i, i < std::ssize(props) ? PropText(props[static_cast<size_t>(i)]) : std::string());

    // At the top level there is no next level or price: their texts, pictures and controls are
    // cleared and the method ends here.
    if (weapon->GetPropNum(GoodsProp::CanUpgrade) < 1) {
        SetText(kNextLevel, "当前法器为最大等级!"_gbk, kRed);
        for (const int label : {kNextFirstProp, kNextSecondProp, kMaterialName, kMaterialCount})
            SetText(label, "");
        EmptyBox(childByTag<XViewbox>(kMaterialBox));
        if (XWindow* soul = Find(kNextSoul))
            soul->SetBackGroundBitmap(nullptr);
        for (const int control : kCostControls)
            SetVisible(control, false);
        return;
    }
    // Undoes the hiding done for a weapon at its top level. The gold controls among them are set
    // again below, according to the cost.
    for (const int control : kCostControls)
        SetVisible(control, true);
    const TiXmlElement* next = GoodsRow(context.nextGoodsId);
    const TiXmlElement* material = GoodsRow(context.materialGoodsId);
    if (!next || !material)
        return;

    // A remainder of 0 stands for the highest level: 3005 % 5 is 0 and shows as 5, while 3002 % 5
    // shows as 2.
    const int materialLevel = context.materialGoodsId % kMaterialLevels;
    const int materialQuality = IntAttribute(material, "QualityID");
    SetText(
        kMaterialName,
        Format("%s %d级"_gbk, GbkAttribute(material, "szName"), materialLevel == 0 ? kMaterialLevels : materialLevel),
        g_EquipmentProp.GetColorByQuality(materialQuality));
    auto* materialBox = childByTag<XViewbox>(kMaterialBox);
    if (!materialBox || !ShowGoodsInCell(*materialBox, materialQuality, IntAttribute(material, "PacketID")))
        return;

    // The row is found by what it leads to: its succeed attribute holds the next level's goods id.
    const TiXmlElement* arms = XmlTable("scp/arms.xml").GetNodeByProp("succeed", context.nextGoodsId);
    if (!arms)
        return;
    const std::string nextName = Format("%s %d级"_gbk, GbkAttribute(arms, "szName"), IntAttribute(arms, "level"));

    if (auto* count = Find<XLabel>(kMaterialCount)) {
        // Sets the count half the name's width to the right of the name's position: a name at x
        // 600 that is 120 wide puts it at 660. The name's text must be set before this, as its
        // width depends on it.
        if (const auto* name = Find<XLabel>(kMaterialName))
            count->setPosition({name->position().x + name->GetContentSize().width / 2, name->position().y});
        if (m_materialEnough) {
            count->SetOutline(1, kBlack);
            count->SetFontColor(kWhite);
        } else {
            count->setStroke(false);
            count->SetFontColor(kRed);
        }
        count->setGbkString(Format(" (%d/%d)", context.materialHeld, context.materialNeeded));
    }

    SetText(kNextLevel, Format("下一级%s"_gbk, nextName), kGreen);
    SetVisible(kFirstRise, true);
    SetVisible(kSecondRise, true);
    ShowPrice(Find<XLabel>(kSilver), context.silverCost, LordProp(en_Creature_PropID_HoldSilver));

    for (int i = 0; i < kShownProps; ++i) {
        // The table numbers its properties from 0, so the first is PropID0 with PropValue0.
        const SPropInfo prop{IntAttribute(next, Format("PropID%d", i).c_str()),
                             IntAttribute(next, Format("PropValue%d", i).c_str())};
        SetText(kNextFirstProp + i, PropText(prop));
    }

    // A gold cost of 0 means that gold can't replace the material, so the price and the toggle are
    // hidden.
    const bool goldOption = context.goldCost > 0;
    for (const int control : {kGold, kGoldIcon, kUseGold, kGoldCaption})
        SetVisible(control, goldOption);
    if (goldOption)
        ShowPrice(Find<XLabel>(kGold), context.goldCost, LordProp(en_Creature_PropID_HoldGold));

    // Without a source number of at least 1, or without its sprite, the soul's picture is left as
    // it is.
    const int src = IntAttribute(XmlTable(kSoulTable).GetNodeByProp("id", context.nextGoodsId), "src");
    if (XWindow* soul = Find(kNextSoul); soul && src >= 1)
        if (auto picture = g_GlobalClient.GetSprite(src)) {
            picture->setColor(kWhite);
            picture->setOpacity(255);
            soul->SetBackGroundBitmap(picture);
        }
}

void CMagicWeaponUpgradeWnd::OnClickUseGold()
{
    SetUseGold(!m_useGold);
}

void CMagicWeaponUpgradeWnd::SetUseGold(bool on)
{
    m_useGold = on;
    // The toggle shows its state by its picture and stays tappable either way.
    if (auto* button = Find<XButton>(kUseGold))
        button->SetButtonState(on ? ButtonState::Up : ButtonState::Disabled);
}

// Handles a press of the upgrade button: a weapon must be chosen and the checks passed before
// anything is sent or asked.
void CMagicWeaponUpgradeWnd::AlertMagicWeaponUpgrade()
{
    if (m_uid == kNoUid)
        return ShowFloatMsg(FloatMsgId::SelectWeaponFirst);
    if (!DealBeforeUpgrade())
        return;
    // The checks let missing material through only when gold is on, so the prompt appears just for
    // that case. Enough material, or an earlier kDontAsk, sends at once.
    if (m_promptChoice == kDontAsk || m_materialEnough)
        return SendUpgrade();
    auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt);
    if (!prompt)
        return;
    prompt->OnHideBg();
    prompt->OnEvent(PromptEvent::ReplaceMaterialPrice, WndArg::Numbers(m_goldCost, sizeof(int32_t)));
}

// Stops at the first failed check, so the player sees one message at a time. A weapon that can't
// be found fails without any.
bool CMagicWeaponUpgradeWnd::DealBeforeUpgrade() const
{
    const IGoods* weapon = FindGoods(m_uid);
    if (!weapon)
        return false;
    // A weapon at its top level says so before any price is weighed.
    if (weapon->GetPropNum(GoodsProp::CanUpgrade) < 1) {
        ShowFloatMsg(FloatMsgId::WeaponAtTopLevel);
        return false;
    }
    // Compares with the gold held now, not at the time of the context: a cost of 50 with 40 held
    // is refused, with 50 it passes.
    if (m_useGold && LordProp(en_Creature_PropID_HoldGold) < m_goldCost) {
        ShowFloatMsg(FloatMsgId::NotEnoughGold);
        return false;
    }
    // Material is required only while gold is off, as gold pays for what is missing.
    if (!m_useGold && m_materialHeld < m_materialNeeded) {
        ShowFloatMsg(FloatMsgId::NotEnoughMaterials);
        return false;
    }
    // Unlike gold, silver is judged by the result stored when the context arrived.
    if (!m_silverEnough) {
        ShowFloatMsg(FloatMsgId::NotEnoughSilver);
        return false;
    }
    return true;
}

// The request carries the kind and the weapon's uid. The gold toggle is not part of it and acts
// only on the checks made before.
void CMagicWeaponUpgradeWnd::SendUpgrade() const
{
    if (m_uid == kNoUid)
        return;
    SendToScene(MainId::Compose, ComposeMsg::Perform, SMagicWeaponRequest{ComposeKind::MagicWeapon, m_uid});
}

// Empties the panel only: the chosen uid and the stored costs stay, so a context for the same
// weapon can still fill it again.
void CMagicWeaponUpgradeWnd::ClearForInValiadMagic()
{
    for (const int label : {kWeaponName, kFirstProp, kSecondProp, kMaterialName, kMaterialCount, kNextLevel, kSilver,
                            kNextFirstProp, kNextSecondProp})
        SetText(label, "");
    EmptyBox(childByTag<XViewbox>(kWeaponBox));
    EmptyBox(childByTag<XViewbox>(kMaterialBox));
    for (const int control :
         {int{kFirstRise}, int{kSecondRise}, int{kGold}, int{kGoldIcon}, int{kUseGold}, int{kGoldCaption}})
        SetVisible(control, false);
    if (XWindow* soul = Find(kNextSoul))
        soul->SetBackGroundBitmap(nullptr);
}

// Tells the magic weapon window first, then forgets the weapon, so that a late context finds none
// chosen and is ignored.
void CMagicWeaponUpgradeWnd::Close()
{
    NotifyWnd(WndId::MagicWeapon, MagicWeaponEvent::UpgradeClosed);
    m_uid = kNoUid;
    removeAllChildren();
    DoExit();
}
