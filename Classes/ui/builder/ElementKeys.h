#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

class TiXmlElement;
struct SVocabulary;

/// Reads the keys of one element, by their long names, in either vocabulary.
///
/// A server's XML comes through here, so every value is bounded: lengths and coordinates to a range that
/// keeps sums of them finite and textures of a sane size, and texts to a few thousand bytes.
class CElementKeys {
public:
    CElementKeys(const TiXmlElement& element, const SVocabulary& vocabulary)
        : m_element(element), m_vocabulary(vocabulary)
    {
    }

    bool Has(std::string_view key) const { return Name(key).has_value(); }

    /// A file, font or function name, as it is written.
    std::optional<std::string_view> Name(std::string_view key) const;
    /// A text for the player, in GBK.
    std::optional<std::string> Text(std::string_view key) const;

    /// Any 32-bit number; the fallback when the key is absent or no number.
    int Int(std::string_view key, int fallback = 0) const;
    bool Flag(std::string_view key, bool fallback = false) const { return Int(key, fallback) != 0; }
    /// A number of things, from 0 to `most`.
    int Count(std::string_view key, int fallback, int most) const;
    /// A distance in design units.
    int Length(std::string_view key, int fallback = 0) const;
    int FontSize(std::string_view key, int fallback) const;
    float Real(std::string_view key, float fallback = 0) const;
    /// A scale factor; 1 when absent.
    float Scale(std::string_view key) const;

    /// In each of these, a number that is left out is the fallback's, or 0.
    std::optional<engine::Point> Pair(std::string_view key, engine::Point fallback = {}) const;
    std::optional<engine::Rect> Rect(std::string_view key) const;
    /// A size for which a texture may have to be made.
    std::optional<engine::Size> TextBox(std::string_view key) const;
    engine::Color Color(std::string_view key, engine::Color fallback = engine::colors::kBlack) const;

    /// Null when the key is absent or there is no such picture.
    engine::Ref<engine::Sprite> Picture(std::string_view key) const { return PictureOf(Name(key).value_or("")); }
    /// The picture that one value, a name or an image id, stands for.
    engine::Ref<engine::Sprite> PictureOf(std::string_view value) const;
    /// The file name of a picture; empty when the key names none.
    std::string PictureName(std::string_view key) const { return PictureNameOf(Name(key).value_or("")); }

    const SVocabulary& Vocabulary() const { return m_vocabulary; }

private:
    std::string PictureNameOf(std::string_view value) const;

    const TiXmlElement& m_element;
    const SVocabulary& m_vocabulary;
};
