/*
 * Lets the lord enter a number of fights or take the largest allowed, and asks the server to start
 * the run. A repeating timer copies the entered number into the echo label. Starting only sends a
 * request: the window stays until the Started event, when it hands the chosen count and the
 * seconds per fight to the chat window and closes. The Setup event fills in the gate, the limit
 * and the seconds that those steps use.
 */
#include "windows/city/OnHookWnd.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "protocol/Request.h"
#include "wndevents/Campaign.h"
#include "wndevents/Chat.h"
#include "world/maps/MapState.h"

#include <cstdlib>

namespace {

constexpr float kEchoEvery = 0.1f;

} // namespace

bool COnHookWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    const bool built = Build(builder, parent, definition) && BindClick(kClose, [this] { OnExit(); })
                       && BindClick({kSetup, kStart}, [this] { OnStart(); })
                       && BindClick({kSetup, kMaximum}, [this] { OnClickOnHookMaxTimes(); });
    if (!built)
        return false;
    SetVisible(kSetup, true);
    SetEnabled(kSetup, true);
    SetVisible(kSpare, false);
    SetEnabled(kSpare, false);
    SetText({kSetup, kFights}, "");
    SetText({kSetup, kEcho}, "");
    SetVisible({kSetup, kChosenMark}, false);
    schedule("echo", kEchoEvery, [this](float) { Echo(); });
    return true;
}

void COnHookWnd::Echo()
{
    // atoi gives 0 for empty or non-numeric text, so the echo goes blank and the mark is hidden.
    const int fights = std::atoi(GetText({kSetup, kFights}).c_str());
    SetText({kSetup, kEcho}, fights >= 1 ? Format("%d", fights) : std::string());
    SetVisible({kSetup, kChosenMark}, fights >= 1);
}

void COnHookWnd::ShowMaximum()
{
    if (!m_maximumUsed)
        return;
    SetText({kSetup, kFights}, Format("%d", m_maxFights));
    SetText({kSetup, kEcho}, Format("%d", m_maxFights));
    SetVisible({kSetup, kChosenMark}, true);
}

void COnHookWnd::OnClickOnHookMaxTimes()
{
    // The flag stays set, so the limit known now is shown at once and again whenever a later Setup
    // event arrives.
    m_maximumUsed = true;
    SendRequest(Request::AskOnHook, m_gateId);
    ShowMaximum();
}

void COnHookWnd::OnStart()
{
    SetEnabled(kSetup, true);
    const int fights = std::atoi(GetText({kSetup, kFights}).c_str());
    // Fewer than one fight is no run, and the server is not asked for one.
    if (fights < 1)
        return;
    // Kept in a member because OnStarted needs it after the server's reply, when the text field
    // may hold something else.
    m_chosenFights = fights;
    SetText({kSetup, kEcho}, Format("%d", fights));
    SendRequest(Request::StartOnHook, m_gateId, m_chosenFights);
}

void COnHookWnd::OnExit()
{
    SendRequest(Request::StopOnHook, m_gateId);
    unschedule("echo");
    RemoveWindow();
}

int COnHookWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == OnHookEvent::Setup)
        OnSetup(arg.Payload());
    else if (event == OnHookEvent::Started)
        OnStarted();
    return 1;
}

void COnHookWnd::OnSetup(Bytes payload)
{
    // The gate, the most fights and the seconds a fight takes: as many of them as came.
    int32_t* fields[] = {&m_gateId, &m_maxFights, &m_secondsPerFight};
    const auto values = DecodeLeadingRows<int32_t>(payload);
    // A short payload leaves the remaining fields as they were: two numbers set only the gate and
    // the limit.
    for (size_t i = 0; i < std::size(fields) && i < values.size(); ++i)
        *fields[i] = values[i];
    ShowMaximum();
}

void COnHookWnd::OnStarted()
{
    if (XWindow* chat = OpenWnd(WndId::Chat))
        chat->OnEvent(ChatEvent::StartOnHook, WndArg::Numbers(m_chosenFights, m_secondsPerFight));
    g_ExpedtionData.gateId = m_gateId;
    // OnExit belongs to the close button and sends StopOnHook, so a run that has just begun is
    // left through DoExit.
    DoExit();
}
