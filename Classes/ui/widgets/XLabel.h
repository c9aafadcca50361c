#pragma once

#include "core/text/Gbk.h"
#include "engine/Label.h"
#include "ui/XWindow.h"
#include "ui/widgets/CaptionStyle.h"

/// A text in a TrueType or a bitmap font. It hangs on the label's position by its anchor, at first its centre, and
/// the label's size is always that of the text.
class XLabel : public XWindow, public CaptionStyle {
public:
    XLabel();
    static engine::Ref<XLabel> Create() { return engine::make<XLabel>(); }
    /// A label that shows a GBK text in the plain typeface, hung on the point by its anchor.
    static engine::Ref<XLabel> CreateText(std::string_view text, int size, engine::Color color,
                                          engine::Point anchor = {0.5f, 0.5f});

    WndType GetWindowType() const override { return WndType::Label; }
    /// Takes only the origin.
    void SetWindowPos(const engine::Rect& rect) override { XWindow::SetWindowPos({rect.origin, contentSize()}); }
    engine::Rect GetHitRect() const override { return ShownText().boundingBox(); }

    /// Shows a GBK text, but only in the TrueType font; setUtf8String serves both kinds of font.
    void SetWindowText(std::string_view text) override;
    /// The shown text, in GBK.
    std::string GetWindowText() const override;

    /// Shows a text that may come in either encoding, as a floating message does; it counts as UTF-8 only
    /// where `LooksLikeUtf8` says so. Where the origin is known, use setUtf8String.
    /// The scale counts for a bitmap font only, which keeps the first one given.
    void setString(std::string_view text, float scale = 1);
    /// The same for a text that is known to be UTF-8.
    void setUtf8String(std::string_view text, float scale = 1);
    /// The same for a text that is known to be GBK.
    void setGbkString(std::string_view text, float scale = 1) { setUtf8String(ToUtf8(text), scale); }
    /// The shown text, in UTF-8.
    const std::string& getString() const { return ShownText().text(); }
    /// The next setString replaces the TrueType text with this bitmap font, for good.
    void setFontFile(std::string_view file) { m_fontFile = file; }

    engine::Size GetContentSize() const { return contentSize(); }
    /// Has no effect: the text decides.
    void setContentSize(engine::Size) override {}
    /// Anchors the text, not the node.
    void setAnchor(engine::Point anchor) override { ShownText().setAnchor(anchor); }
    void setAnchorPoint(engine::Point anchor) { setAnchor(anchor); }
    engine::Point GetAnchorPoint() const { return ShownText().anchor(); }
    void setAlignZero() { setAnchor({}); }

    /// The outline of a TrueType text is white and 1 point wide at first, and white again once switched off.
    /// It is drawn with the text, so it follows every action run on that.
    void setStroke(bool on);
    bool isStroke() const { return m_stroke; }
    /// Takes sizes up to 3; a negative one reaches as far as its positive.
    void setStrokeSize(int size);
    void setStrokeColor(engine::Color color);
    engine::Color getStrokeColor() const { return m_strokeColor; }
    /// Switches the outline on with that size and colour.
    void SetOutline(int size, engine::Color color);

    /// Scales the label down, never up, so that its text is no wider than that. The scale stays for the texts that
    /// follow, so call it again after each.
    void FitWidth(float width);

    /// Gives another label this one's text, font, box, alignment, anchor and opacity.
    void CopyAttribute(engine::Label& target) const;

    /// Exactly one of the two exists.
    engine::Label* GetTrueTypeLabel() const override { return m_trueType; }
    engine::BitmapLabel* GetBitmapFontLabel() const { return m_bitmap; }

private:
    engine::TextNode& ShownText() const;
    void RefreshStroke();

    engine::Ref<engine::Label> m_trueType;
    engine::Ref<engine::BitmapLabel> m_bitmap;
    std::string m_fontFile;
    engine::Color m_strokeColor;
    int m_strokeSize = 1;
    bool m_stroke = false;
};
