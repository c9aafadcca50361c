#pragma once

#include "IInteractClient.h"
#include "engine/Touch.h"

#include <string>
#include <string_view>

/// Sends an interact request and, if it went out, raises the waiting overlay. An empty request is not sent.
void SendLinkMessage(std::string_view request, std::span<const SInteractPair> fields = {});

/// The interact requests that a link widget sends as a touch begins, is cancelled and ends.
class LinkMessages {
public:
    void SetBeganLinkMsg(std::string_view request) { m_beganLink = request; }
    void SetCancelLinkMsg(std::string_view request) { m_cancelLink = request; }
    void SetEndLinkMsg(std::string_view request) { m_endLink = request; }

protected:
    ~LinkMessages() = default;

    virtual void SendLink(std::string_view request) { SendLinkMessage(request); }

    std::string m_beganLink;
    std::string m_cancelLink;
    std::string m_endLink;
};

/// Turns a widget into a link widget: its touches send the link messages in place of running its handlers.
template <class Widget>
class TLinkWidget : public Widget, public LinkMessages {
public:
    using Widget::Widget;

    bool OnTouchBegan(const engine::Touch& touch) override
    {
        if (!this->IsEnabled()) {
            // Should the widget be enabled before the finger lifts, the end must not click the last gesture's child.
            this->SetActiveWindow(nullptr);
            return true;
        }
        SendLink(m_beganLink);
        return this->RouteBeganToChild(touch);
    }

    void OnTouchEnded(const engine::Touch& touch) override
    {
        if (!this->IsEnabled())
            return;
        this->RouteEndToChild(touch);
        SendLink(m_endLink);
    }

    void OnTouchCancelled(const engine::Touch&) override
    {
        if (this->IsEnabled())
            SendLink(m_cancelLink);
    }
};
