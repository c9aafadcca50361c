/*
 * Looks up a goods id in the goods table and fills the card from that row. The id comes with a
 * window event, after which Fill rebuilds the card, so one window can show item after item. Fill
 * works from the picture down to the property lines and stops at the first thing it cannot find;
 * the labels it has not reached stay blank, since they are cleared at the start.
 */
#include "windows/hero/AttackLookEquipmentWnd.h"

#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "windows/hero/GoodsCard.h"

#include <string>

namespace {

namespace GoodsClass {
enum : int { Equipment = 1, Fragment = 2, FourSouls = 3 };
}

} // namespace

bool CAttackLookEquipmentWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && BindClose(kConfirm) && BindClose(kClose) && MakePopup();
}

bool CAttackLookEquipmentWnd::IsTransparent(engine::Point world) const
{
    return !GetChildWindowFromPoint(world);
}

int CAttackLookEquipmentWnd::OnEvent(unsigned event, const WndArg& arg)
{
    // Both events carry the goods id as their first number and are handled alike. Other events are
    // answered with 1 as well and do not reach the base class.
    if (event == kFromBattleNews || event == kFromTollGate) {
        m_goodsId = arg.First();
        Fill();
    }
    return 1;
}

void CAttackLookEquipmentWnd::Fill()
{
    // A second item replaces the first.
    m_lines.Clear();
    for (const int label : {kName, kLevel, kNeedLevel, kType})
        SetText(label, "");
    XViewBoxs* cells = TryFind<XViewBoxs>(kPicture);
    XViewbox* cell = cells && cells->GetViewBoxNum() > 0 ? cells->GetViewBoxsArray().front().get() : nullptr;
    if (!cell)
        return;
    const CXmlParser& table = XmlTable("scp/goods.xml");
    const TiXmlElement* goods = table.GetNodeByProp("id", m_goodsId);
    if (!goods)
        return;

    // The default of -1 keeps a row without a quality from passing for quality 0.
    const int quality = IntAttribute(goods, "QualityID", -1);
    const auto frame = g_EquipmentProp.GetSpriteByQuality(quality);
    if (!frame)
        return;
    cell->SetContextPic(frame.get());
    const auto picture = g_GlobalClient.GetSprite(IntAttribute(goods, "PacketID"));
    if (!picture)
        return;
    cell->SetCoverPic(picture.get());

    SetText(kName, GbkAttribute(goods, "szName"), g_EquipmentProp.GetColorByQuality(quality));
    SetText(kNeedLevel, NeedLevelText(IntAttribute(goods, "NeedLevel")));

    // The row that the property lines are read from. For a fragment it becomes the equipment named
    // by MapEquipmentID, while name, picture and needed level remain the fragment's own.
    const TiXmlElement* shown = goods;
    std::string type;
    switch (IntAttribute(goods, "Class")) {
    case GoodsClass::Equipment:
        g_EquipmentProp.GetEquipmentTypeStr(IntAttribute(goods, "Subclass"), IntAttribute(goods, "iOccupationID"),
                                            type);
        break;
    case GoodsClass::Fragment:
        shown = table.GetNodeByProp("id", IntAttribute(goods, "MapEquipmentID"));
        if (!shown)
            return;
        type = "碎片"_gbk;
        break;
    case GoodsClass::FourSouls:
        type = "四魂"_gbk;
        SetText(kLevel, "1级"_gbk);
        break;
    default:
        break;
    }
    SetText(kType, type);

    for (int i = 0; i < kGoodsCardProperties; ++i) {
        // The columns count from 0: PropID0 goes with PropValue0, PropID1 with PropValue1.
        const std::string index = std::to_string(i);
        std::string text;
        g_EquipmentProp.GetBaseProStr(text, IntAttribute(shown, ("PropID" + index).c_str()),
                                      IntAttribute(shown, ("PropValue" + index).c_str()));
        m_lines.Add(*this, MakeGoodsCardProperty(text, GoodsCardLine::Prize, i));
    }
}
