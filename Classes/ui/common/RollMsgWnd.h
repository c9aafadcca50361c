#pragma once

#include "ui/XMainWnd.h"

#include <deque>

/// Runs the server's news through a strip, one after another. The one window of its kind moves on from desktop to
/// desktop with whatever it is playing. It takes no touches.
class CRollMsgWnd : public XMainWnd {
public:
    enum Control { kStrip = 1 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;
    bool IsTransparent(engine::Point) const override { return true; }

    /// Keeps its timer and actions: they rest while it is off stage.
    void cleanUp() override {}

private:
    struct SFloatMsg {
        std::string text;
        int32_t count; ///< How often it runs; at least once.
    };

    void OnTimer();
    /// Whether the timer still runs with nothing left to roll.
    bool CanCloseTimer() const;
    void RunShowAnimation();
    void PopAndRollFontMsg();
    std::string PopMsg();
    void RollMsg(std::string_view text);

    std::deque<SFloatMsg> m_messages;
    engine::Ref<engine::Sprite> m_opening;
    engine::Action m_openingFrames;
    bool m_playing = false;
};
