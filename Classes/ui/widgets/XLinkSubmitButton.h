#pragma once

#include "ui/widgets/XLinkButton.h"

/// A link button whose requests carry the contents of the marked inputs of its main window, numbered from 1 in the
/// order of the window tree: "15" goes out as "15?1=3&2=101".
class XLinkSubmitButton : public XLinkButton {
public:
    static engine::Ref<XLinkSubmitButton> Create() { return engine::make<XLinkSubmitButton>(); }

    WndType GetWindowType() const override { return WndType::LinkSubmitButton; }

    void OnTouchCancelled(const engine::Touch& touch) override;

private:
    void SendLink(std::string_view request) override;
};
