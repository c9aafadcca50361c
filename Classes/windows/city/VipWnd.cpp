/*
 * Fills the VIP window from two XML tables and the lord's properties, then keeps its claim buttons
 * up to date. Create loads the tables and collects the level panels into m_panels, whose index is
 * the level less one; the writing, switching and claiming methods all rely on that order. The head
 * and the first shown panel come from the lord's level, and later the level tabs move
 * m_shownIndex. A claim sends the shown level to the server, and its button changes only when the
 * lord's property event comes back.
 */
#include "windows/city/VipWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/ButtonFace.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"
#include "ui/widgets/XViewbox.h"
#include "windows/hero/EquipmentProp.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

using engine::Color;
using engine::Point;
using engine::Ref;

constexpr const char* kGiftFile = "scp/vipgift.xml";
constexpr const char* kPrivilegeFile = "scp/vipperogative.xml";
constexpr const char* kLevelFile = "scp/vip.xml";

constexpr int kFontSize = 20;
constexpr int kHeadFontSize = 22;
constexpr const char* kLevelFont = "font/viplevel.fnt";

constexpr Color kHeadColor{250, 103, 74};
constexpr Color kHeadOutline{114, 26, 26};
constexpr Color kPlainColor{71, 3, 3};
using engine::colors::kRed;
using engine::colors::kYellow;
constexpr Color kAttributeColor{167, 5, 5};
constexpr Color kHeroNameColor{126, 1, 254};
constexpr Color kSkillColor{63, 232, 18};
using engine::colors::kBlack;

/// On the panels, over what their definitions hold.
constexpr int kContentZ = 220;
constexpr int kTabMarkZ = 10;

// Privilege lines run left to right, three to a row, and the rows go down from 78 in steps of 25,
// as y grows upwards.
constexpr float kPrivilegeColumn = 280;
constexpr float kPrivilegeTop = 78;
constexpr float kPrivilegeRow = 25;
constexpr int kPrivilegeColumns = 3;

// Gifts stand side by side from 12 in steps of 200, so the third begins at x 412.
constexpr float kGiftColumn = 200;
constexpr float kGiftLeft = 12;
constexpr float kGiftNameY = 120;
constexpr float kGiftBoxY = 140;
constexpr const char* kGiftBox = "common/box_80.png";

/// The three attributes that equipment and heroes show, from the top line down.
struct SAttributeLine {
    const char* key;
    // Not yet GBK: AddAttributes passes it through ToGbk before it becomes a label.
    const char* caption;
    float y;
};
constexpr SAttributeLine kAttributes[] = {
    {"strength", "武力:", 210},
    {"intellect", "智力:", 180},
    {"leaderability", "统帅:", 150},
};
constexpr float kAttributeCaptionX = 100;
constexpr float kAttributeValueX = 155;

constexpr Point kAwardMarkOffset{45, 10};
constexpr Point kCompareMarkOffset{30, 10};
// The award tab's active picture stands this much further right than its hold picture; the
// comparison tab's two pictures share one place.
constexpr float kAwardActiveShift = 10;

// With the default anchor the position is the left end of the text at half its height, so texts
// can be set one after another by adding widths.
Ref<XLabel> MakeLabel(std::string_view gbk, Color color, Point at, Point anchor = {0, 0.5f}, bool outlined = false)
{
    auto label = XLabel::CreateText(gbk, kFontSize, color, anchor);
    label->setPosition(at);
    if (outlined)
        label->SetOutline(1, kBlack);
    return label;
}

/// A label of the head's level line, hung by its right middle.
Ref<XLabel> HeadText(std::string_view gbk)
{
    auto label = XLabel::CreateText(gbk, kHeadFontSize, kHeadColor, {1, 0.5f});
    label->SetOutline(1, kHeadOutline);
    return label;
}

Ref<XLabel> HeadLevel(int level)
{
    auto label = XLabel::Create();
    label->setFontFile(kLevelFont);
    label->setUtf8String(Format("VIP%d", level));
    // The text takes the bitmap font when it is first set, and the anchor is that font's.
    label->setAnchor({1, 0.5f});
    return label;
}

// Asks only whether the attribute is present: one with an empty value counts too.
bool HasAttribute(const TiXmlElement& element, const char* name)
{
    return element.Attribute(name) != nullptr;
}

Ref<XViewbox> GiftBox(float x0, int inset)
{
    auto box = XViewbox::Create();
    box->SetBackGroundBitmap(g_GlobalClient.GetSprite(kGiftBox));
    box->SetInset(inset);
    const engine::Sprite* background = box->GetBackGroundBitmap();
    // The box takes the size of its background picture, or 80 by 80 when the picture cannot be
    // had.
    box->SetWindowPos({{x0 + 10, kGiftBoxY}, background ? background->contentSize() : engine::Size{80, 80}});
    return box;
}

void AddAttributes(XContainer& panel, const TiXmlElement& item, float x0)
{
    for (const SAttributeLine& line : kAttributes) {
        // An attribute the item lacks leaves its line empty; the others keep their fixed heights
        // and do not move up.
        if (!HasAttribute(item, line.key))
            continue;
        panel.addChild(MakeLabel(ToGbk(line.caption), kPlainColor, {x0 + kAttributeCaptionX, line.y}), kContentZ);
        panel.addChild(MakeLabel(GbkAttribute(&item, line.key), kAttributeColor, {x0 + kAttributeValueX, line.y}),
                       kContentZ);
    }
}

void WriteResource(XContainer& panel, const TiXmlElement& item, float x0)
{
    auto box = GiftBox(x0, 10);
    Color textColor = kBlack;
    if (HasAttribute(item, "quality")) {
        const int quality = IntAttribute(&item, "quality");
        if (const auto frame = g_EquipmentProp.GetSpriteByQuality(quality))
            box->SetContextPic(frame.get());
        textColor = g_EquipmentProp.GetColorByQuality(quality);
    }
    // A colour of the item's own wins over the one from its quality; with neither the name stays
    // black.
    if (const auto color = ColorAttribute(&item, "color"))
        textColor = *color;

    if (HasAttribute(item, "name") && HasAttribute(item, "amount")) {
        // The name ends at the container's origin and the amount begins there, so the two touch
        // whatever their widths.
        auto name = MakeLabel(GbkAttribute(&item, "name"), textColor, {}, {1, 0.5f}, true);
        auto amount = MakeLabel(GbkAttribute(&item, "amount"), kYellow, {}, {0, 0.5f}, true);
        auto pair = XContainer::Create();
        pair->setAnchor({0.5f, 0.5f});
        // Shifts the meeting point so that the pair as a whole is centred on x0 + 50. A name 60
        // wide and an amount 30 wide meet at x0 + 65 and reach from x0 + 5 to x0 + 95.
        pair->setPosition({x0 + 50 + (name->contentSize().width - amount->contentSize().width) / 2, kGiftNameY});
        pair->addChild(name);
        pair->addChild(amount);
        panel.addChild(pair, kContentZ);
    }
    // Without a picture the box is not added at all, and the frame set on it above goes with it.
    if (HasAttribute(item, "src")) {
        box->SetCoverPic(g_GlobalClient.GetSprite(TextAttribute(&item, "src")).get());
        panel.addChild(box);
    }
}

void WriteEquipment(XContainer& panel, const TiXmlElement& item, float x0)
{
    const bool hasQuality = HasAttribute(item, "quality");
    const int quality = IntAttribute(&item, "quality");
    const Color textColor = hasQuality ? g_EquipmentProp.GetColorByQuality(quality) : kBlack;
    if (HasAttribute(item, "src")) {
        auto box = GiftBox(x0, 10);
        if (auto frame = hasQuality ? g_EquipmentProp.GetSpriteByQuality(quality) : nullptr) {
            if (auto picture = g_GlobalClient.GetSprite(TextAttribute(&item, "src"))) {
                // The picture becomes a child of the quality frame, placed at the frame's middle,
                // so the box is handed both as one picture.
                picture->setPosition(frame->contentSize().center());
                frame->addChild(picture);
            }
            box->SetContextPic(frame.get());
        }
        panel.addChild(box);
    }
    if (HasAttribute(item, "name"))
        panel.addChild(MakeLabel(GbkAttribute(&item, "name"), textColor, {x0 + 47, kGiftNameY}, {0.5f, 0.5f}, true),
                       kContentZ);
    AddAttributes(panel, item, x0);
}

void WriteHero(XContainer& panel, const TiXmlElement& item, float x0)
{
    if (HasAttribute(item, "name"))
        panel.addChild(
            MakeLabel(GbkAttribute(&item, "name"), kHeroNameColor, {x0 + 47, kGiftNameY}, {0.5f, 0.5f}, true),
            kContentZ);
    if (HasAttribute(item, "skillname")) {
        panel.addChild(MakeLabel("技能:"_gbk, kPlainColor, {x0 + kAttributeCaptionX, kGiftNameY}), kContentZ);
        panel.addChild(MakeLabel(GbkAttribute(&item, "skillname"), kSkillColor, {x0 + kAttributeValueX, kGiftNameY},
                                 {0, 0.5f}, true),
                       kContentZ);
    }
    if (HasAttribute(item, "src")) {
        auto box = GiftBox(x0, 0);
        if (auto picture = g_GlobalClient.GetSprite(TextAttribute(&item, "src"))) {
            const engine::Size size = picture->contentSize();
            // Stretches each side on its own to 80, so the proportions may change: 160 by 100 gets
            // the scales 0.5 and 0.8. An empty picture is left unscaled, as its size would be a
            // divisor of zero.
            if (size.width > 0 && size.height > 0)
                picture->setScale(80 / size.width, 80 / size.height);
            box->SetCoverPic(picture.get());
        }
        panel.addChild(box);
    }
    AddAttributes(panel, item, x0);
}

} // namespace

CVipWnd::CVipWnd() = default;

CVipWnd::~CVipWnd()
{
    m_gifts.UnLoad();
    m_privileges.UnLoad();
}

int CVipWnd::RechargeForLevel(int level)
{
    return IntAttribute(XmlTable(kLevelFile).GetNodeByProp("id", level), "Gold");
}

// Building

bool CVipWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    const bool bound = BindClose(kClose) && BindClick(kRecharge, [this] { OnRecharge(); })
                       && BindTabs(kContentTabs, [this](int tab) { OnContentTab(tab); })
                       && BindTabs({kAwardPanel, kLevelTabs}, [this](int tab) { OnLevelTab(tab); });
    // FindPanels has to succeed before the claim buttons are bound and the texts written, since
    // both go through m_panels. It stands last in the condition, so it runs only once both tables
    // are loaded and have a root.
    if (!bound || !m_gifts.LoadXmlFile(kGiftFile) || !m_privileges.LoadXmlFile(kPrivilegeFile) || !m_gifts.GetRootNode()
        || !m_privileges.GetRootNode() || !FindPanels())
        return false;
    // All claim buttons share one handler, which takes the level from m_shownIndex and not from
    // the button pressed.
    for (XContainer* panel : m_panels)
        BindClick({kAwardPanel, panel->tag(), kClaim}, [this] { OnClaim(); });
    WritePrivileges();
    WriteGifts();
    if (!Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [this](const IEvent& event) { OnLordChanged(event); }))
        return false;

    ShowHead();
    ScrollCompareToTop();
    PlaceTabMarks();
    SetClaimButtons();
    return true;
}

bool CVipWnd::FindPanels()
{
    m_awardPanel = Find<XContainer>(kAwardPanel);
    m_comparePanel = Find<XContainer>(kComparePanel);
    if (!m_awardPanel || !m_comparePanel)
        return false;
    for (int level = 1; level <= kLevels; ++level) {
        auto* panel = m_awardPanel->TryFind<XContainer>(level);
        // Stops at the first gap so that index and level stay in step: if panel 3 were absent,
        // only panels 1 and 2 would be used, even with a panel 4 there.
        if (!panel)
            break;
        m_panels.push_back(panel);
    }
    return true;
}

void CVipWnd::WritePrivileges()
{
    for (size_t index = 0; index < m_panels.size(); ++index) {
        const TiXmlElement* level = m_privileges.GetNodeByProp("id", static_cast<double>(index + 1));
        if (!level)
            continue;
        XContainer& panel = *m_panels[index];
        int k = 0;
        for (const TiXmlElement* line : ChildElements(level)) {
            // The fifth line has k = 4, which gives row 1 and column 1, so x is 280 and y is 78 -
            // 25 = 53.
            const int row = k / kPrivilegeColumns;
            const float x = static_cast<float>(k % kPrivilegeColumns) * kPrivilegeColumn;
            const float y = kPrivilegeTop - static_cast<float>(row) * kPrivilegeRow;
            // Counted before the checks below, so a line without "text1" still takes its place in
            // the grid and leaves it blank.
            ++k;
            if (!HasAttribute(*line, "text1"))
                continue;
            auto first = MakeLabel(GbkAttribute(line, "text1"), kPlainColor, {x, y});
            // The three texts form one sentence with the middle part in red, each starting where
            // the one before ends. Without "text2" the line stops there and "text3" is not looked
            // at.
            const float afterFirst = x + first->contentSize().width;
            panel.addChild(first, kContentZ);
            if (!HasAttribute(*line, "text2"))
                continue;
            auto second = MakeLabel(GbkAttribute(line, "text2"), kRed, {afterFirst, y});
            const float afterSecond = afterFirst + second->contentSize().width;
            panel.addChild(second, kContentZ);
            if (HasAttribute(*line, "text3"))
                panel.addChild(MakeLabel(GbkAttribute(line, "text3"), kPlainColor, {afterSecond, y}), kContentZ);
        }
    }
}

void CVipWnd::WriteGifts()
{
    for (size_t index = 0; index < m_panels.size(); ++index) {
        const TiXmlElement* level = m_gifts.GetNodeByProp("id", static_cast<double>(index + 1));
        if (!level)
            continue;
        int j = 0;
        for (const TiXmlElement* item : ChildElements(level)) {
            const std::string_view kind = item->Value();
            // Elements of other kinds are passed over before j is counted up, so they leave no gap
            // between the gifts.
            if (kind != "resource" && kind != "equip" && kind != "hero")
                continue;
            WriteGift(*m_panels[index], *item, kGiftLeft + kGiftColumn * static_cast<float>(j++));
        }
    }
}

void CVipWnd::WriteGift(XContainer& panel, const TiXmlElement& item, float x0)
{
    // The last branch takes whatever is neither resource nor equipment as a hero, which holds
    // because WriteGifts lets just the three kinds through.
    const std::string_view kind = item.Value();
    if (kind == "resource")
        WriteResource(panel, item, x0);
    else if (kind == "equip")
        WriteEquipment(panel, item, x0);
    else
        WriteHero(panel, item, x0);
}

// The head

void CVipWnd::ShowHead()
{
    const int level = LordProp(en_Creature_PropID_VipLevel);
    const int recharged = LordProp(en_Creature_PropID_RechargeValue);
    // At the highest level there is no next one, so the goal stays that of level 6: level 5 and
    // level 6 both look up level 6.
    const int goal = RechargeForLevel(level + 1 > kLevels ? kLevels : level + 1);

    // A lord without a VIP level, or with one outside 1 to 6, gets the first tab and the first
    // panel.
    const bool known = level >= 1 && level <= kLevels;
    if (auto* tabs = Find<XTapMenu>({kAwardPanel, kLevelTabs}))
        tabs->SetHoldTapByTag(known ? level : 1);
    ShowPanel(known ? level - 1 : 0);

    if (auto* bar = Find<XProgressbar>(kRechargeBar)) {
        bar->SetMaxValue(static_cast<float>(goal));
        bar->SetCurValue(static_cast<float>(recharged));
    }
    // A level above 6 leaves the grade as it is, and a negative one counts as 0.
    if (auto* grade = Find<XGrade>(kGrade); grade && level <= kLevels)
        grade->SetGrade(static_cast<float>(std::max(level, 0)));
    // A total past the next level's, before the server has raised the level, leaves nothing to recharge.
    ShowLevelLine(level, std::max(goal - recharged, 0));
}

void CVipWnd::ShowLevelLine(int level, int toRecharge)
{
    // Takes away the line of an earlier call, so that a second call replaces it instead of drawing
    // over it.
    removeChildByTag(kLevelLineTag);
    auto line = XContainer::Create();
    line->setPosition(kLevelLineAt);
    float x = 0;
    // Builds the line from right to left: each label hangs by its right end at x, and x then moves
    // left by its width. After a label 70 wide the next one ends at -70. The pieces are therefore
    // added in the reverse of the reading order.
    const auto chain = [&](Ref<XLabel> label, float y) {
        label->setPosition({x, y});
        x -= label->contentSize().width;
        line->addChild(label);
    };
    // From level 6 on there is nothing to reach, so the line holds just the current level.
    if (level <= kLevels - 1) {
        chain(HeadLevel(level + 1), 0);
        chain(HeadText(Format(" 再充值%d元将成为:"_gbk, toRecharge)), 8);
    }
    chain(HeadLevel(level), 0);
    chain(HeadText("当前等级:"_gbk), 8);
    addChild(line, kTabMarkZ, kLevelLineTag);
}

void CVipWnd::ShowPanel(int index)
{
    // An index without a panel changes nothing, so the panel shown before stays and m_shownIndex
    // remains usable.
    if (index < 0 || index >= std::ssize(m_panels))
        return;
    // Hiding comes before showing, so asking for the panel already shown leaves it visible. The
    // first call depends on this, as m_shownIndex starts at 0.
    if (m_shownIndex >= 0 && m_shownIndex < std::ssize(m_panels))
        m_panels[static_cast<size_t>(m_shownIndex)]->setVisible(false);
    m_shownIndex = index;
    m_panels[static_cast<size_t>(index)]->setVisible(true);
}

void CVipWnd::ScrollCompareToTop()
{
    auto* view = m_comparePanel->Find<XScrollView>(kCompareView);
    if (!view)
        return;
    // An offset of 0 shows the bottom of the content, so the top needs a negative one: content 900
    // high in a view of 400 is moved to -500.
    view->setContentOffset({0, -(view->getContentSize().height - view->getViewSize().height)});
}

// The content tabs

void CVipWnd::PlaceTabMarks()
{
    auto* menu = Find<XTapMenu>(kContentTabs);
    const auto* award = menu ? menu->childByTag(kAwardTab) : nullptr;
    const auto* compare = menu ? menu->childByTag(kCompareTab) : nullptr;
    // A picture that cannot be loaded just leaves its mark out; MarkContentTab copes with that by
    // looking each mark up by its tag.
    const auto place = [this](const char* picture, int tag, Point at) {
        auto mark = g_GlobalClient.GetSprite(picture);
        if (!mark)
            return;
        mark->setAnchor({0, 0});
        mark->setPosition(at);
        addChild(mark, kTabMarkZ, tag);
    };
    if (award) {
        // The marks are children of the window and not of the menu, so the menu's position has to
        // be added to the tab's.
        const Point at = menu->position() + award->position() + kAwardMarkOffset;
        place("vip_award_hold.png", kAwardHold, at);
        place("vip_award_active.png", kAwardActive, {at.x + kAwardActiveShift, at.y});
    }
    if (compare) {
        const Point at = menu->position() + compare->position() + kCompareMarkOffset;
        place("vip_compare_hold.png", kCompareHold, at);
        place("vip_compare_active.png", kCompareActive, at);
    }
    // Has to follow the placing, as it sets the visibility of marks that are already there; the
    // award tab is the one chosen at the start.
    MarkContentTab(kAwardTab);
}

void CVipWnd::MarkContentTab(int tab)
{
    // The chosen tab shows its hold picture and the other its active one, so two of the four marks
    // are visible at a time.
    const bool award = tab == kAwardTab;
    for (const auto& [tag, shown] : {std::pair{kAwardHold, award}, std::pair{kCompareActive, award},
                                     std::pair{kAwardActive, !award}, std::pair{kCompareHold, !award}})
        if (engine::Node* mark = childByTag(tag))
            mark->setVisible(shown);
}

void CVipWnd::OnContentTab(int tab)
{
    if (tab != kAwardTab && tab != kCompareTab)
        return;
    m_awardPanel->setVisible(tab == kAwardTab);
    m_comparePanel->setVisible(tab == kCompareTab);
    MarkContentTab(tab);
}

// The level panels

void CVipWnd::OnLevelTab(int tab)
{
    if (tab >= 1 && tab <= kLevels)
        ShowPanel(tab - 1);
}

void CVipWnd::SetClaimButtons()
{
    const int level = LordProp(en_Creature_PropID_VipLevel);
    // A set of bits, in which the bit numbered with a level tells that this level's gift has been
    // taken.
    const int taken = LordProp(en_Creature_PropID_VipGiftsTaken);
    for (size_t index = 0; index < m_panels.size(); ++index) {
        const int panelLevel = static_cast<int>(index) + 1;
        const ControlPath claim{kAwardPanel, m_panels[index]->tag(), kClaim};
        // Levels above the lord's get a disabled button with the plain caption, and taken gifts
        // are marked as claimed. A level reached but not yet claimed is left as the window's
        // definition made it.
        if (panelLevel > level) {
            SetButtonOn(claim, false);
            SetText(claim, "领取"_gbk);
        } else if (CGlobalClient::A_DataGetBit(taken, panelLevel)) {
            MarkClaimed(panelLevel);
        }
    }
}

void CVipWnd::MarkClaimed(int level)
{
    // Checked against the panels found and not against kLevels, because the level less one is used
    // as an index into m_panels.
    if (level < 1 || level > std::ssize(m_panels))
        return;
    const ControlPath claim{kAwardPanel, m_panels[static_cast<size_t>(level - 1)]->tag(), kClaim};
    SetButtonOn(claim, false);
    SetText(claim, "已领取"_gbk);
}

void CVipWnd::OnClaim()
{
    // The index counts from 0 and the level from 1, so the fourth panel asks for the gift of level
    // 4. The button is left alone until the server's answer changes the property.
    SendRequest(Request::ClaimVipGift, m_shownIndex + 1);
}

void CVipWnd::OnRecharge()
{
    RequestThirdPartyPay();
}

void CVipWnd::OnLordChanged(const IEvent& event)
{
    // A whole new context (-1) may hold the claimed gifts too.
    const auto property = ChangedProperty(event);
    if (!property || (*property != en_Creature_PropID_VipGiftsTaken && *property != kAllProperties))
        return;
    // Changes of other things than the lord are passed over; while there is no lord this test is
    // skipped.
    if (Lord() && event.GetSrcPointer().As<IThing>() != Lord())
        return;
    const int level = m_shownIndex + 1;
    if (CGlobalClient::A_DataGetBit(LordProp(en_Creature_PropID_VipGiftsTaken), level))
        MarkClaimed(level);
}
