/*
 * Simulates particles frame by frame and draws them as textured squares. Entering the stage
 * schedules the updates; each one first moves, ages and drops the living particles, then emits new
 * ones from a running balance of particles due. A newborn gets its random start and end values
 * once, and drawing blends between them by the share of its life that has passed. One random state
 * per emitter is advanced by each value picked, so the order of picks shapes the result.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Director.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

// A vector of length 1, so it serves both as a launch direction to multiply by a speed and as the
// axis of a pure rotation.
Point heading(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

Color mix(const ColorF& from, const ColorF& to, float fraction)
{
    const auto channel = [&](float a, float b) { return static_cast<uint8_t>(255 * (a + (b - a) * fraction)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

/// Follows from the run's seed, and differs from emitter to emitter.
uint32_t nextSeed()
{
    static uint32_t emitters = 0;
    // Unsigned arithmetic wraps, and the odd factor keeps the products distinct until the counter
    // itself wraps.
    return director().seed() + ++emitters * 0x9E3779B9u;
}

} // namespace

// 200 particles a second living 3 seconds on average come to 600, which is just the cap.
ParticleSettings ParticleSettings::firework()
{
    ParticleSettings settings;
    settings.maxParticles = 600;
    settings.emissionRate = 200;
    settings.life = {3, 1};
    settings.angle = {90, 20};
    settings.speed = {170, 50};
    settings.gravity = {0, -80};
    settings.startSize = {14, 4};
    settings.startColor = {{0.8f, 0.7f, 0.5f, 1}, {0.2f, 0.3f, 0.5f, 0}};
    settings.endColor = {{0.3f, 0.1f, 0.1f, 0}, {}};
    return settings;
}

// The inward pull and the sideways push together bend the paths into a whirl. About 120 * 1.5 =
// 180 particles live at once, under the default cap of 200.
ParticleSettings ParticleSettings::swirl()
{
    ParticleSettings settings;
    settings.emissionRate = 120;
    settings.life = {1.5f, 0.3f};
    settings.speed = {55, 10};
    settings.radialAcceleration = {-70, 0};
    settings.tangentialAcceleration = {70, 0};
    settings.startSize = {36, 8};
    settings.startColor = {{0.15f, 0.3f, 0.8f, 1}, {}};
    settings.endColor = {{0, 0, 0, 1}, {}};
    return settings;
}

ParticleSettings ParticleSettings::radiance()
{
    ParticleSettings settings;
    settings.life = {1, 0.4f};
    settings.speed = {24, 6};
    settings.startSize = {32, 8};
    settings.startColor = {{0.9f, 0.5f, 0.15f, 1}, {}};
    settings.endColor = {{0, 0, 0, 1}, {}};
    return settings;
}

ParticleEmitter::ParticleEmitter(Texture* texture, const ParticleSettings& settings)
    : m_texture(texture), m_settings(settings), m_random(nextSeed())
{
}

// The random state runs on, so a restarted emitter does not repeat its earlier particles.
void ParticleEmitter::restart()
{
    m_particles.clear();
    m_elapsed = 0;
    m_due = 0;
    m_emitting = true;
}

void ParticleEmitter::onEnter()
{
    Node::onEnter();
    // Asked for on each entry, because a clean-up ends the updates.
    scheduleUpdate();
}

void ParticleEmitter::update(float seconds)
{
    for (Particle& particle : m_particles) {
        const float away = particle.offset.length();
        // A particle still at its birthplace has no outward direction; the zero vector avoids
        // dividing by zero and leaves it gravity alone for this step.
        const Point outwards = away > 0 ? particle.offset / away : Point{};
        // Swapping the coordinates and negating the first turns the outward direction a quarter
        // anticlockwise.
        particle.velocity += (m_settings.gravity + outwards * particle.radialAcceleration
                              + Point{-outwards.y, outwards.x} * particle.tangentialAcceleration)
                             * seconds;
        particle.offset += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Done before emitting, so that the dead make room under the cap in the same frame, and so
    // that age / life stays below 1 when drawn.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (m_emitting) {
        // The last frame counts only up to the end of the duration: with 0.05 of a second left, a
        // frame of 0.1 at 100 a second adds about 5 particles, not 10.
        const float left = m_settings.duration < 0 ? seconds : std::max(m_settings.duration - m_elapsed, 0.0f);
        m_due += m_settings.emissionRate * std::min(seconds, left);
        // At 100 a second and 60 frames a second, 1.67 fall due in the first frame: one is emitted
        // and 0.67 carries over.
        for (; m_due >= 1 && particleCount() < m_settings.maxParticles; --m_due)
            emit();
        // Whole particles held back by the cap are dropped here; otherwise they would burst out as
        // soon as there was room.
        m_due = std::fmod(m_due, 1.0f);
        m_elapsed += seconds;
        m_emitting = m_settings.duration < 0 || m_elapsed < m_settings.duration;
    }
    // Checked after emission, so particles born in this frame still hold the emitter in place.
    if (m_removesItself && !m_emitting && m_particles.empty())
        removeFromParent();
}

void ParticleEmitter::emit()
{
    const ParticleSettings& settings = m_settings;
    // Picked ahead of the rest because the end size may have to copy this very value.
    const float startSize = pick(settings.startSize);
    const float angle = pick(settings.angle);
    // Braced initialisers run in the order written, which fixes the order of the picks. The life
    // has a floor of 0.001 because drawing divides by it.
    m_particles.push_back({
        .birthplace = position(),
        .offset = {pick(Varied<float>{0, settings.positionSpread.x}),
                   pick(Varied<float>{0, settings.positionSpread.y})},
        .velocity = heading(angle) * pick(settings.speed),
        .radialAcceleration = pick(settings.radialAcceleration),
        .tangentialAcceleration = pick(settings.tangentialAcceleration),
        .age = 0,
        .life = std::max(pick(settings.life), 0.001f),
        .startSize = startSize,
        .endSize = settings.endSize.value == ParticleSettings::kSameAsStart ? startSize : pick(settings.endSize),
        .startSpin = pick(settings.startSpin),
        .endSpin = pick(settings.endSpin),
        .startColor = pick(settings.startColor),
        .endColor = pick(settings.endColor),
    });
}

float ParticleEmitter::pick(Varied<float> range)
{
    // This generator's output is also its whole state, so one stored number, used as the next
    // seed, continues the sequence.
    m_random = static_cast<uint32_t>(std::minstd_rand(m_random)());
    // The random number becomes a factor from about -1 to 1, so {3, 1} yields 2 to 4.
    return range.value
           + range.spread * (2 * static_cast<float>(m_random) / static_cast<float>(std::minstd_rand::max()) - 1);
}

// Each channel varies by itself. The clamp keeps 0.9 ± 0.5 from reaching 1.4, which would not fit
// a byte in `mix`.
ColorF ParticleEmitter::pick(const Varied<ColorF>& range)
{
    const auto channel = [&](float ColorF::*member) {
        return std::clamp(pick(Varied<float>{range.value.*member, range.spread.*member}), 0.0f, 1.0f);
    };
    return {channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& world)
{
    if (!m_texture)
        return;
    // Birthplaces are in the parent's space but drawing is in the emitter's own. Going back
    // through the present transform leaves a trail: an unscaled, unturned emitter that has moved
    // 30 to the right draws the old birthplace 30 to its left.
    const Transform fromParent = localTransform().inverse();
    for (const Particle& particle : m_particles) {
        const float fraction = particle.age / particle.life;
        const Point center =
            particle.offset + (m_settings.followEmitter ? Point{} : fromParent.apply(particle.birthplace));
        const Point axis = heading(std::lerp(particle.startSpin, particle.endSpin, fraction));
        const float size = std::lerp(particle.startSize, particle.endSize, fraction);
        Color color = mix(particle.startColor, particle.endColor, fraction);
        color.a = static_cast<uint8_t>(color.a * opacity() / 255);
        // The square is centred on the origin, so it turns about its middle before it is shifted
        // to the particle's place.
        renderer.drawRect(world * Transform{axis.x, axis.y, -axis.y, axis.x, center.x, center.y},
                          {-size / 2, -size / 2, size, size},
                          {m_texture, m_texture->bounds(), color, m_settings.blend});
    }
}

} // namespace engine
