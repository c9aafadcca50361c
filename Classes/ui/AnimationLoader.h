#pragma once

#include "core/Singleton.h"
#include "engine/Action.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads animation files into the engine's caches, and hands their animations out as actions.
///
///     <animations>
///       <plist>flag.plist</plist>
///       <animation>
///         <name>wave</name> <delay>0.1</delay> <flipX>true</flipX>
///         <spriteFrame>flag_1.png</spriteFrame> <spriteFrame>flag_2.png</spriteFrame>
///       </animation>
///     </animations>
///
/// There is one loader, `Singleton<CAnimationLoader>::Instance()`, and what it loads stays for good.
class CAnimationLoader {
public:
    struct Animate {
        std::string name;
        float delay = 0;
        bool flipX = false;
        bool flipY = false;
        std::vector<std::string> spriteFrames;
    };

    /// The file names its sheets relative to itself.
    void loadAnimations(std::string_view path);
    void freeAnimations(std::string_view path);

    /// Sets the animation's flips and plays it once; nothing for an unknown name.
    std::optional<engine::Action> getSequence(std::string_view name) const;
    /// The same without the flips.
    std::optional<engine::Action> getAnimate(std::string_view name) const;
    /// Chains two actions or more.
    static engine::Action createSequence(std::vector<engine::Action> actions);

private:
    struct LoadedFile {
        std::vector<std::string> sheets;
        std::vector<std::string> names;
    };

    std::map<std::string, Animate, std::less<>> m_animates;
    std::map<std::string, LoadedFile, std::less<>> m_files;
};
