#pragma once

#include "engine/Geometry.h"
#include "ui/widgets/Typeface.h"

#include <string_view>

namespace engine {
class Label;
}

/// The font, colour, box and alignment of a widget's TrueType text.
///
/// While the widget has no such text, the setters do nothing and the getters give empty, -1, black or zero.
class CaptionStyle {
public:
    virtual engine::Label* GetTrueTypeLabel() const = 0;

    /// An empty name is ignored.
    void SetFontName(std::string_view name);
    std::string_view GetFontName() const;
    /// A size below 1 is ignored.
    void SetFontSize(int size);
    int GetFontSize() const;
    virtual void SetFontColor(engine::Color color);
    virtual engine::Color GetFontColor() const;
    /// The fixed box in which the text wraps; zero is no limit.
    void SetDimensions(engine::Size box);
    engine::Size GetDimensions() const;
    /// 0 left, 1 centre, 2 right.
    void SetHorizontal(int alignment);
    int GetHorizontal() const;
    /// 0 top, 1 centre, 2 bottom.
    void SetVertical(int alignment);
    int GetVertical() const;

protected:
    static constexpr std::string_view kPlainFont = Typeface::kPlain;
    static constexpr std::string_view kScriptFont = Typeface::kScript;
    static constexpr int kDefaultFontSize = 30;

    ~CaptionStyle() = default;

    /// The label that the setters change. A widget that makes its text on first use does so here.
    virtual engine::Label* LabelToStyle() { return GetTrueTypeLabel(); }
};
