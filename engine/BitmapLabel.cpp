/*
 * Draws text with a picture font: a text file tells where each character lies in a picture and how
 * far the pen moves after it. Choosing a font parses that file, or takes the result from a cache,
 * then loads the picture and lays the text out again. The layout turns the text into pairs of
 * source and target rectangles, which draw() sends out without measuring anything again. A font
 * that can't be read leaves a label with no letters and zero size.
 */
#include "engine/Assets.h"
#include "engine/Caches.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Utf8.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect source;
        /// From the pen to the glyph's top left; y grows downwards.
        Point offset;
        float advance;
    };

    std::string picture;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

namespace {

/// What follows "key=" in a line of a font file, to the end of the line.
std::string_view valueIn(std::string_view line, std::string_view key)
{
    // The space in front keeps a short key from matching the end of a longer one: "x" isn't found
    // in "max=5". In "char id=65 x=10" the match is at 10, so the value starts at 10 + 1 + 2 = 13.
    const size_t found = line.find(" " + std::string(key) + "=");
    return found == line.npos ? "" : line.substr(found + key.size() + 2);
}

int numberIn(std::string_view line, std::string_view key)
{
    const std::string_view value = valueIn(line, key);
    // Stays 0 when the key is absent or no number follows; parsing stops at the first character
    // after the digits.
    int number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

void readLine(BitmapFont& font, std::string_view line, std::string_view folder)
{
    const auto number = [&](std::string_view key) { return static_cast<float>(numberIn(line, key)); };
    const auto character = [&](std::string_view key) { return static_cast<char32_t>(numberIn(line, key)); };
    if (line.starts_with("common ")) {
        font.lineHeight = number("lineHeight");
    } else if (const std::string_view file = valueIn(line, "file");
               line.starts_with("page ") && file.starts_with('"')) {
        font.picture = std::string(folder).append(file.substr(1, file.find('"', 1) - 1));
    } else if (line.starts_with("char ")) {
        font.glyphs[character("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                        {number("xoffset"), number("yoffset")},
                                        number("xadvance")};
    } else if (line.starts_with("kerning ")) {
        font.kerning[{character("first"), character("second")}] = number("amount");
    }
}

std::shared_ptr<const BitmapFont> loadFont(std::string_view path)
{
    static NameMap<std::shared_ptr<const BitmapFont>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;

    const auto font = std::make_shared<BitmapFont>();
    // Asking first keeps a missing file from being logged twice, by read() and by reportMissing().
    const std::string file = assets().exists(path) ? assets().read(path).value_or("") : "";
    for (size_t start = 0, end = 0; start < file.size(); start = end + 1) {
        // The last line may lack a line break; the end of the file closes it then.
        end = std::min(file.find('\n', start), file.size());
        readLine(*font, std::string_view(file).substr(start, end - start), path.substr(0, path.rfind('/') + 1));
    }
    // An incomplete font isn't cached, so the next call reads the file again.
    if (font->lineHeight <= 0 || font->picture.empty() || font->glyphs.empty()) {
        textures().reportMissing(path);
        return nullptr;
    }
    return loaded.emplace(path, font).first->second;
}

} // namespace

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
{
    setFontFile(fontFile);
    setText(text);
}

void BitmapLabel::setFontFile(std::string_view path)
{
    m_fontFile = path;
    m_font = loadFont(m_fontFile);
    m_texture = m_font ? textures().load(m_font->picture) : nullptr;
    onTextChanged();
}

void BitmapLabel::onTextChanged()
{
    m_letters.clear();
    if (!m_texture || text().empty())
        return setContentSize({});

    const float height = m_font->lineHeight * static_cast<float>(std::ranges::count(text(), '\n') + 1);
    float width = 0;
    // Starts at the top of the first line, as y grows upwards in the label: with two lines of 20
    // the pen starts at 40, then drops to 20.
    Point pen{0, height};
    char32_t previous = 0;
    for (std::string_view rest = text(); !rest.empty();) {
        const char32_t code = takeCharacter(rest).code;
        if (code == U'\n') {
            pen = {0, pen.y - m_font->lineHeight};
        } else if (const auto found = m_font->glyphs.find(code); found != m_font->glyphs.end()) {
            const BitmapFont::Glyph& glyph = found->second;
            if (const auto pair = m_font->kerning.find({previous, code}); pair != m_font->kerning.end())
                pen.x += pair->second;
            // Turns the downward offset into a lower edge: pen at 40, offset 3 and glyph height 10
            // put it at 40 - 3 - 10 = 27.
            const Rect box{pen + Point{glyph.offset.x, -glyph.offset.y - glyph.source.size.height}, glyph.source.size};
            m_letters.push_back({glyph.source, box});
            pen.x += glyph.advance;
            // A glyph may reach further right than its advance, so its box counts as well as the
            // pen.
            width = std::max({width, pen.x, box.maxX()});
        }
        previous = code;
    }
    setContentSize({width, height});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& world)
{
    for (const Letter& letter : m_letters)
        renderer.drawRect(world, letter.box, {m_texture, letter.source, withOpacity(color(), opacity())});
}

} // namespace engine
