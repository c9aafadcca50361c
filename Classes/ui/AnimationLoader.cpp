/*
 * Turns an XML list of sheets and animations into entries in the engine's caches, and later into
 * actions. A reader gathers the whole file first; then the sheets are added and each animation is
 * registered by name. The loader also records the flips by animation name and the loaded entries
 * by path, so that freeAnimations can undo a load.
 */
#include "ui/AnimationLoader.h"

#include "core/Log.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/DrawActions.h"
#include "engine/SaxReader.h"

#include <cmath>
#include <cstdlib>

namespace {

/// Collects the sheets and the animations of one file. A value belongs to the animation that began last.
class AnimationFileReader final : public engine::SaxHandler {
public:
    std::vector<std::string> sheets;
    std::vector<CAnimationLoader::Animate> animates;

    void onElementStart(std::string_view name, std::span<const engine::XmlAttribute>) override
    {
        m_element = name;
        if (name == "animation")
            animates.emplace_back();
    }

    // With the element cleared, the blank text between two elements matches no value and is
    // dropped.
    void onElementEnd(std::string_view) override { m_element.clear(); }

    void onText(std::string_view text) override
    {
        if (m_element == "plist")
            sheets.emplace_back(text);
        else if (!animates.empty())
            ReadValue(animates.back(), std::string(text));
    }

private:
    void ReadValue(CAnimationLoader::Animate& animate, const std::string& text) const
    {
        if (m_element == "name") {
            animate.name = text;
        } else if (m_element == "delay") {
            const float delay = std::strtof(text.c_str(), nullptr);
            // Text without a number, a negative number, "inf" and "nan" all give a delay of 0.
            animate.delay = std::isfinite(delay) && delay > 0 ? delay : 0;
        } else if (m_element == "flipX") {
            // Only the exact text "true" sets a flip; "True" or "1" leaves it off.
            animate.flipX = text == "true";
        } else if (m_element == "flipY") {
            animate.flipY = text == "true";
        } else if (m_element == "spriteFrame") {
            animate.spriteFrames.push_back(text);
        }
    }

    std::string m_element;
};

} // namespace

void CAnimationLoader::loadAnimations(std::string_view path)
{
    AnimationFileReader reader;
    if (!engine::readXmlAsset(path, reader))
        return;

    LoadedFile file;
    // "ui/flag.xml" gives "ui/". Without a slash, rfind returns npos, adding 1 wraps to 0, and the
    // folder is empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    // The sheets go in before the frames are looked up by name below. The full path is stored
    // because removal needs the same one.
    for (const std::string& sheet : reader.sheets)
        engine::spriteFrames().addSheet(file.sheets.emplace_back(folder + sheet));

    for (const Animate& animate : reader.animates) {
        std::vector<engine::Ref<engine::SpriteFrame>> frames;
        for (const std::string& name : animate.spriteFrames)
            frames.emplace_back(engine::spriteFrames().find(name));
        engine::animations().add(animate.name, engine::make<engine::Animation>(std::move(frames), animate.delay));
        m_animates[animate.name] = animate;
        file.names.push_back(animate.name);
    }
    m_files[std::string(path)] = std::move(file);
}

void CAnimationLoader::freeAnimations(std::string_view path)
{
    // The path must be spelled as it was when loaded; an unknown one changes nothing.
    const auto file = m_files.find(path);
    if (file == m_files.end())
        return;
    for (const std::string& sheet : file->second.sheets)
        engine::spriteFrames().removeSheet(sheet);
    for (const std::string& name : file->second.names) {
        engine::animations().remove(name);
        m_animates.erase(name);
    }
    m_files.erase(file);
}

std::optional<engine::Action> CAnimationLoader::getSequence(std::string_view name) const
{
    const auto play = getAnimate(name);
    if (!play)
        return std::nullopt;
    const auto record = m_animates.find(name);
    const bool known = record != m_animates.end();
    // Both flips are set even when false, which clears a flip left on the node by an earlier
    // animation. A cached animation without a record here plays unflipped.
    return createSequence(
        {engine::flipX(known && record->second.flipX), engine::flipY(known && record->second.flipY), *play});
}

std::optional<engine::Action> CAnimationLoader::getAnimate(std::string_view name) const
{
    engine::Animation* animation = engine::animations().find(name);
    return animation ? std::optional(engine::animate(animation)) : std::nullopt;
}

engine::Action CAnimationLoader::createSequence(std::vector<engine::Action> actions)
{
    Verify(actions.size() >= 2);
    return engine::sequence(std::move(actions));
}
