/*
 * Builds the bag's cards for one item: equipment, a fragment or a magic weapon. The base class
 * supplies the pieces, and each card's refresh method stores the item's uid and adds them in turn,
 * stopping if the picture or the description cannot be made. Buttons come after those checks, so a
 * card cut short offers neither sale nor use. What the buttons do starts from the stored uid:
 * selling opens the prompt, while using opens the hero or weapon window first and then tells the
 * bag.
 */
#include "windows/hero/BagCards.h"

#include "IGoods.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Things.h"
#include "ui/Windows.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/Bag.h"
#include "wndevents/Hero.h"
#include "wndevents/MagicWeapon.h"
#include "world/Lord.h"

namespace {

using engine::Color;
using engine::Point;

constexpr Point kPicturePlace{310, 415};
constexpr int kPictureInset = 10;
constexpr Point kNamePlace{75, 495};
constexpr float kCaptionX = 80;
constexpr float kValueX = 180;
// Heights grow upwards, so later lines subtract the step: the three rows lie at 425, 400 and 375,
// the bonuses at 320, 290 and 260.
constexpr float kFirstRowY = 425;
constexpr float kRowStep = 25;
constexpr float kBonusY = 320;
constexpr float kBonusStep = 30;
constexpr float kBaseBonusX = 80;
constexpr Point kAdditionalCaption{220, 320};
constexpr float kAdditionalBonusX = 275;
constexpr int kBonusTagStep = 10;
constexpr Point kCoinPlace{135, 55};
constexpr Point kPriceCaption{75, 75};
constexpr Point kPriceValue{180, 75};
constexpr Point kDescriptionPlace{80, 175};
constexpr float kDescriptionWidth = 300;
constexpr float kSellX = 90;
// A fragment card has no use button, so its sell button stands alone between the two usual places,
// 90 and 280.
constexpr float kLoneSellX = 180;
constexpr float kUseX = 280;

constexpr int kNameSize = 24;
constexpr int kTextSize = 20;
constexpr int kDescriptionSize = 22;
constexpr int kButtonTextSize = 22;

using engine::colors::kBlack;
using engine::colors::kWhite;
using engine::colors::kYellow;
constexpr Color kDarkRed{167, 5, 5};
constexpr Color kGreen{38, 250, 48};
constexpr Color kBrown{76, 43, 28};

// Limits both the bonus lines drawn in a column and the property columns read for a fragment.
constexpr int kMostBonuses = 3;

engine::Ref<XLabel> MakeLabel(std::string_view text, int size, Color color, Point anchor, Point place)
{
    auto label = XLabel::CreateText(text, size, color, anchor);
    label->setPosition(place);
    return label;
}

/// Adds with the tag, or with none when it is below 0.
void Put(XWindow& card, const engine::Ref<XLabel>& label, int tag = -1)
{
    if (tag >= 0)
        card.addChild(label.get(), 0, tag);
    else
        card.addChild(label.get());
}

const TiXmlElement* GoodsRow(int goodsId)
{
    return XmlTable("scp/goods.xml").GetNodeByProp("id", goodsId);
}

/// Opens another window on the running desktop for a card's item.
IWndMgr* Windows()
{
    return g_GlobalClient.GetWndMgr();
}

void ClosePackSackWnd()
{
    if (IWndMgr* windows = Windows())
        windows->OnEvent(WndId::PackSack, BagEvent::Used);
}

} // namespace

CBagCard::CBagCard()
{
    SetWndTraits(WndTraits::Enabled, true);
}

void CBagCard::OnSellEquipment(XWindow*)
{
    // Only asks the question; the sale waits until the player confirms it in the prompt.
    if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->SaleEquipment(SSellGoods{m_goodsUid});
}

bool CBagCard::AddPicture(int quality, int imageId, Background background)
{
    auto frame = g_GlobalClient.GetSprite("common/box_80.png");
    // A missing frame ends only those cards that require one; the others show the item in a box
    // without it.
    if (!frame && background == Background::Required)
        return false;
    auto box = XViewbox::Create();
    box->setPosition(kPicturePlace);
    box->SetInset(kPictureInset);
    box->SetWndTraits(WndTraits::Enabled, false);
    if (frame) {
        box->setContentSize(frame->contentSize());
        box->SetBackGroundBitmap(frame);
    }
    // The box joins the card only once the item's picture is in it. On failure the card is left
    // without a box, and the callers stop there.
    if (!ShowGoodsInCell(*box, quality, imageId))
        return false;
    addChild(box.get(), 0, kPicture);
    return true;
}

void CBagCard::AddName(std::string_view name, int quality)
{
    auto label = MakeLabel(name, kNameSize, g_EquipmentProp.GetColorByQuality(quality), {0, 1}, kNamePlace);
    label->SetOutline(1, kBlack);
    Put(*this, label, kName);
}

void CBagCard::SetNameOutline(Color color)
{
    // Needs AddName to have run, as the label is found by its tag; before that the call does
    // nothing.
    if (auto* name = childByTag<XLabel>(kName))
        name->setStrokeColor(color);
}

void CBagCard::AddRow(float y, std::string_view caption, std::string_view value, int tag)
{
    // The caption gets no tag. Only the value can be looked up later.
    Put(*this, MakeLabel(caption, kTextSize, kBlack, {0, 0.5f}, {kCaptionX, y}));
    Put(*this, MakeLabel(value, kTextSize, kDarkRed, {0, 0.5f}, {kValueX, y}), tag);
}

void CBagCard::AddBonuses(const std::vector<SPropInfo>& bonuses, float x, bool additional)
{
    // Bonuses after the third are left out. The third has i = 2, so it lies at 320 - 2 * 30 = 260
    // and its tag is kFirstBonus + 20.
    for (size_t i = 0; i < bonuses.size() && i < kMostBonuses; ++i) {
        std::string text;
        g_EquipmentProp.GetBaseProStr(text, bonuses[i].type, bonuses[i].value);
        const Point place{x, kBonusY - kBonusStep * static_cast<float>(i)};
        auto label = MakeLabel(text, kTextSize, additional ? kGreen : kBlack, {0, 0.5f}, place);
        if (additional)
            label->SetOutline(1, kBlack);
        // The additional bonuses repeat the tags of the base ones.
        Put(*this, label, kFirstBonus + kBonusTagStep * static_cast<int>(i));
    }
}

void CBagCard::AddPrice(int price, PriceSize size)
{
    if (auto coin = g_GlobalClient.GetSprite("common/silvercoin_icon.png")) {
        coin->setAnchor({0, 0});
        coin->setPosition(kCoinPlace);
        addChild(coin.get());
    }
    auto caption = MakeLabel("价格:"_gbk, kTextSize, kYellow, {0, 0.5f}, kPriceCaption);
    caption->SetOutline(1, kBlack);
    Put(*this, caption);
    // The number behind a PriceSize is the font size itself, which is why a cast is enough.
    auto value = MakeLabel(std::to_string(price), static_cast<int>(size), kWhite, {0, 0.5f}, kPriceValue);
    value->SetOutline(1, kBlack);
    Put(*this, value, kPrice);
}

bool CBagCard::AddDescription(int goodsId)
{
    // An id that is not in the table adds no label; the callers take the false as the sign to add
    // no buttons.
    const TiXmlElement* row = GoodsRow(goodsId);
    if (!row)
        return false;
    auto label = MakeLabel({}, kDescriptionSize, kBlack, {0, 1}, kDescriptionPlace);
    // The width is fixed and the height left open, so a long text wraps. With its anchor at the
    // top left, the label grows downwards from its place.
    label->SetDimensions({kDescriptionWidth, 0});
    label->SetHorizontal(0);
    label->SetVertical(1);
    label->setGbkString(GbkAttribute(row, "Des"));
    Put(*this, label, kDescription);
    return true;
}

void CBagCard::AddButton(std::string_view caption, float x, int tag, std::function<void()> handler)
{
    auto button = XButton::Create();
    // Without its pictures the button is left out, and the rest of the card is not affected.
    if (!button->InitButtonView("common/btn_black_116.png", "common/btn_red_116.png", "common/btn_red_116.png"))
        return;
    button->SetFontName(Typeface::kPlain);
    button->SetFontColor(kWhite);
    button->SetFontSize(kButtonTextSize);
    const engine::Sprite* up = button->GetBitmapUp();
    // The button takes the size of its normal picture, or an empty size if there is none.
    button->SetWindowPos({{x, 0}, up ? up->contentSize() : engine::Size{}});
    // The caption is centred in the size that the button has by now.
    button->setUtf8String(ToUtf8(caption));
    button->SetWndTraits(WndTraits::Enabled, true);
    button->SetSimple(true);
    // The handler is moved into the button because the parameter ends with this call. The wrapper
    // drops the window argument, which the handlers do not need.
    button->ClickHandler = [handler = std::move(handler)](XWindow*) { handler(); };
    addChild(button.get(), 0, tag);
}

// Equipment

void CEquipmentContainer::RefreshEquipInfo(SEuqipParam param)
{
    // Nothing is cleared beforehand and each piece is added as a new child, so the card has to be
    // empty when this is called.
    m_param = param;
    m_goodsUid = param.goodsUid;
    // One uid, looked up in two ways: as equipment for the bonuses and as goods for name and
    // properties. If a lookup fails, its numbers read as 0 and its lists as empty.
    const auto* equipment = FindThing<IEquipment>(m_goodsUid);
    const IGoods* goods = FindGoods(m_goodsUid);
    const auto prop = [goods](int id) { return goods ? goods->GetPropNum(id) : 0; };
    const int quality = prop(GoodsProp::Quality);
    const int type = prop(GoodsProp::Type);

    if (!AddPicture(quality, prop(GoodsProp::ImageID), Background::Optional))
        return;
    AddName(goods ? goods->GetName() : std::string_view(), quality);

    std::string level;
    // A tally is written as level 1 whatever its Level property holds.
    if (type == EquipmentType::Tally)
        level = NeedLevelText(1);
    else
        g_EquipmentProp.GetLevelStr(prop(GoodsProp::Level), level);
    std::string typeLine;
    g_EquipmentProp.GetEquipmentTypeStr(type, prop(GoodsProp::NeedOccupation), typeLine);
    AddRow(kFirstRowY, "装备等级:"_gbk, level, kFirstRow);
    AddRow(kFirstRowY - kRowStep, "装备需求:"_gbk, NeedLevelText(prop(GoodsProp::NeedLevel)), kSecondRow);
    AddRow(kFirstRowY - 2 * kRowStep, "装备类型:"_gbk, typeLine, kThirdRow);

    const auto additional = equipment ? equipment->GetAppendProp() : std::vector<SPropInfo>{};
    AddBonuses(equipment ? equipment->GetBaseProp() : std::vector<SPropInfo>{}, kBaseBonusX, false);
    // The additional bonuses form a second column at x 275, level with the base ones at 80.
    // Without any, their caption is left out too.
    if (!additional.empty()) {
        Put(*this, MakeLabel("附加："_gbk, kTextSize, kBlack, {0, 0.5f}, kAdditionalCaption));
        AddBonuses(additional, kAdditionalBonusX, true);
    }
    // Replaces the black outline from AddName, so it has to come after it. Only equipment has a
    // brown one.
    SetNameOutline(kBrown);

    AddPrice(prop(GoodsProp::SellPrice), PriceSize::Equipment);
    if (!AddDescription(goods ? goods->GetGoodsID() : 0))
        return;
    AddButton("出售"_gbk, kSellX, kSell, [this] { OnSellEquipment(this); });
    AddButton("使用"_gbk, kUseX, kUse, [this] { OnUseEquipment(this); });
}

void CEquipmentContainer::OnUseEquipment(XWindow*)
{
    // The order matters: the hero window needs the uid that this card holds, and the event to the
    // bag can take the card away. Nothing that uses the card may follow that event.
    OnPopHeroWnd();
    ClosePackSackWnd();
}

void CEquipmentContainer::OnPopHeroWnd() const
{
    IWndMgr* windows = Windows();
    XDesktop* desktop = windows ? RunningDesktop() : nullptr;
    if (!desktop)
        return;
    // Created and shown before the events are sent, so that they find a window to act on.
    windows->CreateWnd(WndId::HeroAttr, desktop);
    windows->ShowWnd(WndId::HeroAttr, desktop, true);
    // A copy: the bag and this card go before the hero window is done with it.
    const Uid uid = m_goodsUid;
    windows->OnEvent(WndId::HeroAttr, HeroEvent::GotoEquipment, WndArg::OfObject(uid));
    windows->OnEvent(WndId::HeroAttr, HeroEvent::TrainingChanged);
}

// Fragments

std::vector<SPropInfo> CFragContainer::SaveFragAttribute(int goodsId)
{
    const TiXmlElement* row = XmlTable("scp/frags.xml").GetNodeByProp("id", goodsId);
    std::vector<SPropInfo> bonuses;
    // The columns count from 1 here, and the first type of 0 or less ends the list: with PropID1 =
    // 5 and PropID2 = 0 the result is one bonus, whatever PropID3 holds.
    for (int i = 1; i <= kMostBonuses; ++i) {
        const SPropInfo bonus{IntAttribute(row, Format("PropID%d", i).c_str()),
                              IntAttribute(row, Format("PropValue%d", i).c_str())};
        if (bonus.type <= 0)
            break;
        bonuses.push_back(bonus);
    }
    return bonuses;
}

SFragInfo CFragContainer::GatherFragInfo(Uid uid)
{
    SFragInfo info;
    const IGoods* goods = FindGoods(uid);
    if (!goods)
        return info;
    info.name = goods->GetName();
    info.imageId = goods->GetPropNum(GoodsProp::ImageID);
    info.level = goods->GetPropNum(GoodsProp::Level);
    info.goodsId = goods->GetGoodsID();
    // Without its row in the goods table, all that comes after the goods id stays zero.
    const TiXmlElement* row = GoodsRow(info.goodsId);
    if (!row)
        return info;
    // The needed level comes from the table row, while quality and price are asked of the item
    // itself.
    info.needLevel = IntAttribute(row, "NeedLevel");
    info.quality = goods->GetPropNum(GoodsProp::Quality);
    const auto bonuses = SaveFragAttribute(info.goodsId);
    // Copies as many bonuses as there is room for. Places left over keep type 0, which
    // RefreshContainer takes as the end of the list.
    std::copy_n(bonuses.begin(), std::min(bonuses.size(), info.props.size()), info.props.begin());
    info.price = goods->GetPropNum(GoodsProp::SellPrice);
    return info;
}

void CFragContainer::RefreshContainer(SFragParam param)
{
    m_param = param;
    m_goodsUid = param.goodsUid;
    const SFragInfo info = GatherFragInfo(m_goodsUid);

    if (!AddPicture(info.quality, info.imageId, Background::Optional))
        return;
    AddName(info.name, info.quality);
    // SFragInfo does not carry the number of pieces needed, so the item is looked up once more for
    // it.
    AddRow(kFirstRowY, "需求个数:"_gbk, std::to_string(PropOf(FindGoods(m_goodsUid), GoodsProp::CompleteNumber)),
           kFirstRow);
    AddRow(kFirstRowY - kRowStep, "穿戴需求:"_gbk, NeedLevelText(info.needLevel), kSecondRow);
    AddRow(kFirstRowY - 2 * kRowStep, "装备类型:"_gbk, "碎片"_gbk, kThirdRow);
    std::vector<SPropInfo> bonuses;
    // Turns the fixed array back into a list that ends at the last real bonus; otherwise
    // AddBonuses would draw the unused places too.
    for (const SPropInfo& bonus : info.props) {
        if (bonus.type <= 0)
            break;
        bonuses.push_back(bonus);
    }
    AddBonuses(bonuses, kBaseBonusX, false);

    if (!AddDescription(info.goodsId))
        return;
    AddPrice(info.price, PriceSize::Other);
    AddButton("出售"_gbk, kLoneSellX, kSell, [this] { OnSellEquipment(this); });
}

// Magic weapons

void CMagicWeaponContainer::RefreshContainer(SArmsParam param)
{
    m_param = param;
    m_goodsUid = param.goodsUid;
    const auto* weapon = FindThing<IMagicWeapon>(m_goodsUid);
    const IGoods* goods = FindGoods(m_goodsUid);
    const auto prop = [goods](int id) { return goods ? goods->GetPropNum(id) : 0; };
    const int quality = prop(GoodsProp::Quality);

    // Unlike the other two cards, this one is not built at all without its frame.
    if (!AddPicture(quality, prop(GoodsProp::ImageID), Background::Required))
        return;
    AddName(goods ? goods->GetName() : std::string_view(), quality);
    // If the item is gone, the card ends after an empty name, with no rows, price or buttons.
    if (!goods)
        return;
    AddRow(kFirstRowY, "法器等级:"_gbk, NeedLevelText(prop(GoodsProp::Level)), kFirstRow);
    AddRow(kFirstRowY - kRowStep, "穿戴需求:"_gbk, NeedLevelText(prop(GoodsProp::NeedLevel)), kSecondRow);
    AddRow(kFirstRowY - 2 * kRowStep, "装备类型:"_gbk, "四魂"_gbk, kThirdRow);
    AddBonuses(weapon ? weapon->GetBaseProp() : std::vector<SPropInfo>{}, kBaseBonusX, false);

    if (!AddDescription(goods->GetGoodsID()))
        return;
    AddPrice(prop(GoodsProp::SellPrice), PriceSize::Other);
    AddButton("出售"_gbk, kSellX, kSell, [this] { OnSellEquipment(this); });
    AddButton("使用"_gbk, kUseX, kUse, [this] { OnUseEquipment(this); });
}

void CMagicWeaponContainer::OnUseEquipment(XWindow*)
{
    // As with equipment, the other window gets the uid before the bag is told.
    OnPopArmsWnd();
    ClosePackSackWnd();
}

void CMagicWeaponContainer::OnPopArmsWnd() const
{
    IWndMgr* windows = Windows();
    // Opened on the card's own desktop. The event then goes straight to the new window and not
    // through the window manager, so a window that could not be made has to be ruled out first.
    XWindow* weapons = windows ? windows->CreateWnd(WndId::MagicWeapon, GetDesktop()) : nullptr;
    if (!weapons)
        return;
    // A local copy, for the same reason as in OnPopHeroWnd.
    const Uid uid = m_goodsUid;
    weapons->OnEvent(MagicWeaponEvent::ShowWeapon, WndArg::OfObject(uid));
}
