/*
 * Turns the attributes of one XML element into bounded values. Each getter goes through Name,
 * which translates the long key into the vocabulary's spelling and finds the attribute; the
 * numeric ones then pass the text to ReadNumbers, which parses and clamps it. Absent keys give a
 * fallback or an empty optional, and malformed numbers leave the fallback in place, so callers get
 * no parse errors. Fallbacks themselves are not clamped by ReadNumbers.
 */
#include "ui/builder/ElementKeys.h"

#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/Wire.h"
#include "ui/builder/Vocabulary.h"

#include <tinyxml.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kMaxLength = 16384;
constexpr float kMaxTextBox = 2048;
constexpr float kMaxScale = 64;
constexpr int kMaxFontSize = 128;
constexpr size_t kMaxTextBytes = 4096;

/// Reads comma-separated numbers over the given ones, as far as the text has them.
template <size_t N>
std::array<double, N> ReadNumbers(std::string_view text, std::array<double, N> numbers, double limit = kMaxLength)
{
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string terminated(text);
    const char* cursor = terminated.c_str();
    for (double& number : numbers) {
        char* end = nullptr;
        const double value = std::strtod(cursor, &end);
        // NaN has to be caught here because clamp would let it through; infinity is cut to the
        // limit. For "12,,5" over {0, 0, 0} the second number is missing, so reading stops with
        // {12, 0, 0}.
        if (end == cursor || std::isnan(value))
            break;
        number = std::clamp(value, -limit, limit);
        // A space before the comma also ends the list: "12 ,7" yields just 12, while "12, 7"
        // yields both, as strtod skips leading blanks.
        if (*end != ',')
            break;
        cursor = end + 1;
    }
    return numbers;
}

} // namespace

std::optional<std::string_view> CElementKeys::Name(std::string_view key) const
{
    // The view that is returned points into the attribute, so it must not outlive the element.
    const std::string_view spelling = m_vocabulary.Spell(key);
    for (auto* attribute = m_element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (attribute->Name() == spelling)
            return attribute->Value();
    }
    return std::nullopt;
}

std::optional<std::string> CElementKeys::Text(std::string_view key) const
{
    const auto value = Name(key);
    if (!value)
        return std::nullopt;
    // The text is cut after the conversion, so the limit counts GBK bytes.
    const std::string gbk = m_vocabulary.gbkText ? std::string(*value) : ToGbk(*value);
    return std::string(CutGbk(gbk, kMaxTextBytes));
}

int CElementKeys::Int(std::string_view key, int fallback) const
{
    // A double holds every 32-bit integer exactly, and the INT_MAX limit keeps the cast in range.
    // Fractions are dropped towards zero: "3.9" gives 3.
    return static_cast<int>(ReadNumbers<1>(Name(key).value_or(""), {static_cast<double>(fallback)}, INT_MAX)[0]);
}

int CElementKeys::Count(std::string_view key, int fallback, int most) const
{
    return std::clamp(Int(key, fallback), 0, most);
}

int CElementKeys::Length(std::string_view key, int fallback) const
{
    return static_cast<int>(Real(key, static_cast<float>(fallback)));
}

int CElementKeys::FontSize(std::string_view key, int fallback) const
{
    return Count(key, fallback, kMaxFontSize);
}

float CElementKeys::Real(std::string_view key, float fallback) const
{
    return static_cast<float>(ReadNumbers<1>(Name(key).value_or(""), {fallback})[0]);
}

float CElementKeys::Scale(std::string_view key) const
{
    return std::clamp(Real(key, 1), -kMaxScale, kMaxScale);
}

std::optional<engine::Point> CElementKeys::Pair(std::string_view key, engine::Point fallback) const
{
    const auto value = Name(key);
    if (!value)
        return std::nullopt;
    // A missing second number keeps the fallback's: "50" over {100, 40} gives {50, 40}.
    const auto [x, y] = ReadNumbers<2>(*value, {fallback.x, fallback.y});
    return engine::Point{x, y};
}

std::optional<engine::Rect> CElementKeys::Rect(std::string_view key) const
{
    const auto value = Name(key);
    if (!value)
        return std::nullopt;
    const auto [x, y, width, height] = ReadNumbers<4>(*value, {});
    return engine::Rect{x, y, std::max(width, 0.0), std::max(height, 0.0)};
}

std::optional<engine::Size> CElementKeys::TextBox(std::string_view key) const
{
    const auto pair = Pair(key);
    if (!pair)
        return std::nullopt;
    return engine::Size{std::clamp(pair->x, 0.0f, kMaxTextBox), std::clamp(pair->y, 0.0f, kMaxTextBox)};
}

engine::Color CElementKeys::Color(std::string_view key, engine::Color fallback) const
{
    const auto value = Name(key);
    if (!value)
        return fallback;
    const auto channel = [](double number) { return static_cast<uint8_t>(std::max(number, 0.0)); };
    // The fallback colour serves an absent key; channels missing from a present one are 0.
    // "300,-20" becomes 255, 0, 0: the limit cuts the 300 and `channel` lifts the -20.
    const auto [red, green, blue] = ReadNumbers<3>(*value, {}, 255);
    return {channel(red), channel(green), channel(blue)};
}

std::string CElementKeys::PictureNameOf(std::string_view value) const
{
    if (!m_vocabulary.picturesById)
        return std::string(value);
    // By id, a value that is not a positive number names no picture.
    const int imageId = ParseInt(value);
    return imageId > 0 ? std::string(g_GlobalClient.GetPictureName(imageId)) : std::string();
}

engine::Ref<engine::Sprite> CElementKeys::PictureOf(std::string_view value) const
{
    return g_GlobalClient.GetSprite(PictureNameOf(value));
}
