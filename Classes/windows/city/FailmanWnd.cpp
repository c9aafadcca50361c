/*
 * Shows the general held in one cell, with a countdown that closes the window. Create binds the
 * buttons and asks the server for the generals; the answer comes to OnEvent, which fills the
 * record through OnGenerals and draws it. From then on Tick runs each second on m_secondsLeft,
 * which ShowGeneral sets from the record.
 */
#include "windows/city/FailmanWnd.h"

#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/HeroLook.h"
#include "wndevents/City.h"

namespace {

constexpr float kTickSeconds = 1.0f;
constexpr int kFigureTag = 1;
constexpr float kFigureScale = 0.5f;
constexpr float kFigureRaise = 10;

} // namespace

bool CFailmanWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition) || !BindClose(kClose)
        || !BindClick({kGeneral, kCollect}, [this] { OnCapture(); })
        || !BindClick({kGeneral, kRelease}, [this] { OnRelease(); }))
        return false;
    // The cell is not needed yet: m_cell is read only when the answer arrives, so SetWndTag can
    // still follow Create.
    SendRequest(Request::AskMasterOrVassals);
    return true;
}

int CFailmanWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event == VassalEvent::Vassals) {
        OnGenerals(arg.Payload());
    } else if (event == VassalEvent::Close) {
        DoExit();
    }
    return 1;
}

void CFailmanWnd::OnGenerals(Bytes payload)
{
    if (const auto general = ReadGeneralOfCell(payload, m_cell))
        m_general = *general;
    ShowGeneral();
    // One timer serves the window's whole life. A later answer just resets the seconds through
    // ShowGeneral.
    if (!m_timerStarted) {
        m_timerStarted = true;
        schedule("failman.countdown", kTickSeconds, [this] { Tick(); });
    }
}

void CFailmanWnd::ShowGeneral()
{
    SetVisible(kGeneral, true);
    SetVisible(kOther, false);
    SetText({kGeneral, kName}, m_general.name.Text());
    SetNumber({kGeneral, kValue}, m_general.shownValue);
    SetText({kGeneral, kTitle}, m_general.titleId > 0 ? OfficialTitleText(m_general.titleId) : std::string("无"_gbk));
    SetNumber({kGeneral, kSilver}, m_general.silver);
    if (XWindow* holder = Find({kGeneral, kFigure})) {
        // The figure of an earlier record goes before the next is drawn.
        holder->removeChildByTag(kFigureTag);
        if (auto figure = g_GlobalClient.GetHeroFullBodySprite(m_general.figureId)) {
            const engine::Sprite* background = holder->GetBackGroundBitmap();
            // The figure is centred on the holder's background picture if it has one, otherwise on
            // the holder itself.
            const float middle = (background ? background->contentSize() : holder->contentSize()).width / 2;
            figure->setScale(kFigureScale);
            figure->setPosition({middle, kFigureRaise});
            holder->addChild(figure, 0, kFigureTag);
        }
    }
    m_secondsLeft = m_general.secondsLeft;
}

void CFailmanWnd::Tick()
{
    // The time is shown first and lowered afterwards. With 2 seconds left, two ticks show 2 and 1,
    // and the third shows zero and closes the window.
    if (m_secondsLeft < 1) {
        SetText({kGeneral, kTimeLeft}, "00:00:00");
        DoExit();
        return;
    }
    SetText({kGeneral, kTimeLeft}, CGlobalClient::GetTimeFormatStr(m_secondsLeft, ClockFormat::HoursFromSeconds));
    --m_secondsLeft;
}

void CFailmanWnd::OnCapture()
{
    if (m_general.generalId == kNoGeneral)
        return;
    SendRequest(Request::CollectFromVassal, m_general.generalId);
    ShowFloatMsg(Format("收缴成功，获得%d银币！"_gbk, m_general.silver));
}

void CFailmanWnd::OnRelease()
{
    if (m_general.generalId == kNoGeneral)
        return;
    auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt);
    if (!prompt)
        return;
    prompt->OnHideBg();
    // No request is sent from here; the prompt is handed the general's id, and this window stays
    // open meanwhile.
    prompt->ReleaseFail(m_general.generalId);
}
