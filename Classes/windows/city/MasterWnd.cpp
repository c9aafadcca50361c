/*
 * Fills the window of the lord's master from one server record and counts its remaining time down
 * once a second. Create binds the controls and then asks for the record, which comes back through
 * OnEvent to OnMaster, is kept in m_master and drawn by ShowInformation. The appeal button follows
 * the cool-down notifications that arrive in OnStart. Revolt and appeal send a request at once,
 * while buying off hands over to a prompt window.
 */
#include "windows/city/MasterWnd.h"

#include "FloatMsgId.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "windows/city/VassalReports.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/HeroLook.h"
#include "wndevents/City.h"
#include "wndevents/Prompt.h"
#include "world/Lord.h"

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr int kFigureTag = 1;
constexpr float kFigureRaise = 20;
using engine::colors::kBlack;
using engine::colors::kWhite;

} // namespace

// Create gave the cool-down part this window's pointer, so it has to be withdrawn before the
// window goes.
CMasterWnd::~CMasterWnd()
{
    if (auto* coolDowns = LordPart<IColdTimePart>())
        coolDowns->Unsubscibe(en_ColdID_AppealToMaster, this);
}

bool CMasterWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The window hears the lord's changes of property, but none of them changes what it shows.
    const bool built = parent && Build(builder, parent, definition) && BindClose(kClose)
                       && BindClick(kRevolt, [this] { OnRevolt(); }) && BindClick(kAppeal, [this] { OnAppeal(); })
                       && BindClick(kBuyOff, [this] { OnBribe(); })
                       && Listen(Response::BrushPropData, en_Src_Type_ID_Actor, [](const IEvent&) {});
    // The subscription waits until the controls are bound and the part is found, so a Create that
    // returns false has not subscribed.
    auto* coolDowns = LordPart<IColdTimePart>();
    if (!built || !coolDowns)
        return false;
    coolDowns->Subscibe(en_ColdID_AppealToMaster, this);
    SendRequest(Request::AskMasterOrVassals);
    return true;
}

int CMasterWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == MasterEvent::Master) {
        OnMaster(arg.Payload());
    } else if (event == MasterEvent::Close) {
        DoExit();
    }
    return 1;
}

void CMasterWnd::OnMaster(Bytes payload)
{
    const auto report = ReadMasterReport(payload);
    if (!report)
        return;
    // A report without a master keeps the record already held, and the window is drawn again from
    // it.
    if (report->master)
        m_master = *report->master;
    ShowInformation();
    // One repeating timer serves every record: later ones just set m_secondsLeft anew, and the
    // next tick goes on from there.
    if (!m_timerStarted) {
        m_timerStarted = true;
        schedule("master.countdown", kTickSeconds, [this] { Tick(); });
    }
}

void CMasterWnd::ShowInformation()
{
    SetText(kName, m_master.name.Text());
    SetNumber(kValue, m_master.shownValue);
    SetText(kTitle, m_master.titleId > 0 ? OfficialTitleText(m_master.titleId) : std::string("无"_gbk));
    if (XWindow* holder = Find(kFigure)) {
        // The figure of an earlier record goes before the next is drawn.
        holder->removeChildByTag(kFigureTag);
        // With no sprite for the figure id the holder stays empty, as the old figure is already
        // gone.
        if (auto figure = g_GlobalClient.GetHeroFullBodySprite(m_master.figureId)) {
            // The figure's anchor is at its feet.
            figure->setPosition({holder->contentSize().width / 2, kFigureRaise});
            holder->addChild(figure, 0, kFigureTag);
        }
    }
    SetNumber(kSecondValue, m_master.secondValue);
    SetText(kCollected,
            m_master.collected > 0 ? Format("(%d已收取)"_gbk, m_master.collected) : std::string("(暂未收取)"_gbk));
    // The collected amount starts where the second value's text ends, so it has to be placed again
    // whenever that number changes its width.
    XWindow* second = Find(kSecondValue);
    XWindow* collected = Find(kCollected);
    if (second && collected) {
        const engine::Size width = g_GlobalClient.GetFontSize(GetText(kSecondValue), Typeface::kPlain, 20);
        collected->setPositionX(second->position().x + width.width);
    }
    m_secondsLeft = m_master.secondsLeft;
}

void CMasterWnd::Tick()
{
    // The time is shown before it is lowered: 2 gives two seconds, then one, then "00:00:00". The
    // timer keeps running at zero, so a new record can start the count again.
    if (m_secondsLeft < 1) {
        SetText(kTimeLeft, "00:00:00");
        return;
    }
    SetText(kTimeLeft, CGlobalClient::GetTimeFormatStr(m_secondsLeft, ClockFormat::HoursFromSeconds));
    --m_secondsLeft;
}

void CMasterWnd::OnStart(unsigned coldId, int timeLeft)
{
    if (coldId != en_ColdID_AppealToMaster)
        return;
    auto* coolDowns = LordPart<IColdTimePart>();
    if (!coolDowns || !coolDowns->GetColdInfo(en_ColdID_AppealToMaster))
        return;
    auto* appeal = Find<XButton>(kAppeal);
    if (!appeal)
        return;
    // timeLeft is in milliseconds. While it is positive the button is off and its caption is the
    // remaining time; at zero or below the caption and the click come back.
    if (timeLeft > 0) {
        SetButtonOn(kAppeal, false);
        SetText(kAppeal, CGlobalClient::GetTimeFormatStr(timeLeft, ClockFormat::MinutesFromMillis), kBlack);
    } else {
        SetButtonOn(kAppeal, true);
        SetText(kAppeal, "求助"_gbk, kWhite);
    }
}

void CMasterWnd::OnRevolt()
{
    SendRequest(Request::Revolt);
}

void CMasterWnd::OnAppeal()
{
    SendRequest(Request::Appeal);
    // The message confirms the sending and does not wait for the server's answer.
    ShowFloatMsg(FloatMsgId::AppealSent);
}

void CMasterWnd::OnBribe()
{
    // An id below 1 means that no master is known yet, so there is nothing to buy off.
    if (m_master.masterId < 1)
        return;
    auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt);
    if (!prompt)
        return;
    prompt->OnHideBg();
    prompt->RemoveFailRelation(m_master.buyOffGold);
    prompt->OnEvent(PromptEvent::MasterId, WndArg::Numbers(m_master.masterId));
}
