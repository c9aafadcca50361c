#pragma once

#include "IChatContent.h"
#include "ui/XMainWnd.h"

#include <string>

class XScrollView;

/// The chat strip of the city: the newest lines, sliding in while the lord stands; a touch opens the chat window.
class CChatSmallWnd : public XMainWnd, public IChatContent {
public:
    static constexpr int kLabelWidth = 500;
    static constexpr float kLabelScale = 0.75f;
    static constexpr float kViewScale = 0.8f;
    static constexpr float kSlideSeconds = 0.1f;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void AddContent(std::string_view markup) override;
    /// Removes the oldest line.
    void ClearScrollView();
    /// 1 slides the strip in, anything else out of sight below.
    void SetVisibleState(int state);

    void SetShowSmallChatWndTime(int time) { m_showTime = time; }
    int GetShowSmallChatWndTime() const { return m_showTime; }

    void OnClick();

private:
    static void ShowWholeRows(XScrollView& lines);

    int m_showTime = 0;
};
