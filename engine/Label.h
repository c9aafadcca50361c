#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
struct BitmapFont;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A node that shows UTF-8 text in its colour. It is anchored at its centre and takes the size of its text.
class TextNode : public Node {
public:
    TextNode() { setAnchor({0.5, 0.5}); }

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

protected:
    virtual void onTextChanged() = 0;

private:
    std::string m_text;
};

/// Everything but the colours that decides how a TrueType text looks.
struct TextStyle {
    float fontSize = 12;
    /// Text wraps at the width, down to one character a line, and lines below the height are cut. Zero is no limit.
    Size box;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Top;
    /// In points; it reaches beyond the content size.
    float outline = 0;

    bool operator==(const TextStyle&) const = default;
};

/// TrueType text. Changing it only measures; it is rasterised when drawn, at the size it has on the screen.
class Label : public TextNode {
public:
    /// Every typeface name stands for the one installed font.
    Label(std::string_view text, std::string_view fontName, float fontSize);

    /// The content size of a label with that text; zero for an empty one.
    static Size measure(std::string_view text, float fontSize, float wrapWidth = 0);

    const std::string& fontName() const { return m_fontName; }
    void setFontName(std::string_view name) { m_fontName = name; }

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    float fontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    /// See `TextStyle::box`.
    Size dimensions() const { return m_style.box; }
    void setDimensions(Size box);
    HorizontalAlign horizontalAlign() const { return m_style.horizontal; }
    void setHorizontalAlign(HorizontalAlign align);
    VerticalAlign verticalAlign() const { return m_style.vertical; }
    void setVerticalAlign(VerticalAlign align);

    /// Zero, as at first, is no outline. The outline fades with the label.
    float outlineSize() const { return m_style.outline; }
    void setOutlineSize(float points);
    /// At first black.
    Color outlineColor() const { return m_outlineColor; }
    void setOutlineColor(Color color) { m_outlineColor = color; }

    /// For a text that changes by the second, such as a count-down: its rasters are its own and are let go with the
    /// text, instead of filling the shared cache with texts that never come back. At first false.
    bool changesOften() const { return m_changesOften; }
    void setChangesOften(bool often) { m_changesOften = often; }

    void draw(Renderer& renderer, const Transform& world) override;

protected:
    void onTextChanged() override;

private:
    void refreshRaster(Size scale);

    std::string m_fontName;
    TextStyle m_style;
    Color m_outlineColor = colors::kBlack;

    /// The size that the text takes up, whatever the content size has been set to since.
    Size m_extent;
    Ref<Texture> m_raster;
    Rect m_rasterBox;
    Size m_rasterScale;
    Size m_lastScale;
    bool m_changesOften = false;
};

/// Text whose characters are pictures, described by a font file in the text ".fnt" format. Characters that the font
/// lacks are left out; a missing or corrupt font is logged once and shows nothing.
class BitmapLabel : public TextNode {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);

    const std::string& fontFile() const { return m_fontFile; }
    void setFontFile(std::string_view path);

    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Letter {
        Rect source;
        Rect box;
    };

    void onTextChanged() override;

    std::string m_fontFile;
    std::shared_ptr<const BitmapFont> m_font;
    Ref<Texture> m_texture;
    std::vector<Letter> m_letters;
};

} // namespace engine
