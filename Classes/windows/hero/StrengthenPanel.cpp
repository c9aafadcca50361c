// The strengthening window's panel: the chosen item's picture, level, price, success rate and properties before
// and after, as the server's context gives them.

#include "windows/hero/StrengthenShared.h"
#include "windows/hero/StrengthenWnd.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Compose.h"
#include "protocol/Properties.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "windows/hero/EquipmentProp.h"
#include "world/Lord.h"

using strengthen::FitInto;
using strengthen::kBlack;
using strengthen::kGoldOff;
using strengthen::LevelText;

namespace {

/// The whole window's size less this in each direction holds the item's picture.
constexpr float kPictureMargin = 10;

// The server's rate counts hundredths of a percent: 8550 shows as 85, the remainder being dropped,
// and 10000 fills the bar.
constexpr int kRatePercentDivisor = 100;
constexpr int kFullBar = 100;

using engine::colors::kRed;
using engine::colors::kWhite;

} // namespace

// The panel

void CStrengthenWnd::OnContext(Bytes payload)
{
    // A payload that does not decode as an equipment context changes nothing.
    const auto context = DecodeTagged<SEquipUpgradeLvContext_SC>(payload, ComposeKind::Equipment);
    if (!context)
        return;
    const IContainerGoods* goods = GoodsOf(m_selectedRow);
    // An answer for an item that is no longer chosen leaves the button and the panel alone.
    if (goods && goods->GetUID() == context->goodsUid) {
        // Must be set before FillPanel, which reads it to choose between the next level and the
        // top-level text; OnTick reads it too.
        m_canStrengthen = context->canStrengthen != 0 ? 1 : 0;
        if (m_canStrengthen == 0)
            ShowFloatMsg(FloatMsgId::StrengthenAtTopLevel);
        SetButtonOn(kStrengthen, m_canStrengthen != 0);
        FillPanel(*context, *goods);
    }
    // Done for an item that is not chosen as well, since its row may still be in the list; a uid
    // that is not listed is ignored.
    RefreshRowLevel(context->goodsUid);
}

// Mixes two sources: level, quality and present properties come from the client's own item, while
// cost, rate, cool-down and the next values come from the server's answer.
void CStrengthenWnd::FillPanel(const SEquipUpgradeLvContext_SC& context, const IContainerGoods& goods)
{
    // The answer has arrived, so OnTick may ask again when the cool-down it brings has run out.
    m_queryPending = 0;
    m_coolDown = context.coolDownSeconds;

    const int quality = goods.GetPropNum(GoodsProp::Quality);
    if (XWindow* picture = Find(kPicture)) {
        // One frame and one icon, however many answers come.
        picture->removeAllChildren();
        const engine::Size size = picture->contentSize();
        const engine::Point centre = size.center();
        // The frame is added before the icon so that the icon is drawn over it; a missing sprite
        // is skipped and the other still shows.
        for (auto sprite : {g_EquipmentProp.GetSpriteByQuality(quality),
                            g_GlobalClient.GetSprite(goods.GetPropNum(GoodsProp::ImageID))}) {
            if (!sprite)
                continue;
            FitInto(*sprite, size, kPictureMargin, centre);
            picture->addChild(sprite);
        }
    }
    SetText(kName, goods.GetName(), g_EquipmentProp.GetColorByQuality(quality));
    const int level = goods.GetPropNum(GoodsProp::Level);
    SetText(kLevel, LevelText(level));
    const bool canStrengthen = m_canStrengthen != 0;
    SetVisible(kLevelMarker, canStrengthen);
    if (canStrengthen)
        SetText(kNextLevel, LevelText(level + 1), kBlack);
    else
        SetText(kNextLevel, "(满级)"_gbk, kRed);

    if (auto* cost = Find<XLabel>(kCost)) {
        // Red only when the cost exceeds the silver held; an exact match stays white. Each branch
        // sets both outline and colour, because the label keeps its look from the item before.
        if (context.silverCost > LordProp(en_Creature_PropID_HoldSilver)) {
            cost->setStroke(false);
            cost->SetFontColor(kRed);
        } else {
            cost->SetOutline(1, kBlack);
            cost->SetFontColor(kWhite);
        }
        cost->setGbkString(Format("%d", context.silverCost));
    }

    // Goods that are not equipment give a null pointer here and so empty property lists, which
    // hides the property rows below.
    const auto* equipment = dynamic_cast<const IEquipment*>(goods.GetGoods());
    const std::vector<SPropInfo> base = equipment ? equipment->GetBaseProp() : std::vector<SPropInfo>();
    // A property's name and value, each in its control.
    const auto showProp = [this](int nameControl, int valueControl, const SPropInfo& prop) {
        std::string name;
        g_EquipmentProp.GetBaseNameStr(name, prop.type);
        SetText(nameControl, Format("%s:", name));
        SetVisible(nameControl, true);
        SetText(valueControl, Format("%d", prop.value));
        SetVisible(valueControl, true);
    };
    // Each row is hidden first, so an item with fewer properties leaves nothing of the last one on
    // show. With two properties, rows 0 and 1 are shown again and the rest stay hidden.
    for (int i = 0; i < kShownProps; ++i) {
        for (const int control : {kBaseName + i, kBaseValue + i, kBaseNext + i, kBaseMarker + i})
            SetVisible(control, false);
        if (i >= std::ssize(base) || base[static_cast<size_t>(i)].type <= 0)
            continue;
        showProp(kBaseName + i, kBaseValue + i, base[static_cast<size_t>(i)]);
        if (canStrengthen) {
            SetVisible(kBaseMarker + i, true);
            // The server's next values are matched to the item's base properties by position, not
            // by type.
            SetText(kBaseNext + i, Format("%d", context.next[i].value));
            SetVisible(kBaseNext + i, true);
        }
    }

    // Appended properties show their present value alone; strengthening previews cover the base
    // ones.
    const std::vector<SPropInfo> append = equipment ? equipment->GetAppendProp() : std::vector<SPropInfo>();
    SetVisible(kAppendCaption, !append.empty());
    for (int i = 0; i < kShownProps; ++i) {
        SetVisible(kAppendName + i, false);
        SetVisible(kAppendValue + i, false);
        if (i >= std::ssize(append) || append[static_cast<size_t>(i)].type <= 0)
            continue;
        showProp(kAppendName + i, kAppendValue + i, append[static_cast<size_t>(i)]);
    }

    const int rate = context.successRate / kRatePercentDivisor;
    SetText(kRate, Format("%d%%", rate));
    if (auto* bar = Find<XProgressbar>(kRateBar)) {
        bar->SetMaxValue(kFullBar);
        bar->SetCurValue(static_cast<float>(rate));
    }
}

// Empties the panel and switches gold off, but leaves the chosen row, the cool-down and the
// pending query to the callers. OnRow and OnShowItem ask for a context without gold afterwards,
// which agrees with the reset toggle.
void CStrengthenWnd::ClearPanel()
{
    if (XWindow* picture = Find(kPicture)) {
        picture->SetBackGroundBitmap(nullptr);
        picture->removeAllChildren();
    }
    for (const int control : {kName, kLevel, kCost, kRate, kNextLevel})
        SetText(control, "");
    for (int i = 0; i < kShownProps; ++i) {
        for (const int control : {kBaseName + i, kBaseValue + i, kBaseNext + i, kAppendName + i, kAppendValue + i})
            SetText(control, "");
        // Markers are hidden rather than emptied, and FillPanel shows them again where a next
        // value exists.
        SetVisible(kBaseMarker + i, false);
    }
    SetVisible(kAppendCaption, false);
    SetVisible(kLevelMarker, false);
    if (auto* bar = Find<XProgressbar>(kRateBar)) {
        bar->SetMaxValue(kFullBar);
        bar->SetCurValue(0);
    }
    m_useGold = 0;
    // The toggle's look follows its state.
    if (auto* toggle = Find<XButton>(kUseGold)) {
        toggle->SetBitmapUp(engine::Sprite::fromPicture(kGoldOff).get());
        toggle->SetBitmapDown(engine::Sprite::fromPicture(kGoldOff).get());
    }
}
