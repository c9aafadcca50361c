// The campaign window's chosen gate: the slot that shows it chosen, and the details of the gate beside the slots.

#include "windows/hero/CustomsShared.h"
#include "windows/hero/CustomsWnd.h"

#include "ITollGatePart.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "protocol/TollGates.h"
#include "ui/widgets/XButton.h"
#include "windows/hero/EquipmentProp.h"
#include "world/maps/MapState.h"

using customs::kGateBack;
using customs::kWhite;
using customs::Prop;

namespace {

// The highest hit count still shown in figures.
constexpr int kUnlimitedHits = 1000;
constexpr const char* kSelectedBack = "custom_select_bg.png";
constexpr engine::Color kOnHookText{20, 77, 4};

} // namespace

// Selection and details

void CCustomsWnd::SelectGateById(int gateId)
{
    // Only the last digit of the id decides: 10507 gives page 1, slot 2. SelectSlot then takes
    // whichever gate is stored for that slot, so this relies on the ids of a mode's gates ending
    // in 1 to 9 and then 0 in list order.
    const auto [page, slot] = SlotOf(gateId);
    SelectSlot({page, slot});
}

// Moves the choice to another slot. A slot that is empty or whose gate is locked leaves the
// earlier choice as it is, but a pressed attack button is released either way.
void CCustomsWnd::SelectSlot(SSlot slot)
{
    // SendAttack disables the button it was sent from, and this is where it works again. If that
    // slot is the one chosen now, the hit count below has the last word on the button's state.
    if (m_pressedAttack) {
        if (XButton* pressed = AttackButton(*m_pressedAttack)) {
            pressed->SetButtonState(ButtonState::Up);
            pressed->SetWndTraits(WndTraits::Enabled, true);
        }
        m_pressedAttack.reset();
    }
    const ITollGate* gate = GateOf(slot);
    if (!gate || !gate->IsUnLock())
        return;

    // ClearSelection needs the old m_selected to find the old slot, and it zeroes gateId, so both
    // are set only after it. When the same slot is chosen again it also hides that slot's attack
    // button, hence the button is shown afterwards.
    ClearSelection();
    m_selected = slot;
    g_ExpedtionData.gateId = gate->GetID();
    GatePicture(slot)->SetBackGroundBitmap(engine::Sprite::fromPicture(kSelectedBack));
    XButton* attack = AttackButton(slot);
    attack->setVisible(true);

    ClearDetails();

    const bool canHit = Prop(*gate, en_TollGate_CanHitNum) != 0;
    auto* onHook = Find<XButton>({kActions, kOnHook});
    for (XButton* button : {attack, onHook}) {
        if (!button)
            continue;
        button->SetButtonState(canHit ? ButtonState::Up : ButtonState::Disabled);
        button->SetWndTraits(WndTraits::Enabled, canHit);
    }
    if (onHook)
        onHook->SetFontColor(canHit ? kOnHookText : kWhite);
    // A strategy asked for earlier may be asked for again.
    SetButtonOn({kActions, kStrategy}, true);

    // The panel takes 0.1 seconds to leave and the fill waits 0.2, so the texts change while it is
    // out. Another choice within that time drops this fill, because ClearSelection stops the
    // panel's actions before the next fill is queued.
    if (XWindow* detail = Find({kDetailHolder, kDetail}))
        detail->runAction(engine::sequence({engine::delay(0.2f), engine::call([this] {
                                                FillDetails();
                                                RunNumbered(Find({kDetailHolder, kDetail}), kDetailIn);
                                                RunNumbered(Find(kActions), kActionsIn);
                                            })}));
}

// With nothing selected it still sends both panels out and zeroes gateId, so it can run before the
// first choice.
void CCustomsWnd::ClearSelection()
{
    if (m_selected) {
        if (XWindow* previous = GatePicture(*m_selected)) {
            previous->SetBackGroundBitmap(engine::Sprite::fromPicture(kGateBack));
            previous->SetWndTraits(WndTraits::Enabled, true);
        }
        if (XButton* attack = AttackButton(*m_selected))
            attack->setVisible(false);
        m_selected.reset();
    }
    RunNumbered(Find({kDetailHolder, kDetail}), kDetailOut);
    RunNumbered(Find(kActions), kActionsOut);
    g_ExpedtionData.gateId = 0;
}

void CCustomsWnd::RunNumbered(engine::Node* node, PanelMove move)
{
    if (!node)
        return;
    // Stopping first keeps a move in from working against a move out. The moves are numbered from
    // 1 but stored from 0, so kActionsOut, 4, is m_actions[3]. Create must have filled them before
    // this runs.
    node->stopAllActions();
    node->runAction(m_actions[move - 1]);
}

// The hit count and the shown number are not emptied here; they keep their old text until the next
// FillDetails.
void CCustomsWnd::ClearDetails()
{
    if (XWindow* box = TryFind<XWindow>({kDetailHolder, kDetail, kDropBox}))
        box->removeAllChildren();
    SetText({kDetailHolder, kDetail, kDropName}, "");
    SetText({kDetailHolder, kDetail, kNoDrop}, "");
    SetText(kGateName, "");
    SetVisible({kDetailHolder, kDetail, kDropMark}, false);
    XWindow* back = TryFind<XWindow>(kDetailBack);
    engine::Sprite* picture = back ? back->GetBackGroundBitmap() : nullptr;
    // A picture that is already transparent, as Create leaves it, is not faded again.
    if (picture && picture->opacity() != 0) {
        picture->stopAllActions();
        picture->runAction(engine::fadeOut(0.1f));
    }
}

void CCustomsWnd::FillDetails()
{
    const ITollGate* gate = m_selected ? GateOf(*m_selected) : nullptr;
    if (!gate)
        return;
    SetVisible({kActions, kStrategy}, Prop(*gate, TollGateProp::FightReports) > 0);
    SetText(kGateName, gate->GetName());
    const int hits = Prop(*gate, TollGateProp::HitsLeft);
    // The cast turns a negative count into a huge one, so -1 reads as unlimited just as 1001 does,
    // while 1000 is still shown in figures.
    SetText({kDetailHolder, kDetail, kHits}, static_cast<unsigned>(hits) > kUnlimitedHits
                                                 ? std::string("无限"_gbk)
                                                 : Format("%d/%d", hits, Prop(*gate, TollGateProp::HitLimit)));
    SetText({kDetailHolder, kDetail, kShownNumber}, Format("%d", Prop(*gate, TollGateProp::ShownNumber)));

    // With -1, OnDropBox ignores the click. Of several award goods only the first is shown.
    m_dropGoodsId = -1;
    if (gate->GetAwardGoodsInfoNum() > 0) {
        m_dropGoodsId = gate->GetAwardGoodsInfoByIndex(0);
        const TiXmlElement* goods = XmlTable("scp/goods.xml").GetNodeByProp("id", m_dropGoodsId);
        XWindow* box = Find({kDetailHolder, kDetail, kDropBox});
        if (goods && box) {
            const engine::Size size = box->contentSize();
            const engine::Point centre{size.width / 2, size.height / 2};
            if (auto cell = engine::Sprite::fromFile("common/box_68.png")) {
                cell->setPosition(centre);
                box->addChild(cell);
            }
            const int quality = IntAttribute(goods, "QualityID", -1);
            // The quality frame is added before the goods picture, so the picture lies over it.
            for (auto picture : {g_EquipmentProp.GetSpriteByQuality(quality),
                                 g_GlobalClient.GetSprite(IntAttribute(goods, "PacketID"))}) {
                if (!picture)
                    continue;
                const engine::Size own = picture->contentSize();
                // Leaves 4 units free on each side: in a box 68 wide, a picture 120 wide is scaled
                // by 60 / 120 = 0.5. Width and height are scaled apart, so proportions may change.
                // The test avoids a division by zero.
                if (own.width > 0 && own.height > 0)
                    picture->setScale((size.width - 8) / own.width, (size.height - 8) / own.height);
                picture->setPosition(centre);
                box->addChild(picture);
            }
            SetText({kDetailHolder, kDetail, kDropName}, GbkAttribute(goods, "szName"),
                    g_EquipmentProp.GetColorByQuality(quality));
            SetVisible({kDetailHolder, kDetail, kDropMark}, true);
        } else {
            SetText({kDetailHolder, kDetail, kNoDrop}, "无"_gbk);
        }
    } else {
        SetText({kDetailHolder, kDetail, kNoDrop}, "无"_gbk);
    }
    // A fade out from ClearDetails may still be running and would work against this fade in.
    if (XWindow* back = TryFind<XWindow>(kDetailBack); back && back->GetBackGroundBitmap()) {
        back->GetBackGroundBitmap()->stopAllActions();
        back->GetBackGroundBitmap()->runAction(engine::fadeIn(0.3f));
    }
}
