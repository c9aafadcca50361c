/*
 * Keeps textures, sprite frames and animations by name, so that repeated requests share one
 * object. A sprite sheet is read from an XML property list: its picture comes through the texture
 * cache, its frames go into the frame cache, and the sheet's list of names is kept for removing or
 * completing it later. The caches hold counted references, and purging drops what nobody else
 * holds. Lookups return plain pointers, so a caller that keeps one past a removal or purge needs a
 * reference of its own.
 */
#include "engine/Caches.h"

#include "engine/Assets.h"
#include "engine/Immortal.h"
#include "engine/Log.h"

#include <fmt/core.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace engine {
namespace {

template <class T>
T* findIn(const NameMap<Ref<T>>& map, std::string_view name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : found->second.get();
}

template <class T>
void eraseUnused(NameMap<Ref<T>>& map)
{
    // A count of 1 means that the map's own reference is the last.
    std::erase_if(map, [](const auto& entry) { return entry.second->useCount() == 1; });
}

const char* textOf(const TiXmlElement* element)
{
    // Gives "" for a null element or one without text, so callers can chain lookups and parse the
    // result without checking each step.
    return element && element->GetText() ? element->GetText() : "";
}

/// The value of a key in a property list's dictionary.
const TiXmlElement* valueOf(const TiXmlElement* dictionary, std::string_view name)
{
    // Keys and values are siblings in turn, so a key's value is the element after it. Keys of
    // nested dictionaries aren't looked at.
    for (auto* key = dictionary ? dictionary->FirstChildElement("key") : nullptr; key;
         key = key->NextSiblingElement("key"))
        if (name == textOf(key))
            return key->NextSiblingElement();
    return nullptr;
}

std::optional<Point> pairOf(const TiXmlElement* element)
{
    Point pair;
    // Takes text such as "{3,4}" or "{ 3, 4 }"; fewer than two numbers count as no pair.
    return std::sscanf(textOf(element), " { %f , %f }", &pair.x, &pair.y) == 2 ? std::optional(pair) : std::nullopt;
}

/// Null for a frame that has no rectangle, or one that leaves the texture.
Ref<SpriteFrame> readFrame(const TiXmlElement& key, Texture& texture)
{
    const TiXmlElement* entry = key.NextSiblingElement();
    Rect rect;
    if (std::sscanf(textOf(valueOf(entry, "frame")), " { { %f , %f } , { %f , %f", &rect.origin.x, &rect.origin.y,
                    &rect.size.width, &rect.size.height)
            != 4
        || !texture.bounds().contains(rect.origin) || !texture.bounds().contains({rect.maxX(), rect.maxY()}))
        return nullptr;

    auto frame = make<SpriteFrame>(&texture, rect);
    frame->name = textOf(&key);
    if (const auto full = pairOf(valueOf(entry, "sourceSize"))) {
        frame->fullSize = {full->x, full->y};
        // The trimmed picture's distance from the full picture's corner. The offset is measured
        // between the two centres: full size 100 x 80, rectangle 60 x 40 and offset (5, -3) give
        // (50 - 30 + 5, 40 - 20 - 3) = (25, 17). No offset means centred.
        frame->inset = *full / 2 - rect.size.center() + pairOf(valueOf(entry, "offset")).value_or(Point{});
    }
    return frame;
}

std::string sheetPicture(std::string_view plistPath, const TiXmlElement* root)
{
    const std::string_view named = textOf(valueOf(valueOf(root, "metadata"), "textureFileName"));
    // Without a name in the metadata, "ui/menu.plist" leads to "ui/menu.png"; a given name is
    // taken from the sheet's own folder.
    if (named.empty())
        return fmt::format("{}.png", plistPath.substr(0, plistPath.rfind('.')));
    return fmt::format("{}{}", plistPath.substr(0, plistPath.rfind('/') + 1), named);
}

// All or nothing: a missing file, bad XML, a missing picture or a single bad frame gives no sheet,
// so addSheet() changes no frames in that case.
std::optional<std::vector<Ref<SpriteFrame>>> readSheet(std::string_view plistPath)
{
    const auto file = assets().exists(plistPath) ? assets().read(plistPath) : std::nullopt;
    TiXmlDocument document;
    if (file)
        document.Parse(file->c_str(), nullptr, TIXML_ENCODING_UTF8);
    // The handle passes null along, so a document without these elements ends in a null root,
    // which valueOf() accepts.
    const TiXmlElement* root = TiXmlHandle(&document).FirstChild("plist").FirstChild("dict").ToElement();
    const TiXmlElement* entries = valueOf(root, "frames");
    Texture* texture = entries && !document.Error() ? textures().load(sheetPicture(plistPath, root)) : nullptr;
    if (!texture)
        return std::nullopt;

    std::vector<Ref<SpriteFrame>> frames;
    for (auto* key = entries->FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        if (!frames.emplace_back(readFrame(*key, *texture)))
            return std::nullopt;
    return frames;
}

} // namespace

Texture* TextureCache::load(std::string_view path)
{
    if (Texture* loaded = find(path))
        return loaded;
    const Ref<Texture> texture = Texture::load(path);
    if (texture)
        m_textures.emplace(path, texture);
    else
        reportMissing(path);
    // The cache's reference keeps the texture alive once the local one is gone; after a failed
    // load this is null.
    return texture;
}

Texture* TextureCache::find(std::string_view path) const
{
    return findIn(m_textures, path);
}

void TextureCache::remove(std::string_view path)
{
    // Users of the texture keep theirs; a later load() of the path reads the picture anew.
    m_textures.erase(std::string(path));
}

void TextureCache::purgeUnused()
{
    eraseUnused(m_textures);
}

std::vector<Ref<Texture>> TextureCache::loaded() const
{
    std::vector<Ref<Texture>> all;
    for (const auto& [path, texture] : m_textures)
        all.push_back(texture);
    return all;
}

void TextureCache::reportMissing(std::string_view name)
{
    // The set remembers reported names, so a picture asked for every frame is logged once, though
    // each request tries to load it again.
    if (!name.empty() && m_missing.emplace(name).second)
        log(fmt::format("Missing or corrupt: {}", name));
}

bool FrameCache::addSheet(std::string_view plistPath)
{
    // Sheets may share frame names, so removing another one can have left gaps in this one.
    const auto known = m_sheets.find(plistPath);
    if (known != m_sheets.end() && std::ranges::all_of(known->second, [&](const auto& name) { return find(name); }))
        return true;

    const auto frames = readSheet(plistPath);
    if (!frames) {
        textures().reportMissing(plistPath);
        return false;
    }
    std::vector<std::string> names;
    for (const Ref<SpriteFrame>& frame : *frames) {
        // A frame of the same name from another sheet is replaced here; whoever holds the old one
        // keeps it.
        m_frames.insert_or_assign(frame->name, frame);
        names.push_back(frame->name);
    }
    m_sheets.insert_or_assign(std::string(plistPath), std::move(names));
    return true;
}

void FrameCache::removeSheet(std::string_view plistPath)
{
    const auto sheet = m_sheets.find(plistPath);
    if (sheet == m_sheets.end())
        return;
    for (const std::string& name : sheet->second)
        m_frames.erase(name);
    m_sheets.erase(sheet);
}

void FrameCache::add(std::string_view name, SpriteFrame* frame)
{
    if (!frame)
        return;
    // The frame itself is renamed, so one added under two names carries the later one.
    frame->name = name;
    m_frames.insert_or_assign(frame->name, frame);
}

SpriteFrame* FrameCache::find(std::string_view name) const
{
    return findIn(m_frames, name);
}

Ref<SpriteFrame> FrameCache::picture(std::string_view name) const
{
    if (SpriteFrame* frame = find(name))
        return frame;
    // No frame has this name, so it is tried as a picture file, shown whole. The frame made for it
    // isn't cached; each call makes a new one.
    Texture* texture = textures().load(name);
    return texture ? make<SpriteFrame>(texture, texture->bounds()) : nullptr;
}

Ref<Animation> FrameCache::numbered(std::string_view prefix, int first, int last, float secondsPerFrame,
                                    std::string_view suffix) const
{
    std::vector<Ref<SpriteFrame>> frames;
    // Both ends are included and numbers aren't padded: "walk_", 1, 3 and ".png" ask for
    // walk_1.png, walk_2.png and walk_3.png.
    for (int number = first; number <= last; ++number)
        frames.push_back(picture(fmt::format("{}{}{}", prefix, number, suffix)));
    return make<Animation>(std::move(frames), secondsPerFrame);
}

void FrameCache::purgeUnused()
{
    // More than 1 means someone besides the map holds the frame. This must be asked before the
    // list below adds its own references.
    const auto isInUse = [&](const std::string& name) { return find(name) && find(name)->useCount() > 1; };
    std::erase_if(m_sheets, [&](const auto& sheet) { return std::ranges::none_of(sheet.second, isInUse); });
    // One frame in use holds the sheet's texture anyway, so its other frames cost nothing to keep.
    std::vector<Ref<SpriteFrame>> kept;
    // These extra references lift the count of each frame in a remaining sheet to at least 2, so
    // the purge below spares it. They end with this function.
    for (const auto& [path, names] : m_sheets)
        for (const std::string& name : names)
            kept.emplace_back(find(name));
    eraseUnused(m_frames);
}

void AnimationCache::add(std::string_view name, Animation* animation)
{
    // A null animation is ignored, so an earlier one of that name stays.
    if (animation)
        m_animations.insert_or_assign(std::string(name), animation);
}

Animation* AnimationCache::find(std::string_view name) const
{
    return findIn(m_animations, name);
}

void AnimationCache::remove(std::string_view name)
{
    m_animations.erase(std::string(name));
}

void AnimationCache::purgeUnused()
{
    eraseUnused(m_animations);
}

Ref<Animation> TextureCache::animation(std::string_view path, std::span<const Rect> rects, float secondsPerFrame)
{
    Texture* texture = load(path);
    if (!texture)
        return nullptr;
    // These frames stay out of the frame cache and live as long as their users hold them.
    std::vector<Ref<SpriteFrame>> frames;
    for (const Rect& rect : rects)
        frames.push_back(make<SpriteFrame>(texture, rect));
    return make<Animation>(std::move(frames), secondsPerFrame);
}

TextureCache& textures()
{
    static Immortal<TextureCache> cache;
    return cache.value;
}

FrameCache& spriteFrames()
{
    static Immortal<FrameCache> cache;
    return cache.value;
}

AnimationCache& animations()
{
    static Immortal<AnimationCache> cache;
    return cache.value;
}

void purgeUnusedPictures()
{
    // Frames go first, since each holds its texture; the other way round, textures of frames
    // dropped here would survive until the next purge.
    spriteFrames().purgeUnused();
    textures().purgeUnused();
}

} // namespace engine
