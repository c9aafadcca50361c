/*
 * Fills two panels of one window, the levy and the governor, and turns their buttons into requests
 * to the server. The texts are drawn from the lord's properties, the config tables and the records
 * that OnEvent receives; a button handler sends and returns, and the display follows when a
 * record, a property event or a cool-down call arrives. The question id and the availability flag,
 * both set by the discussion event, decide what the answer button sends. The cool-down part holds
 * a pointer to this window from Create on, so it has to be unsubscribed before the window goes.
 */
#include "windows/city/CityLevyFailGoverWnd.h"

#include "EventSource.h"
#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "IConfigDataCenter.h"
#include "IEventServer.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"
#include "ui/widgets/XTapMenu.h"
#include "wndevents/City.h"
#include "world/Lord.h"
#include "world/city/Figure.h"

#include <tinyxml.h>

namespace {

constexpr engine::Color kGreen{63, 232, 18};
using engine::colors::kRed;
constexpr engine::Color kCaptionColour{255, 255, 0};

// The two rates that have a word of their own. RateWord compares for equality, so 120 gets the
// same last word as 80.
constexpr int kRateOrdinary = 100;
constexpr int kRateRich = 150;
/// The radios' tag that stands for no answer.
constexpr int kNoAnswer = -1;

// Both sides of the head picture are stretched to this length, each by its own factor: a picture
// 136 wide and 68 high gets the scales 0.5 and 1.
constexpr float kHeadSize = 68;
constexpr float kHighestTitleScale = 0.8f;
constexpr std::string_view kCaptionFont = Typeface::kPlain;
constexpr float kCaptionFontSize = 20;
/// The caption's column is as wide as one character of this size, so that it reads from top to bottom.
constexpr float kCaptionColumnFontSize = 22;

/// The four robes of the governor tab, for a lord of one sex and occupation.
struct SRobes {
    int sex;
    int occupation;
    int pictures[4];
};

// Each pair of sex and occupation stands here once, so at most one row fits a lord. A lord whose
// pair is not listed gets the captions without figures.
constexpr SRobes kRobes[] = {
    {1, 1, {10001, 6001, 6002, 6003}},
    {1, 2, {10003, 6021, 6022, 6023}},
    {2, 1, {10002, 6011, 6012, 6013}},
    {2, 2, {10004, 6031, 6032, 6033}},
};

// Entry i here, in the pictures of a row, in both caption tables and in the caption texts belongs
// to the same rank; a change of order has to be made in all of them.
constexpr engine::Point kRobePlaces[] = {{523, 365}, {723, 365}, {523, 225}, {723, 225}};
// Each back stands 67 to the left of its robe and 140 further up the y axis: 523 gives 456 and 365
// gives 505. Its caption starts 2 to the right and 20 less in y.
constexpr engine::Point kCaptionBackPlaces[] = {{456, 505}, {656, 505}, {456, 365}, {656, 365}};
constexpr engine::Point kCaptionPlaces[] = {{458, 485}, {658, 485}, {458, 345}, {658, 345}};
constexpr const char* kRobeCaptions[] = {"平民", "车骑将军", "大将军", "丞相"};

// Null when there are no tables or they give no row for the title. Callers rely on that: it means
// a lord without a title, or no next rank.
const SGover* GoverInfo(int titleId)
{
    IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    return tables ? tables->GetGoverInfo(titleId) : nullptr;
}

/// What a positive number shows as, or "无".
std::string NumberOrNone(int value, std::string shown)
{
    // The caller has already built the text, even for zero; dropping it here is what keeps "+0" or
    // "0%" off the window.
    return value > 0 ? shown : std::string("无"_gbk);
}

std::string NumberOrNone(int value)
{
    return NumberOrNone(value, std::to_string(value));
}

// Takes the first building of the levy type. The result 0 stands both for no such building and for
// a lord without a building part.
int LevyBuildingLevel()
{
    const auto* buildings = LordPart<IBuildingPart>();
    const int count = buildings ? buildings->GetBuildingNum() : 0;
    for (int i = 0; i < count; ++i) {
        const IBuilding* building = buildings->GetBuildingByIndex(i);
        if (PropOf(building, en_Building_PropID_TypeID) == CCityLevyFailGoverWnd::kLevyBuildingType)
            return PropOf(building, en_Building_PropID_Level);
    }
    return 0;
}

// An id without a name gives a fixed text, so the label never stays blank. The name is used as it
// comes, whereas AreaName converts its table text to GBK first.
std::string CountryName(int country)
{
    const std::string_view name = CGlobalClient::GetCountryName(country);
    return std::string(name.empty() ? std::string_view("未知国家"_gbk) : name);
}

std::string AreaName(int area)
{
    const IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    const SArea* row = tables ? tables->GetAreaInfo(area) : nullptr;
    return row && !row->name.empty() ? ToGbk(row->name) : std::string("无"_gbk);
}

/// The one chosen answer, or null when none or more than one is chosen.
XRadio* ChosenAnswer(const XRadios* answers)
{
    return answers && answers->GetSelectedNum() == 1 ? answers->GetSelectedByIndex(0) : nullptr;
}

/// A vertical caption: one character a line, in a column as wide as one character.
engine::Ref<engine::Label> MakeCaption(std::string_view text)
{
    auto caption = engine::make<engine::Label>(text, kCaptionFont, kCaptionFontSize);
    caption->setDimensions({engine::Label::measure("将", kCaptionColumnFontSize).width, 0});
    caption->setColor(kCaptionColour);
    // The captions have two to four characters. With the anchor at y 1 they all start at the same
    // edge and differ only in how far they reach from it.
    caption->setAnchor({0.5f, 1});
    return caption;
}

} // namespace

CCityLevyFailGoverWnd::~CCityLevyFailGoverWnd()
{
    // For a window destroyed without OnExit. After OnExit the flag is already false and this does
    // nothing.
    StopWatchingCoolDown();
    m_heroActions.UnLoad();
}

bool CCityLevyFailGoverWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    m_heroActions.LoadXmlFile("scp/heroaction.xml");
    auto* coolDowns = LordPart<IColdTimePart>();
    // The chain stops at the first control that cannot be bound. Create then fails before it
    // subscribes, so the watching flag stays false and the destructor has nothing to undo.
    const bool bound = Lord() && coolDowns && BindClick(kClose, [this] { OnExit(); })
                       && BindTabs(kTabs, [this](int tab) { OnSelectMenuButton(tab); })
                       && BindClick({kLevyPanel, kDiscuss}, [this] { OnDiscussPolitical(); })
                       && BindClick({kLevyPanel, kLevy}, [this] { OnLevy(); })
                       && BindClick({kLevyPanel, kClearCoolDown}, [this] { OnClearCD(); })
                       && BindClick({kGovernorPanel, kReceiveSalary}, [this] { OnReceiveMoney(); })
                       && BindClick({kGovernorPanel, kPromotion}, [this] { OnPromotion(); })
                       && Listen(Response::BrushPropData, en_Src_Type_ID_Actor,
                                 [this](const IEvent& event) { OnPropertyChanged(event); });
    if (!bound)
        return false;
    // The flag goes with the subscription: StopWatchingCoolDown looks only at it, so one must not
    // be changed without the other.
    coolDowns->Subscibe(en_ColdID_AssessUpon, this);
    m_watchingCoolDown = true;
    // Needs the action file loaded above. The robes are built this once; no property event draws
    // them again.
    BuildRobeFigures();
    return true;
}

void CCityLevyFailGoverWnd::OnExit()
{
    // Unsubscribing comes first, so that no cool-down call reaches a window that is being removed.
    StopWatchingCoolDown();
    RemoveWindow();
}

void CCityLevyFailGoverWnd::StopWatchingCoolDown()
{
    if (!m_watchingCoolDown)
        return;
    // Cleared even when the part can no longer be found, so a second call returns at once.
    m_watchingCoolDown = false;
    if (auto* coolDowns = LordPart<IColdTimePart>())
        coolDowns->Unsubscibe(en_ColdID_AssessUpon, this);
}

int CCityLevyFailGoverWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case LevyEvent::ShowLevy:
        ShowLevyTab(arg.HasPayload() ? std::optional(arg.Payload()) : std::nullopt);
        break;
    case LevyEvent::ShowGovernor:
        // The event can arrive without a tap on the tab bar, so the bar is set to the tab that is
        // about to be shown.
        if (auto* tabs = Find<XTapMenu>(kTabs))
            tabs->SetHoldTapByTag(kGovernorTab);
        ShowGovernorTab();
        break;
    case LevyEvent::Discussion: {
        // A payload too short to hold the id gives question 0 instead of keeping the last one.
        const auto question = DecodeHead<int32_t>(arg.Payload());
        m_questionId = question ? *question : 0;
        // Set only while discussions are left: 3 used of 5 leaves 2 and gives 1, while 5 of 5
        // gives 0. The answer button then asks for a question or sends an answer according to this
        // flag.
        m_discussionAvailable = DiscussionsLeft() > 0 ? 1 : 0;
        ShowDiscussion();
        break;
    }
    default:
        break;
    }
    return 1;
}

// Tabs

void CCityLevyFailGoverWnd::OnSelectMenuButton(int tab)
{
    if (tab == kLevyTab) {
        // ShowDiscussion draws the counter too, but only when it has a question to show. Without
        // one the counter is refreshed here.
        if (DiscussionsLeft() <= 0 || !m_discussionAvailable)
            RefreshDiscussionCounter();
        SetVisible(kLevyPanel, true);
        SetVisible(kGovernorPanel, false);
        // The figures are not drawn at this point; they appear when a ShowLevy event brings a
        // record.
        SendRequest(Request::AskReport, ReportMsg::LevyInfo);
    } else if (tab == kGovernorTab) {
        ShowGovernorTab();
    }
}

void CCityLevyFailGoverWnd::ShowLevyTab(std::optional<Bytes> record)
{
    // The panel has to be visible before ShowDiscussion runs, because that returns without drawing
    // while the panel is hidden.
    SetVisible(kLevyPanel, true);
    SetVisible(kGovernorPanel, false);
    if (!record)
        return;
    if (auto* tabs = Find<XTapMenu>(kTabs))
        tabs->SetHoldTapByTag(kLevyTab);
    ShowLevyInfo(ReadLevyInfo(*record));
    ShowDiscussion();
}

void CCityLevyFailGoverWnd::ShowGovernorTab()
{
    // The controls are filled before the panel is shown, so a first opening never displays
    // unfilled texts.
    RefreshGovernorBasic();
    RefreshHead();
    RefreshSalary();
    RefreshNextTitle();
    SetVisible(kGovernorPanel, true);
    SetVisible(kLevyPanel, false);
}

// The levy

std::string_view CCityLevyFailGoverWnd::RateWord(int rate)
{
    if (rate == kRateOrdinary)
        return "普通"_gbk;
    if (rate == kRateRich)
        return "富饶"_gbk;
    return "贫瘠"_gbk;
}

SLevyInfo CCityLevyFailGoverWnd::ReadLevyInfo(Bytes payload)
{
    return DecodeHead<SLevyInfo>(payload).value_or(SLevyInfo{});
}

void CCityLevyFailGoverWnd::ShowLevyInfo(const SLevyInfo& info)
{
    SetText({kLevyPanel, kValueA}, Format("%d", info.valueA));
    SetText({kLevyPanel, kRate}, Format("%d%s", info.areaRate, "%"));
    SetText({kLevyPanel, kRateWord}, RateWord(info.areaRate));
    SetText({kLevyPanel, kValueB}, Format("%d", info.valueB));
    SetText({kLevyPanel, kPercentC}, Format("%d%s", info.percentC, "%"));
    SetText({kLevyPanel, kBuildingLevel}, Format("%d", LevyBuildingLevel()));
    SetText({kLevyPanel, kLevies}, Format("%d/%d", LordProp(en_Creature_PropID_AssessUponTimesCur),
                                          LordProp(en_Creature_PropID_AssessUponTimesMax)));
}

bool CCityLevyFailGoverWnd::IsCoolDownLocked() const
{
    // Only the blocking state locks. A cool-down may be running in another state and a levy still
    // goes through; a missing part or entry counts as not locked too.
    const auto* coolDowns = LordPart<IColdTimePart>();
    const SColdTimeClientContext* levy = coolDowns ? coolDowns->GetColdInfo(en_ColdID_AssessUpon) : nullptr;
    return levy && levy->state == ColdState::Blocking;
}

void CCityLevyFailGoverWnd::OnLevy()
{
    // The first property counts the levies already made, so 5 of 5 stops here. This is tested
    // before the cool-down, as ending a cool-down would be of no use on a day without levies left.
    if (LordProp(en_Creature_PropID_AssessUponTimesCur) >= LordProp(en_Creature_PropID_AssessUponTimesMax))
        return ShowFloatMsg("今日征收次数已使用完。"_gbk);
    // While locked, the click asks about the cool-down instead of levying, with the same request
    // that OnClearCD sends.
    if (IsCoolDownLocked())
        return SendRequest(Request::AskReport, ReportMsg::ColdTime, en_ColdID_AssessUpon);
    SendRequest(Request::Levy);
}

void CCityLevyFailGoverWnd::OnClearCD()
{
    // The label's text serves as the state: OnStart writes this word when no time is left. Both
    // places must use the same word, or a request would go out with no cool-down running.
    if (GetText({kLevyPanel, kCoolDown}) != "待命中"_gbk)
        SendRequest(Request::AskReport, ReportMsg::ColdTime, en_ColdID_AssessUpon);
}

// The time left is in milliseconds. Zero or less means that the cool-down is over and shows the
// ready word in green; a running one is red only while it blocks the levy, otherwise green.
void CCityLevyFailGoverWnd::OnStart(unsigned coldId, int timeLeft)
{
    if (coldId != en_ColdID_AssessUpon)
        return;
    if (timeLeft <= 0)
        return SetText({kLevyPanel, kCoolDown}, "待命中"_gbk, kGreen);
    SetText({kLevyPanel, kCoolDown}, CGlobalClient::GetTimeFormatStr(timeLeft, ClockFormat::MinutesFromMillis),
            IsCoolDownLocked() ? kRed : kGreen);
}

// The discussion

int CCityLevyFailGoverWnd::DiscussionsLeft() const
{
    // The most allowed minus those used, so 5 and 3 give 2. Callers test for zero or less, which
    // also covers a used count above the maximum.
    return LordProp(en_Creature_PropID_YiZhengTimesMax) - LordProp(en_Creature_PropID_YiZhengTimes);
}

void CCityLevyFailGoverWnd::ShowDiscussion()
{
    IConfigDataCenter* tables = g_GlobalClient.GetConfigDataCenter();
    const SDisscussPolitical* question = tables ? tables->GetDisscussPoliticalInfo(m_questionId) : nullptr;
    const XWindow* panel = Find(kLevyPanel);
    // Nothing is lost by leaving here: the question id is kept, and ShowLevyTab draws it when the
    // next record comes with the panel shown.
    if (!question || !panel || !panel->isVisible())
        return;
    SetText({kLevyPanel, kCaption}, ToGbk(question->caption));
    SetText({kLevyPanel, kContent}, ToGbk(question->content));
    SetVisible({kLevyPanel, kCaption}, true);
    SetVisible({kLevyPanel, kContent}, true);
    // Each answer goes to the radio whose tag is the value that it sends.
    SetText({kLevyPanel, kAnswers, DiscussAnswer::A}, ToGbk(question->resultA));
    SetText({kLevyPanel, kAnswers, DiscussAnswer::B}, ToGbk(question->resultB));
    // The captions have changed their width: the radios place them beside their boxes anew.
    for (const int answer : {DiscussAnswer::A, DiscussAnswer::B})
        if (auto* radio = TryFind<XRadio>({kLevyPanel, kAnswers, answer}))
            radio->UpdateLayout();
    RefreshDiscussionCounter();
}

void CCityLevyFailGoverWnd::RefreshDiscussionCounter()
{
    const int left = DiscussionsLeft();
    SetText({kLevyPanel, kDiscussions},
            Format("%d/%d", LordProp(en_Creature_PropID_YiZhengTimes), LordProp(en_Creature_PropID_YiZhengTimesMax)),
            left > 0 ? kGreen : kRed);
    if (left <= 0)
        SetVisible({kLevyPanel, kDiscuss}, false);
}

void CCityLevyFailGoverWnd::OnDiscussPolitical()
{
    if (DiscussionsLeft() <= 0)
        return;
    const XRadio* answer = ChosenAnswer(Find<XRadios>({kLevyPanel, kAnswers}));
    if (!answer)
        return ShowFloatMsg(FloatMsgId::SelectOneAnswer);
    // With no question at hand the click asks for one and the chosen answer is not sent. A later
    // discussion event sets the id and the flag, and the next click can answer.
    if (!m_discussionAvailable)
        return SendRequest(Request::AskDiscussion);
    // The radio's tag is itself the value sent, so tags and answer values have to stay equal.
    if (answer->tag() != kNoAnswer)
        SendRequest(Request::AnswerDiscussion, m_questionId, answer->tag());
}

// The governor

void CCityLevyFailGoverWnd::RefreshGovernorBasic()
{
    const IActor* lord = Lord();
    SetText({kGovernorPanel, kName}, lord ? std::string(lord->GetName()) : std::string());
    SetText({kGovernorPanel, kRepute}, NumberOrNone(LordProp(en_Creature_PropID_ReputeValue)));
    const SGover* title = GoverInfo(LordProp(en_Creature_PropID_OfficialTitleID));
    SetText({kGovernorPanel, kTitle}, title ? ToGbk(title->officialTitle) : std::string("无"_gbk));
    SetText({kGovernorPanel, kLevel}, Format("%d", LordProp(en_Creature_PropID_Level)));
    SetText({kGovernorPanel, kCountry}, CountryName(LordProp(en_Creature_PropID_CountryID)));
    SetText({kGovernorPanel, kArea}, AreaName(LordProp(en_Creature_PropID_AreaID)));
    SetText({kGovernorPanel, kArenaRanking}, NumberOrNone(LordProp(en_Creature_PropID_ArenaRanking)));
}

void CCityLevyFailGoverWnd::RefreshHead()
{
    XWindow* holder = Find({kGovernorPanel, kHead});
    if (!holder)
        return;
    engine::Ref<engine::Sprite> head = g_GlobalClient.GetSprite(LordProp(en_Creature_PropID_HeadID));
    if (head) {
        const engine::Size size = head->contentSize();
        // A picture without a size would make the scale a division by zero, so it keeps its own
        // scale.
        if (size.width > 0 && size.height > 0)
            head->setScale(kHeadSize / size.width, kHeadSize / size.height);
    }
    holder->SetBackGroundBitmap(head);
}

void CCityLevyFailGoverWnd::RefreshSalary()
{
    const SGover* title = GoverInfo(LordProp(en_Creature_PropID_OfficialTitleID));
    SetText({kGovernorPanel, kSalarySilver}, NumberOrNone(title ? title->salarySilver : 0));
    SetText({kGovernorPanel, kSalaryGold}, NumberOrNone(title ? title->salaryGold : 0));
    auto* button = Find<XButton>({kGovernorPanel, kReceiveSalary});
    if (!button)
        return;
    // Without a title there is no salary, however many times are left. With a title, 0 of 1
    // received turns the button on and 1 of 1 turns it off.
    const bool canReceive =
        title && LordProp(en_Creature_PropID_ReceiveSalaryTimes) < LordProp(en_Creature_PropID_ReceiveSalaryTimesMax);
    // Its definition gives it the red face when it is on and the black one when it is off.
    button->setString("领取"_gbk);
    SetButtonOn({kGovernorPanel, kReceiveSalary}, canReceive);
}

void CCityLevyFailGoverWnd::RefreshNextTitle()
{
    // Title ids go up by one per rank: a lord with title 3 looks up row 4. A missing row is taken
    // to mean that the highest rank is reached.
    const SGover* next = GoverInfo(LordProp(en_Creature_PropID_OfficialTitleID) + 1);
    const GovernorControl figures[] = {kNextRepute,      kNextSalarySilver, kNextSalaryGold,
                                       kNextAnswerTimes, kNextAttack,       kNextDefence};
    if (!next) {
        SetVisible({kGovernorPanel, kPromotion}, false);
        if (auto* label = Find<XLabel>({kGovernorPanel, kNextTitle})) {
            label->setGbkString("已达当前最高官职"_gbk, kHighestTitleScale);
            label->setScale(kHighestTitleScale);
        }
        // Clears what the previous rank's row had filled in, since the window may stay open across
        // a promotion.
        for (GovernorControl figure : figures)
            SetText({kGovernorPanel, figure}, "");
        return;
    }
    SetVisible({kGovernorPanel, kPromotion}, true);
    // Undoes the smaller scale that the highest-rank text sets on the same label.
    if (auto* label = Find<XLabel>({kGovernorPanel, kNextTitle}))
        label->setScale(1);
    SetText({kGovernorPanel, kNextTitle}, ToGbk(next->officialTitle));
    SetText({kGovernorPanel, kNextRepute}, NumberOrNone(next->needRepute));
    SetText({kGovernorPanel, kNextSalarySilver}, NumberOrNone(next->salarySilver));
    SetText({kGovernorPanel, kNextSalaryGold}, NumberOrNone(next->salaryGold));
    SetText({kGovernorPanel, kNextAnswerTimes},
            NumberOrNone(next->answerTimesAdd, Format("+%d", next->answerTimesAdd)));
    SetText({kGovernorPanel, kNextAttack}, NumberOrNone(next->attackPer, Format("%d%%", next->attackPer)));
    SetText({kGovernorPanel, kNextDefence}, NumberOrNone(next->defencePer, Format("%d%%", next->defencePer)));
}

void CCityLevyFailGoverWnd::OnReceiveMoney()
{
    // Nothing is changed locally. The button turns off when the property event for the received
    // times leads to RefreshSalary.
    SendRequest(Request::ReceiveSalary);
}

void CCityLevyFailGoverWnd::OnPromotion()
{
    // Looked up again at the click, since the lord's title may have changed after the panel was
    // drawn.
    const SGover* next = GoverInfo(LordProp(en_Creature_PropID_OfficialTitleID) + 1);
    if (!next)
        return;
    // Repute equal to the need is enough: 1000 of 1000 is sent on, while 999 shows the message and
    // sends nothing.
    if (LordProp(en_Creature_PropID_ReputeValue) < next->needRepute)
        return ShowFloatMsg(FloatMsgId::NotEnoughRepute);
    SendCommand(Command::UpgradeOfficialTitle);
}

void CCityLevyFailGoverWnd::OnPropertyChanged(const IEvent& event)
{
    const auto property = ChangedProperty(event);
    // The listener is registered for actors as a source type, so a change that does not come from
    // the lord has to be dropped here.
    if (!property || event.GetSrcPointer().As<IThing>() != Lord())
        return;
    switch (*property) {
    // The salary and the next rank are both looked up by the title id, so a promotion redraws the
    // whole governor panel.
    case en_Creature_PropID_OfficialTitleID:
        RefreshGovernorBasic();
        RefreshHead();
        RefreshSalary();
        RefreshNextTitle();
        break;
    case en_Creature_PropID_HeadID:
        RefreshHead();
        break;
    case en_Creature_PropID_ReceiveSalaryTimes:
    case en_Creature_PropID_ReceiveSalaryTimesMax:
        RefreshSalary();
        break;
    default:
        // Reached by the two discussion counts and by every property not named above. The redraw
        // reads the current values, so an unrelated property costs only the work.
        RefreshDiscussionCounter();
        break;
    }
}

// The robes

void CCityLevyFailGoverWnd::BuildRobeFigures()
{
    XWindow* panel = Find(kGovernorPanel);
    if (!panel)
        return;
    const int sex = LordProp(en_Creature_PropID_Sex);
    const int occupation = LordProp(en_Creature_PropID_OccupationID);
    for (const SRobes& robes : kRobes) {
        if (robes.sex != sex || robes.occupation != occupation)
            continue;
        for (int i = 0; i < 4; ++i)
            AddRobeFigure(robes.pictures[i], kRobePlaces[i]);
    }
    for (int i = 0; i < 4; ++i) {
        // A picture that fails to load leaves out only the back; the caption is still added, one
        // layer higher so that it lies over its back.
        if (auto back = engine::Sprite::fromPicture("windows/citylevyfailgover/gover_label_bg.png")) {
            back->setAnchor({0.5f, 1});
            back->setPosition(kCaptionBackPlaces[i]);
            panel->addChild(back, 1);
        }
        auto caption = MakeCaption(kRobeCaptions[i]);
        caption->setPosition(kCaptionPlaces[i]);
        panel->addChild(caption, 2);
    }
}

void CCityLevyFailGoverWnd::AddRobeFigure(int pictureId, engine::Point place)
{
    XWindow* panel = Find(kGovernorPanel);
    SRestingFigure figure = MakeRestingFigure(m_heroActions, pictureId, RestChild::Last);
    if (!panel || !figure.sprite)
        return;
    figure.sprite->setAnchor({0.5f, 0});
    // Moves the figure left by its shadow offset: an offset of 10 at the place 523 gives x 513.
    figure.sprite->setPosition({place.x - figure.shadowX, place.y});
    panel->addChild(figure.sprite, 1);
}
