#pragma once

#include "ui/XWindow.h"

/// An item of a rich-text line, which can be asked to split itself at the line's end. By default it cannot.
class XItem : public XWindow {
public:
    virtual bool CanSplite() const { return false; }
    /// Where the item would be split to fit, or -1.
    virtual int CalcSplitPos(int /*x*/, int /*maxWidth*/) const { return -1; }
    virtual void SplitItem(int /*position*/, engine::Ref<XItem>& /*head*/, engine::Ref<XItem>& /*tail*/) {}
};
