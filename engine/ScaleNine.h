#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string_view>

namespace engine {

/// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
class ScaleNine : public Node {
public:
    /// `middle` is measured from the picture's top left; when empty, it is the middle third.
    explicit ScaleNine(SpriteFrame& frame, const Rect& middle = {});
    /// From the frame of that name, or else the file; null when there is neither.
    static Ref<ScaleNine> fromPicture(std::string_view name, const Rect& middle = {});

    const std::string& pictureName() const { return m_frame->name; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> m_frame;
    Rect m_middle;
};

} // namespace engine
