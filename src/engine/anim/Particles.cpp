/*
 * Emits small pictures, moves them and draws them all as one mesh. A timer gathers the elapsed
 * time, and once a move would show, one step ages and moves the particles, emits new ones and
 * erases the dead, in that order. Drawing only reads what the step left. Particles are placed in
 * the node's own space or, with a trail, from where the emitter was on the screen at their birth.
 */
#include "engine/anim/Particles.h"

#include "engine/Canvas.h"
#include "engine/anim/Animation.h"

#include <numbers>

namespace qx {

namespace {

constexpr std::size_t MOST_PARTICLES = 600;
constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;
// Slow particles are moved, and drawn again, only once they have gone a visible way, and at least this often, so
// that drifting stars cost a few frames a second and not sixty.
constexpr double LONGEST_STEP = 1.0 / 15;
constexpr float VISIBLE_WAY = 1;

}  // namespace

// Its own stream of chance, so that the number of frames drawn has no bearing on the game's.
Particles::Particles(ParticleRecipe recipe) : _recipe(std::move(recipe)), _random(theRandom->next()) {}

void Particles::onCreate() {
    start();
    every(0, [this](double elapsed) { advance(elapsed); });
}

// Particles already in the air stay; the burst is owed and goes out with the next step.
void Particles::start() {
    _emitting = true;
    _time = 0;
    _owed = static_cast<float>(_recipe.burst);
}

void Particles::emit() {
    const auto draw = [this](ParticleRecipe::Range range) {
        return static_cast<float>(_random.real(range.low, range.high));
    };
    const float angle = draw(_recipe.angle) * RADIANS_PER_DEGREE;
    const float speed = draw(_recipe.speed);
    _particles.push_back({
        .position = {_recipe.area.width * draw({-0.5, 0.5}), _recipe.area.height * draw({-0.5, 0.5})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * speed,
        .emitterAt = _recipe.trail ? convertToWorldSpace({}) : Vec2{},
        .life = draw(_recipe.life),
        .spin = draw(_recipe.spin),
        .size = draw(_recipe.size),
        .color = _recipe.colors.empty() ? WHITE : _random.pick(_recipe.colors),
    });
}

// An empty emitter is due at once, so that emission is not held up. At 60 frames a second, a speed
// of 600 goes 10 units in a frame and is moved at once, while 90 goes 1.5 and waits for a beat.
// After LONGEST_STEP any beat will do, and after twice that none is needed.
bool Particles::isDue(bool onBeat) const {
    if (_particles.empty() || _unstepped >= 2 * LONGEST_STEP) return true;
    if (_unstepped >= LONGEST_STEP) return onBeat;
    float fastest = 0;
    for (const Particle& particle : _particles)
        fastest = std::max(fastest, (particle.velocity + _recipe.gravity * static_cast<float>(_unstepped)).length() +
                                        std::abs(particle.spin) * RADIANS_PER_DEGREE * particle.size / 2);
    const float way = fastest * static_cast<float>(_unstepped);
    return way >= VISIBLE_WAY && (onBeat || way >= FAST_WAY);
}

void Particles::advance(double elapsed) {
    _unstepped += elapsed;
    // On the first frame of a beat, whether or not they were moved in the last one.
    const std::int64_t beat = decorationBeat();
    if (!isDue(std::exchange(_beat, beat) != beat)) return;
    const auto step = static_cast<float>(std::exchange(_unstepped, 0));
    if (!_particles.empty() && isShown()) invalidate();
    for (Particle& particle : _particles) {
        particle.age += step;
        particle.velocity += _recipe.gravity * step;
        particle.position += particle.velocity * step;
    }
    if (_emitting) {
        _time += step;
        // The fraction is carried over: a rate of 20 over a step of 0.07 s owes 1.4, which emits
        // one and keeps 0.4. At the limit the debt is still paid off, so no flood follows once
        // there is room.
        for (_owed += _recipe.rate * step; _owed >= 1; --_owed)
            if (_particles.size() < MOST_PARTICLES) emit();
        // Without a rate, emission ends here once the burst is out; without a duration it lasts
        // until stop().
        _emitting = _recipe.rate > 0 && (!_recipe.duration || _time < *_recipe.duration);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_autoRemove && !_emitting && _particles.empty()) removeFromParent();
}

void Particles::draw(Canvas& canvas) {
    if (_particles.empty()) {
        // Particles are drawn at the picture's own level of detail.
        if (canvas.rehearses()) canvas.prepare(_recipe.picture);
        return;
    }
    if (!_recipe.picture) return;
    constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    const float tallness = _recipe.picture.size().height / _recipe.picture.size().width;
    // Takes a birth place on the screen into the node's present space, so a trail stays behind as
    // the emitter moves; without a trail it changes nothing.
    const Transform fromScreen = _recipe.trail ? worldTransform().inverse() : Transform{};

    std::vector<MeshPoint> points;
    points.reserve(_particles.size() * std::size(CORNERS));
    for (const Particle& particle : _particles) {
        // Never divides by zero: advance() erases the particles whose age has reached their life
        // after it emits, so a life of 0 is gone before drawing.
        const float share = particle.age / particle.life;
        const float size = particle.size * (_recipe.grow ? _recipe.grow->numberAt(share) : 1);
        const float alpha = std::clamp(_recipe.fade ? _recipe.fade->numberAt(share) : 255, 0.f, 255.f);
        const Color color = particle.color * WHITE.withAlpha(static_cast<std::uint8_t>(alpha));
        const Transform place = Transform::translation(particle.position + fromScreen.apply(particle.emitterAt)) *
                                Transform::rotation(particle.spin * particle.age) *
                                Transform::scaling(size, size * tallness);
        for (const Vec2 corner : CORNERS) points.push_back({place.apply(corner - ANCHOR_CENTER), corner, color});
    }
    canvas.drawMesh(_recipe.picture, points, _recipe.additive);
}

}  // namespace qx
