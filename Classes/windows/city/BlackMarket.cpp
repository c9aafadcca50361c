/*
 * Sells mystery goods: a box click sends a draw request, the server answers with one goods item,
 * and the lord keeps or sells it. OnEvent brings in the server's side: the mask of unlocked boxes,
 * the goods on offer and their clearing. A fresh draw goes through PlayDraw, FlyGoods and
 * ShowGoods, each leading to the next, while goods that were not just drawn go straight to
 * ShowGoods. Boxes are numbered from 1, but their cells, prices and mask bits from 0. m_animating
 * blocks box clicks until the flight has ended.
 */
#include "windows/city/BlackMarket.h"

#include "FloatMsgId.h"
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IGoods.h"
#include "IThingClass.h"
#include "SoundId.h"
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/XmlParser.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "protocol/BlackMarket.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/EquipmentProp.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <tinyxml.h>

namespace {

constexpr const char* kTable = "scp/blackmarket.xml";
constexpr engine::Color kLockedTint{100, 100, 100};
constexpr engine::Color kPlain{255, 255, 255};

constexpr engine::Point kGoodsCellAt{328, 105};
constexpr engine::Size kGoodsCellSize{80, 80};
constexpr int kGoodsCellInset = 10;

constexpr int kDrawFrames = 12;
constexpr engine::Size kDrawFrameSize{365, 355};
constexpr float kDrawFrameSeconds = 0.05f;
constexpr int kDrawZ = 10;
constexpr int kFlightZ = 8;
constexpr int kBaseProps = 3;

std::string ClosedPicture(int box)
{
    return Format("windows/blackmarket/blackmarket_close%d.png", box);
}

std::string OpenPicture(int box)
{
    return Format("windows/blackmarket/blackmarket_open%d.png", box);
}

const char* CellBackground(bool unlocked)
{
    return unlocked ? "windows/blackmarket/blackmarket_enopen_bg.png" : "windows/blackmarket/blackmarket_unopen_bg.png";
}

int FreeCells(unsigned partId)
{
    const IContainer* bag = LordContainer(partId);
    return bag ? bag->GetSpareLocationNum() : 0;
}

engine::Ref<engine::Sprite> GoodsPicture(const IGoods& goods)
{
    return g_GlobalClient.GetSprite(PropOf(&goods, GoodsProp::ImageID));
}

} // namespace

CBlackMarket::~CBlackMarket() = default;

bool CBlackMarket::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!definition || !parent || !Build(builder, parent, definition))
        return false;
    const CXmlParser& table = XmlTable(kTable);
    for (int box = 1; box <= kBoxCount; ++box) {
        // Each box needs its row in the table; one missing row makes the creation fail.
        const TiXmlElement* row = table.GetNodeByProp("id", box);
        if (!row)
            return false;
        m_prices[box - 1] = IntAttribute(row, "silver");
    }
    if (!BindClose(kClose) || !BindClick(kKeep, [this] { OnConfirm(); }) || !BindClick(kSell, [this] { OnSale(); })
        || !BindCells(kBoxes, [this](int) { OnOpenBox(); }))
        return false;
    for (int box = 1; box <= kBoxCount; ++box) {
        // The price labels are consecutive controls: box 1 uses 30, box 2 uses 31.
        SetText(kFirstPrice + box - 1, Format("%d 银币"_gbk, m_prices[box - 1]));
        ShowBox(box, false);
    }

    auto cell = XViewbox::Create();
    cell->SetBackGroundBitmap(engine::Sprite::fromPicture("common/box_80.png"));
    cell->SetInset(kGoodsCellInset);
    cell->setContentSize(kGoodsCellSize);
    cell->setPosition(kGoodsCellAt);
    addChild(cell, 1, kGoodsCell);

    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // A frame picture that cannot be loaded is left out, which shortens the animation. With all 12
    // frames at 0.05 seconds each it lasts 0.6 seconds.
    for (int i = 0; i < kDrawFrames; ++i)
        if (engine::Texture* picture =
                engine::textures().load(Format("windows/blackmarket/blackmarket_animate%d.png", i)))
            frames.push_back(engine::make<engine::SpriteFrame>(picture, engine::Rect{{0, 0}, kDrawFrameSize}));
    m_draw = engine::make<engine::Animation>(std::move(frames), kDrawFrameSeconds);

    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
    // Nothing is on offer yet; OnGoods turns both buttons on and ClearGoods turns them off again.
    SetButtonOn(kKeep, false);
    SetButtonOn(kSell, false);
    return true;
}

void CBlackMarket::onEnter()
{
    XMainWnd::onEnter();
    g_GlobalClient.ReorderWnd(WndId::ActorAttr);
}

int CBlackMarket::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case BlackMarketEvent::BoxStates:
        if (const auto mask = Decode<int32_t>(arg.Payload()))
            OnBoxStates(*mask);
        break;
    case BlackMarketEvent::Goods:
        if (const auto goods = Decode<SBlackMarketGoods>(arg.Payload()))
            OnGoods(goods->uid, goods->drawn);
        break;
    case BlackMarketEvent::ClearGoods:
        ClearGoods();
        break;
    default:
        break;
    }
    return 1;
}

XViewbox* CBlackMarket::GoodsCell() const
{
    return Find<XViewbox>(kGoodsCell);
}

XViewbox* CBlackMarket::BoxCell(int box) const
{
    return Find<XViewbox>({kBoxes, box - 1});
}

// The boxes

void CBlackMarket::ShowBox(int box, bool opened)
{
    XViewbox* cell = BoxCell(box);
    if (!cell)
        return;
    // The mask is -1 until the first box states arrive, and its sign has to be tested because
    // every bit of -1 is set. Bit box - 1 belongs to a box: mask 5 unlocks boxes 1 and 3.
    const bool unlocked = m_mask >= 0 && (m_mask >> (box - 1) & 1) != 0;
    cell->SetBackGroundBitmap(engine::Sprite::fromPicture(CellBackground(unlocked || opened)));
    engine::Ref<engine::Sprite> picture = engine::Sprite::fromPicture(opened ? OpenPicture(box) : ClosedPicture(box));
    if (picture)
        picture->setColor(unlocked || opened ? kPlain : kLockedTint);
    cell->SetContextPic(picture.get());
}

void CBlackMarket::OnBoxStates(int32_t mask)
{
    if (m_openedBox > 0)
        ShowBox(m_openedBox, false);
    m_mask = mask;
    // Draws every box closed under the new mask before the opened one is drawn open again, so box
    // states that arrive after a draw do not shut it.
    for (int box = 1; box <= kBoxCount; ++box)
        ShowBox(box, false);
    if (m_openedBox > 0)
        ShowBox(m_openedBox, true);
}

bool CBlackMarket::CheckBag()
{
    const bool hasBag = LordPart<IContainerHolder>(PartId::Packet) || LordPart<IContainerHolder>(PartId::VipPacket);
    if (hasBag && (FreeCells(PartId::Packet) > 0 || FreeCells(PartId::VipPacket) > 0))
        return true;
    ShowFloatMsg(FloatMsgId::BagFull);
    return false;
}

void CBlackMarket::OnOpenBox()
{
    auto* grid = Find<XViewBoxs>(kBoxes);
    const double now = engine::director().time();
    // m_lastClick starts at -1e9, so the first click is never too early.
    if (!grid || m_animating || now - m_lastClick < kClickGapSeconds)
        return;
    // Stamped before the checks below, so a click that they refuse also starts the two second gap.
    m_lastClick = now;
    const auto deselect = [grid] { grid->SetSelected(nullptr); };
    if (!CheckBag())
        return deselect();
    // Closed, the box is no longer the opened one; only a draw below remembers a new one.
    CloseOpenedBox();
    m_openedBox = -1;
    if (m_mask < 0)
        return deselect();
    const XViewbox* cell = grid->GetSelected();
    if (!cell)
        return;
    const int box = cell->tag() + 1;
    if (box < 1 || box > kBoxCount)
        return deselect();
    if (m_mask >> (box - 1) & 1) {
        const int price = m_prices[box - 1];
        // Silver is compared before sending, so a lord who is short sees a message and no request
        // goes out.
        if (LordProp(en_Creature_PropID_HoldSilver) < price) {
            ShowFloatMsg(FloatMsgId::NotEnoughSilver);
            return deselect();
        }
        SendRequest(Request::DrawBlackMarketBox, box);
        ShowFloatMsg(Format("银币：-%d"_gbk, price));
        // The box is drawn open at once, without waiting for the server; the goods arrive later as
        // a Goods event.
        m_openedBox = box;
        ShowBox(box, true);
    } else if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt)) {
        // A locked box is not drawn from here: the prompt deals with unlocking it, or with buying
        // VIP if the lord lacks the trait.
        if (LordHasVipTraits(BlackMarketVip::UnlockBox))
            prompt->UnLockBlackBox(box);
        else
            prompt->PromptBuyVip();
    }
    deselect();
}

// Only the drawing changes. m_openedBox keeps its number, and OnOpenBox is what resets it.
void CBlackMarket::CloseOpenedBox()
{
    // The box goes back to the look that the last box states gave it.
    if (m_openedBox >= 1)
        ShowBox(m_openedBox, false);
}

// The goods

void CBlackMarket::OnConfirm()
{
    if (!CheckBag())
        return;
    SendRequest(Request::KeepBlackMarketGoods);
    CloseOpenedBox();
}

void CBlackMarket::OnSale()
{
    const IGoods* goods = FindGoods(m_goods);
    if (m_goods == kNoGoods || !goods)
        return;
    constexpr int kAskFromQuality = 3;
    // Goods of quality 2 are sold at once; from 3 on a prompt is opened first and no sell request
    // is sent here.
    if (PropOf(goods, GoodsProp::Quality) < kAskFromQuality)
        SendRequest(Request::SellBlackMarketGoods);
    else if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
        prompt->SaleBlackEquipment();
    CloseOpenedBox();
}

void CBlackMarket::OnGoods(Uid goods, int32_t drawn)
{
    // Set before the animation, because FlyGoods and ShowGoods look the goods up by this id when
    // they run.
    m_goods = goods;
    if (drawn != 0) {
        g_SoundUtil.PlayEffectMusic(SoundId::BlackMarketDraw);
        PlayDraw();
    } else {
        ShowGoods();
    }
    SetButtonOn(kKeep, true);
    SetButtonOn(kSell, true);
}

void CBlackMarket::ClearGoods()
{
    if (XViewbox* cell = GoodsCell()) {
        cell->SetContextPic(nullptr);
        cell->SetCoverPic(nullptr);
    }
    // The labels from 12 to 17 are consecutive: name, level, three base properties and sell price.
    for (int label = kGoodsName; label <= kSellPrice; ++label)
        SetText(label, "");
    m_goods = kNoGoods;
    SetButtonOn(kKeep, false);
    SetButtonOn(kSell, false);
}

void CBlackMarket::PlayDraw()
{
    auto sprite = engine::make<engine::Sprite>();
    sprite->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(sprite, kDrawZ);
    // Stays true through the flight as well; FlyGoods clears it on each of its ways out.
    m_animating = true;
    sprite->runAction(
        engine::sequence({engine::animate(m_draw.get()), engine::call([this] { FlyGoods(); }), engine::removeSelf()}));
}

void CBlackMarket::FlyGoods()
{
    const IGoods* goods = FindGoods(m_goods);
    XViewbox* cell = GoodsCell();
    if (!goods || !cell) {
        // Without goods or a cell there is no flight to end the animation, so the flag is cleared
        // here; otherwise box clicks would stay blocked.
        m_animating = false;
        return ShowGoods();
    }
    if (engine::Node* earlier = childByTag(kFlyingGoods))
        earlier->removeFromParent();
    engine::Ref<engine::Sprite> picture = GoodsPicture(*goods);
    if (!picture) {
        m_animating = false;
        return ShowGoods();
    }
    picture->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(picture, kFlightZ, kFlyingGoods);

    engine::Ref<engine::Sprite> frame = g_EquipmentProp.GetSpriteByQuality(PropOf(goods, GoodsProp::Quality));
    if (frame) {
        // The quality frame waits 0.2 seconds and fades in over 0.3, which matches the flight: two
        // scalings of 0.1 seconds and a move of 0.3.
        frame->setOpacity(0);
        cell->SetContextPic(frame.get());
        frame->runAction(engine::sequence({engine::delay(0.2f), engine::fadeIn(0.3f)}));
    }
    m_animating = true;
    // The cell's position plus half its size: (328, 105) and half of 80 by 80 give (368, 145).
    const engine::Point target = cell->position() + engine::Point{kGoodsCellSize.width / 2, kGoodsCellSize.height / 2};
    picture->runAction(
        engine::sequence({engine::scaleTo(0.1f, 1.5f), engine::scaleTo(0.1f, 0.9f),
                          engine::spawn({engine::moveTo(0.3f, target), engine::scaleTo(0.3f, 1)}), engine::call([this] {
                              // The cell gets its picture before the flying one is removed, so the
                              // goods do not vanish in between.
                              ShowGoods();
                              m_animating = false;
                          }),
                          engine::removeSelf()}));
}

void CBlackMarket::ShowGoods()
{
    const IGoods* goods = FindGoods(m_goods);
    XViewbox* cell = GoodsCell();
    // With nothing to show, the cell and labels keep what they had; ClearGoods is what empties
    // them.
    if (!goods || !cell)
        return;
    const int quality = PropOf(goods, GoodsProp::Quality);
    engine::Ref<engine::Sprite> frame = g_EquipmentProp.GetSpriteByQuality(quality);
    engine::Ref<engine::Sprite> picture = GoodsPicture(*goods);
    cell->SetContextPic(frame.get());
    cell->SetCoverPic(picture.get());
    SetText(kGoodsName, goods->GetName(), g_EquipmentProp.GetColorByQuality(quality));
    SetText(kNeedLevel, Format("%d", PropOf(goods, GoodsProp::NeedLevel)));
    SetText(kSellPrice, Format("%d", PropOf(goods, GoodsProp::SellPrice)));
    // Emptied first, since goods with fewer than three base properties would otherwise leave lines
    // of the goods shown before.
    for (int i = 0; i < kBaseProps; ++i)
        SetText(kFirstBaseProp + i, "");
    std::vector<SPropInfo> base;
    // Only equipment and fragments are asked for base properties; for other goods the list, and
    // with it the three lines, stays empty.
    if (const auto* equipment = dynamic_cast<const IEquipment*>(goods))
        base = equipment->GetBaseProp();
    else if (const auto* fragment = dynamic_cast<const IFragment*>(goods))
        base = fragment->GetBaseProp();
    for (int i = 0; i < kBaseProps && i < std::ssize(base); ++i) {
        std::string text;
        g_EquipmentProp.GetBaseProStr(text, base[i].type, base[i].value);
        SetText(kFirstBaseProp + i, text);
    }
}
