#pragma once
// A particle emitter read from a property-list particle file (the usual particle-designer keys, all
// optional unless noted):
//   maxParticles (required), duration (seconds, -1 for ever), emitterType (0 gravity; other values
//   are run as gravity with a log line), particleLifespan(+Variance), angle(+Variance) (degrees,
//   counter-clockwise from +x), speed(+Variance), gravityx, gravityy, radialAcceleration(+Variance),
//   tangentialAcceleration(+Variance), sourcePositionVariancex/y, startParticleSize(+Variance),
//   finishParticleSize(+Variance) (-1: the start size), rotationStart(+Variance),
//   rotationEnd(+Variance), start/finish colour: startColorRed/Green/Blue/Alpha and
//   finishColor..., each with a ...Variance... twin (0..1), blendFuncSource, blendFuncDestination
//   (GL factors), textureFileName (a picture next to the plist or in the search paths; without one,
//   or when it cannot be read, a soft round dot).
// Particles are emitted at the rate maxParticles / lifespan from the emitter's origin and move in
// its own space. A finite system stops emitting after its duration; with auto-remove on, it removes
// itself (with clean-up) once its last particle has died. Randomness comes from engine::Random.
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float DURATION_INFINITY = -1.f;

    // Null (with a log line) when the file is missing or malformed.
    static ParticleSystem* create(const std::string& plistFile);
    virtual bool initWithFile(const std::string& plistFile);

    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    // Emitting (the duration has not run out and the system was not stopped).
    [[nodiscard]] bool isActive() const { return active_; }
    void stopSystem();
    void resetSystem();
    [[nodiscard]] std::size_t getParticleCount() const { return particles_.size(); }
    [[nodiscard]] int getTotalParticles() const { return maxParticles_; }
    [[nodiscard]] float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    [[nodiscard]] const BlendFunc& getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;
    friend struct Construction;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F colour;
        Color4F colourDelta;
        float size = 0.f, sizeDelta = 0.f;
        float rotation = 0.f, rotationDelta = 0.f;
        float radialAccel = 0.f, tangentialAccel = 0.f;
        float timeToLive = 0.f;
    };
    struct Ranged {
        float value = 0.f;
        float variance = 0.f;
        [[nodiscard]] float pick() const;
    };

    void emit();

    int maxParticles_ = 0;
    float duration_ = DURATION_INFINITY;
    Ranged life_, angle_, speed_, radialAccel_, tangentialAccel_, startSize_, endSize_, startSpin_, endSpin_;
    Vec2 gravity_;
    Vec2 sourceVariance_;
    Color4F startColour_, startColourVariance_, endColour_, endColourVariance_;
    BlendFunc blend_ = BlendFunc::ADDITIVE;
    RefPtr<Texture2D> texture_;

    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
    float elapsed_ = 0.f;
    float emitCounter_ = 0.f;
};

using ParticleSystemQuad = ParticleSystem;

} // namespace engine
