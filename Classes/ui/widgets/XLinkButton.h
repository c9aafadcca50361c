/*
 * Gives a link widget the pressed and released look of a button by overriding its touch handlers;
 * XLinkSubmitButton builds on it to add input contents to the requests.
 */
#pragma once

#include "ui/widgets/LinkMessages.h"
#include "ui/widgets/XButton.h"

/// A button that sends interact requests when touched.
class XLinkButton : public TLinkWidget<XButton> {
public:
    static engine::Ref<XLinkButton> Create() { return engine::make<XLinkButton>(); }

    WndType GetWindowType() const override { return WndType::LinkButton; }

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
};
