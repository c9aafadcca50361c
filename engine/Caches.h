#pragma once

#include "engine/Texture.h"

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
using NameMap = std::map<std::string, T, std::less<>>;
using NameSet = std::set<std::string, std::less<>>;

/// Picture files by their path in the assets.
class TextureCache {
public:
    /// Null for a missing or corrupt file, which is logged the first time.
    Texture* load(std::string_view path);
    /// Only one that is loaded already.
    Texture* find(std::string_view path) const;
    /// The rectangles of one picture, in order, as an animation; null when the picture cannot be had.
    Ref<Animation> animation(std::string_view path, std::span<const Rect> rects, float secondsPerFrame);
    void remove(std::string_view path);
    void purgeUnused();
    /// Every picture that is loaded now; holding them keeps them from a purge.
    std::vector<Ref<Texture>> loaded() const;

    /// Logs, once for each name, a picture, frame, sheet or font that cannot be had.
    void reportMissing(std::string_view name);
    const NameSet& missing() const { return m_missing; }
    /// Lets each name be logged once more.
    void forgetMissing() { m_missing.clear(); }

private:
    NameMap<Ref<Texture>> m_textures;
    NameSet m_missing;
};

/// The frames of sprite sheets by their names.
class FrameCache {
public:
    /// Adds the frames that a property list describes. False for a missing or corrupt sheet, which is logged once.
    bool addSheet(std::string_view plistPath);
    void removeSheet(std::string_view plistPath);
    void add(std::string_view name, SpriteFrame* frame);

    /// Null, with no log line, when there is none of that name.
    SpriteFrame* find(std::string_view name) const;
    /// The frame of that name, or else the whole picture file of that name; null when there is neither.
    Ref<SpriteFrame> picture(std::string_view name) const;
    /// The pictures `prefix` + number + `suffix` from `first` to `last`, without those that are missing.
    Ref<Animation> numbered(std::string_view prefix, int first, int last, float secondsPerFrame,
                            std::string_view suffix = ".png") const;

    /// Drops the sheets of which no frame is in use, and single frames likewise.
    void purgeUnused();

private:
    NameMap<Ref<SpriteFrame>> m_frames;
    NameMap<std::vector<std::string>> m_sheets;
};

class AnimationCache {
public:
    void add(std::string_view name, Animation* animation);
    Animation* find(std::string_view name) const;
    void remove(std::string_view name);
    void purgeUnused();

private:
    NameMap<Ref<Animation>> m_animations;
};

TextureCache& textures();
FrameCache& spriteFrames();
AnimationCache& animations();

/// Drops the frames and then the textures that nothing uses. Named animations stay.
void purgeUnusedPictures();

} // namespace engine
