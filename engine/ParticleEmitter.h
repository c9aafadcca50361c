#pragma once

#include "engine/Blend.h"
#include "engine/Node.h"
#include "engine/Texture.h"

#include <vector>

namespace engine {

/// A quantity that each particle draws evenly from `value` ± `spread`.
template <class T>
struct Varied {
    T value{};
    T spread{};
};

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
};

/// Times are in seconds, lengths in points, angles in degrees anticlockwise from the right.
struct ParticleSettings {
    static constexpr float kForever = -1;
    static constexpr float kSameAsStart = -1;

    int maxParticles = 200;
    /// Particles a second.
    float emissionRate = 100;
    float duration = kForever;
    Varied<float> life{1, 0};

    Point positionSpread;
    /// Whether particles move along with the emitter; otherwise they stay behind as its trail.
    bool followEmitter = false;
    Varied<float> angle{90, 360};
    Varied<float> speed;
    Point gravity;
    /// Away from, and anticlockwise round, the place where the particle was emitted.
    Varied<float> radialAcceleration;
    Varied<float> tangentialAcceleration;

    Varied<float> startSize{30, 0};
    Varied<float> endSize{kSameAsStart, 0};
    Varied<float> startSpin;
    Varied<float> endSpin;
    Varied<ColorF> startColor{{1, 1, 1, 1}, {}};
    Varied<ColorF> endColor{{1, 1, 1, 0}, {}};
    Blend blend = blends::kAdditive;

    /// Starting points: a fountain of sparks, a blue whirl, and a glow that streams outwards.
    static ParticleSettings firework();
    static ParticleSettings swirl();
    static ParticleSettings radiance();
};

/// Emits particles from its position, from when it enters the stage.
class ParticleEmitter : public Node {
public:
    /// With a null texture nothing is drawn.
    explicit ParticleEmitter(Texture* texture, const ParticleSettings& settings = {});

    /// May be changed at any time; living particles keep what they were born with.
    ParticleSettings& settings() { return m_settings; }

    /// Drops all particles and emits afresh.
    void restart();
    /// Emits no more; the living particles run out.
    void stop() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    /// Has it leave its parent once it has stopped and its last particle is gone.
    void setRemovesItself(bool removes) { m_removesItself = removes; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Particle {
        /// Where the emitter stood in its parent, and the way the particle has gone from there.
        Point birthplace;
        Point offset;
        Point velocity;
        float radialAcceleration, tangentialAcceleration;
        float age, life;
        float startSize, endSize;
        float startSpin, endSpin;
        ColorF startColor, endColor;
    };

    void emit();
    float pick(Varied<float> range);
    ColorF pick(const Varied<ColorF>& range);

    Ref<Texture> m_texture;
    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    uint32_t m_random;
    float m_elapsed = 0;
    /// The fraction of a particle that is due.
    float m_due = 0;
    bool m_emitting = true;
    bool m_removesItself = false;
};

} // namespace engine
