// An emitter of small pictures, described by a particle file (docs/layouts.md). It emits from the start.
#pragma once

#include "base/Random.h"
#include "engine/Picture.h"
#include "engine/anim/Keyframes.h"
#include "engine/ui/Placement.h"

namespace qx {

struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;
    };

    Picture picture;
    float rate = 0;  // per second
    int burst = 0;
    std::optional<float> duration;
    Range life{1, 1};
    Range angle{0, 360};
    Range speed;
    Range spin;
    Range size{16, 16};
    Size area;
    Vec2 gravity;
    std::optional<Keyframes> grow;
    std::optional<Keyframes> fade;
    std::vector<Color> colors;
    bool additive = false;
    bool trail = false;
};

class Particles : public Placed<Node> {
public:
    explicit Particles(ParticleRecipe recipe = {});

    // Emits from the beginning again.
    void start();
    // Those in the air live out their lives.
    void stop() { _emitting = false; }
    std::size_t particleCount() const { return _particles.size(); }
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }

protected:
    void onCreate() override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 emitterAt;  // on the screen, at birth
        float age = 0;
        float life = 0;
        float spin = 0;
        float size = 0;
        Color color;
    };

    bool isDue(bool onBeat) const;
    void advance(double elapsed);
    void emit();

    ParticleRecipe _recipe;
    Random _random;
    std::vector<Particle> _particles;
    float _time = 0;
    float _owed = 0;          // particles due but not yet emitted
    double _unstepped = 0;    // time that the particles have not been moved on by yet
    std::int64_t _beat = -1;  // that the last frame was in
    bool _emitting = false;
    bool _autoRemove = false;
};

// Never null: a missing file logs an error and gives an emitter of nothing.
Particles* loadParticles(std::string_view path);

}  // namespace qx
