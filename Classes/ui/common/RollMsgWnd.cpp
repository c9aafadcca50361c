/*
 * Rolls queued messages across a strip, one at a time. OnEvent fills the queue and starts a 0.3 s
 * timer; OnTimer then plays the opening, rolls the next line or closes the window, depending on
 * visibility and queue. While m_playing is set the ticks do nothing, and only the end of a rolling
 * line clears it, so an opening must always lead to a line.
 */
#include "ui/common/RollMsgWnd.h"

#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "ui/widgets/XRollMsgLine.h"
#include "ui/widgets/XScrollView.h"
#include "wndevents/Feedback.h"

using namespace engine;

namespace {
constexpr std::string_view kTimer = "roll";
}

bool CRollMsgWnd::Create(CWndSysHelper* builder, Node* parent, const TiXmlElement* definition)
{
    // The strip is checked here because RollMsg later uses it without a test.
    if (!Build(builder, parent, definition) || !Find<XScrollView>(kStrip))
        return false;

    spriteFrames().addSheet("windows/floatmsg_action/msgaction.plist");
    m_openingFrames = animate(spriteFrames().numbered("floatmsg_action", 1, 8, 0.1f));
    m_opening = make<Sprite>();
    m_opening->setPosition({contentSize().width / 2, contentSize().height / 2});
    addChild(m_opening);
    setVisible(false);
    return true;
}

int CRollMsgWnd::OnEvent(unsigned event, const WndArg& arg)
{
    const std::string_view text = arg.Text().value_or("");
    if (event != RollMsgEvent::ShowText || text.empty())
        return 1;

    m_messages.push_back({std::string(text), arg.Second()});
    // The first message is handled at once instead of after a tick; later ones just join the queue
    // while the timer runs.
    if (!isScheduled(kTimer)) {
        schedule(kTimer, 0.3f, [this] { OnTimer(); });
        OnTimer();
    }
    return 1;
}

bool CRollMsgWnd::CanCloseTimer() const
{
    return isScheduled(kTimer) && m_messages.empty();
}

void CRollMsgWnd::OnTimer()
{
    if (m_playing)
        return;
    // An empty queue closes the window and stops the timer. A visible window has had its opening,
    // so further lines roll without it.
    if (CanCloseTimer()) {
        setVisible(false);
        unschedule(kTimer);
    } else if (isVisible()) {
        PopAndRollFontMsg();
    } else {
        RunShowAnimation();
    }
}

void CRollMsgWnd::RunShowAnimation()
{
    // Set before the line exists, so that ticks during the opening don't start a second one.
    m_playing = true;
    setVisible(true);
    if (Sprite* background = GetBackGroundBitmap()) {
        background->setOpacity(0);
        background->runAction(sequence({delay(0.3f), fadeIn(0.3f)}));
    }
    m_opening->setOpacity(255);
    // The line starts 0.3 s in, while the eight frames run on to 0.8 s.
    m_opening->runAction(
        spawn({m_openingFrames, sequence({delay(0.3f), call([this] { PopAndRollFontMsg(); }), fadeOut(0.4f)})}));
}

void CRollMsgWnd::PopAndRollFontMsg()
{
    if (!m_messages.empty())
        RollMsg(PopMsg());
}

std::string CRollMsgWnd::PopMsg()
{
    SFloatMsg& message = m_messages.front();
    // Copied, since the pop below destroys the message. A count of 3 drops to 2, then 1, and is
    // popped on the third showing; 0 or 1 shows once.
    std::string text = message.text;
    if (message.count > 1)
        --message.count;
    else
        m_messages.pop_front();
    return text;
}

void CRollMsgWnd::RollMsg(std::string_view text)
{
    const auto line = XRollMsgLine::Create();
    line->ParseContent(text);
    const float width = line->contentSize().width;
    // The line must cross the window and its own width. With a line of 200 in a window of 600, x
    // goes from 700 by 800 to -100; dividing by the speed keeps the pace equal for long and short
    // texts.
    const float distance = width + contentSize().width;
    line->setPosition({contentSize().width + width / 2, contentSize().height / 2});
    Find<XScrollView>(kStrip)->addChild(line);

    m_playing = true;
    setVisible(true);
    line->runAction(sequence(
        {moveBy(distance / line->GetSpeed(), {-distance, 0}), call([this] { m_playing = false; }), removeSelf()}));
}
