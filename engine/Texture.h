#pragma once

#include "engine/DrawList.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Texture;

namespace engine {

class Device;

/// Pixels in rows from the top, each multiplied by its alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
};

enum class Coverage : uint8_t { Clear, Mixed, Opaque };

/// A picture. It goes to the graphics device when it is first drawn.
class Texture : public Object {
public:
    /// The side, in pixels, of the squares for which coverage is known.
    static constexpr int kBlock = 32;

    Texture(std::string name, Bitmap bitmap);
    /// A clear texture to `paint` on, which counts as `size` however many pixels it has.
    Texture(Size size, Size pixels);
    ~Texture() override;

    /// From the bytes of a PNG or JPEG file; null when they are neither.
    static Ref<Texture> decode(std::string name, std::string_view file);
    /// The same for the picture file of that path in the assets. Once the graphics device has its pixels, the texture
    /// lets go of its own copy, and reads the file again for a device that is opened later.
    static Ref<Texture> load(std::string_view path);

    /// The path that it was loaded from.
    const std::string& name() const { return m_name; }
    Size size() const { return m_size; }
    Rect bounds() const { return {{}, m_size}; }
    Size pixelSize() const { return {m_bitmap.width, m_bitmap.height}; }

    /// Adds recorded drawing to a texture that was made to paint on.
    void paint(DrawList drawing);

    /// What the blocks that `part` touches hold.
    Coverage coverage(const Rect& part) const;
    /// What one block holds, counting the pixels round it that filtering can reach.
    Coverage blockCoverage(int column, int row) const;

private:
    friend class Device;

    void surveyBlocks() const;
    /// For a device that has been given the pixels. A picture of the assets lets go of them, knowing its coverage.
    void uploaded();
    /// For a device that needs the pixels again; false when they are gone and can't be had.
    bool restorePixels();

    std::string m_name;
    Size m_size;
    Bitmap m_bitmap;
    mutable std::vector<Coverage> m_blocks;
    std::vector<DrawList> m_unpainted;
    /// The path in the assets from which its pixels can be read again.
    bool m_fromAssets = false;

    std::weak_ptr<Device> m_device;
    SDL_Texture* m_native = nullptr;
};

/// A part of a texture that is shown as one picture.
struct SpriteFrame : Object {
    SpriteFrame(Texture* source, const Rect& part);

    /// Its name in its sheet, or else the texture's.
    std::string name;
    Ref<Texture> texture;
    /// Measured from the texture's top left.
    Rect rect;
    /// The picture's size before clear margins were trimmed, and where the lower left of `rect` lies in it.
    Size fullSize;
    Point inset;
};

/// Frames that are shown one after the other; `animate` plays them.
struct Animation : Object {
    /// Null frames are left out.
    Animation(std::vector<Ref<SpriteFrame>> sequence, float secondsPerFrame);

    float duration() const { return delay * static_cast<float>(frames.size()); }

    std::vector<Ref<SpriteFrame>> frames;
    float delay;
    /// Whether the sprite goes back to its earlier picture at the end.
    bool restoresPicture = false;
};

} // namespace engine
