#include "engine/render/ParticleSystem.h"

#include "engine/Log.h"
#include "engine/render/Raster.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/services/FileUtils.h"
#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.f;

float numberOr(const ValueMap& m, const char* key, float fallback) {
    auto it = m.find(key);
    return it == m.end() ? fallback : it->second.asFloat();
}

// A soft white dot for systems without a picture of their own.
Texture2D* defaultParticleTexture() {
    const std::string key = "engine/particle-dot";
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(key)) {
        return t;
    }
    const int size = 32;
    Image dot(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = (float(x) + 0.5f - size / 2.f) / (size / 2.f),
                  dy = (float(y) + 0.5f - size / 2.f) / (size / 2.f);
            float a = std::clamp(1.f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
            auto v = uint8_t(std::lround(a * 255.f));
            dot.setPixel(x, y, {v, v, v, v});
        }
    }
    return cache->addImage(std::move(dot), key);
}

// Reads a blend factor, `fallback` when absent; false when the number is no blend factor (negative,
// fractional, beyond the factor range or unknown), checked before it is turned into one.
bool blendFactorOf(const ValueMap& m, const char* key, uint32_t fallback, uint32_t& out) {
    auto it = m.find(key);
    if (it == m.end()) {
        out = fallback;
        return true;
    }
    const double v = it->second.asDouble();
    if (!(v >= 0.0 && v <= double(std::numeric_limits<uint32_t>::max())) || v != std::floor(v)) {
        return false;
    }
    out = uint32_t(v);
    return raster::isKnownBlendFactor(out);
}

Color4F clampColour(const Color4F& c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f),
            std::clamp(c.a, 0.f, 1.f)};
}

} // namespace

float ParticleSystem::Ranged::pick() const {
    return value + variance * Random::nextMinus1To1();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWithInit<ParticleSystem>([&](ParticleSystem& p) { return p.initWithFile(plistFile); });
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(plistFile)) {
        log("particles: file not found: " + plistFile);
        return false;
    }
    ValueMap d = files->getValueMapFromFile(plistFile);
    if (d.empty() || !d.count("maxParticles")) {
        log("particles: not a particle file: " + plistFile);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    // A count no effect needs (a broken file) would reserve memory for nothing; it is capped.
    constexpr int kMostParticles = 10000;
    maxParticles_ = std::max(0, d["maxParticles"].asInt());
    if (maxParticles_ > kMostParticles) {
        log("particles: " + std::to_string(maxParticles_) + " particles in " + plistFile + " capped at " +
            std::to_string(kMostParticles));
        maxParticles_ = kMostParticles;
    }
    duration_ = numberOr(d, "duration", DURATION_INFINITY);
    if (numberOr(d, "emitterType", 0.f) != 0.f) {
        log("particles: radius emitters are run as gravity emitters: " + plistFile);
    }
    auto ranged = [&](const char* key, const char* variance, float fallback = 0.f) {
        return Ranged{numberOr(d, key, fallback), numberOr(d, variance, 0.f)};
    };
    life_ = ranged("particleLifespan", "particleLifespanVariance", 1.f);
    angle_ = ranged("angle", "angleVariance");
    speed_ = ranged("speed", "speedVariance");
    radialAccel_ = ranged("radialAcceleration", "radialAccelVariance");
    tangentialAccel_ = ranged("tangentialAcceleration", "tangentialAccelVariance");
    startSize_ = ranged("startParticleSize", "startParticleSizeVariance", 10.f);
    endSize_ = ranged("finishParticleSize", "finishParticleSizeVariance", -1.f);
    startSpin_ = ranged("rotationStart", "rotationStartVariance");
    endSpin_ = ranged("rotationEnd", "rotationEndVariance");
    gravity_ = {numberOr(d, "gravityx", 0.f), numberOr(d, "gravityy", 0.f)};
    sourceVariance_ = {numberOr(d, "sourcePositionVariancex", 0.f),
                       numberOr(d, "sourcePositionVariancey", 0.f)};
    auto colour = [&](const std::string& prefix, float fallback) {
        return Color4F{numberOr(d, (prefix + "Red").c_str(), fallback),
                       numberOr(d, (prefix + "Green").c_str(), fallback),
                       numberOr(d, (prefix + "Blue").c_str(), fallback),
                       numberOr(d, (prefix + "Alpha").c_str(), fallback)};
    };
    startColour_ = colour("startColor", 1.f);
    startColourVariance_ = colour("startColorVariance", 0.f);
    endColour_ = colour("finishColor", 1.f);
    endColourVariance_ = colour("finishColorVariance", 0.f);
    BlendFunc blend;
    if (blendFactorOf(d, "blendFuncSource", gl::SRC_ALPHA, blend.src) &&
        blendFactorOf(d, "blendFuncDestination", gl::ONE, blend.dst)) {
        blend_ = blend;
    } else {
        log("particles: unknown blend factors in " + plistFile + "; additive blending used");
    }
    // Pictures are premultiplied, so a source factor of SRC_ALPHA would darken them twice.
    if (blend_.src == gl::SRC_ALPHA) {
        blend_.src = gl::ONE;
    }
    auto textureName = d.find("textureFileName");
    Texture2D* texture = nullptr;
    if (textureName != d.end() && !textureName->second.asString().empty()) {
        std::string name = textureName->second.asString();
        auto slash = plistFile.find_last_of('/');
        std::string besidePlist = slash == std::string::npos ? name : plistFile.substr(0, slash + 1) + name;
        texture = files->isFileExist(besidePlist) ? TextureCache::getInstance()->addImage(besidePlist)
                                                  : TextureCache::getInstance()->addImage(name);
    }
    setTexture(texture ? texture : defaultParticleTexture());
    particles_.reserve(std::size_t(maxParticles_));
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0.f;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.f;
    emitCounter_ = 0.f;
    particles_.clear();
}

void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.f, life_.pick());
    p.position = {sourceVariance_.x * Random::nextMinus1To1(), sourceVariance_.y * Random::nextMinus1To1()};
    auto pickColour = [](const Color4F& base, const Color4F& var) {
        return clampColour(
            {base.r + var.r * Random::nextMinus1To1(), base.g + var.g * Random::nextMinus1To1(),
             base.b + var.b * Random::nextMinus1To1(), base.a + var.a * Random::nextMinus1To1()});
    };
    p.colour = pickColour(startColour_, startColourVariance_);
    Color4F end = pickColour(endColour_, endColourVariance_);
    float life = std::max(p.timeToLive, 1e-6f);
    p.colourDelta = {(end.r - p.colour.r) / life, (end.g - p.colour.g) / life, (end.b - p.colour.b) / life,
                     (end.a - p.colour.a) / life};
    p.size = std::max(0.f, startSize_.pick());
    float endSize = endSize_.value < 0.f ? p.size : std::max(0.f, endSize_.pick());
    p.sizeDelta = (endSize - p.size) / life;
    p.rotation = startSpin_.pick();
    p.rotationDelta = (endSpin_.pick() - p.rotation) / life;
    float a = angle_.pick() * kDegreesToRadians;
    float s = speed_.pick();
    p.velocity = {std::cos(a) * s, std::sin(a) * s};
    p.radialAccel = radialAccel_.pick();
    p.tangentialAccel = tangentialAccel_.pick();
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && maxParticles_ > 0) {
        float rate = life_.value > 0.f ? float(maxParticles_) / life_.value : float(maxParticles_);
        emitCounter_ += dt;
        while (particles_.size() < std::size_t(maxParticles_) && emitCounter_ > 1.f / rate) {
            emit();
            emitCounter_ -= 1.f / rate;
        }
        elapsed_ += dt;
        if (duration_ >= 0.f && elapsed_ >= duration_) {
            stopSystem();
        }
    }
    // One pass: the living particles move up over the dead ones in order, then the tail goes, so
    // a burst dying in one frame costs no more than moving it.
    auto alive = particles_.begin();
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            continue;
        }
        Vec2 radial = p.position.normalized();
        Vec2 tangential{-radial.y, radial.x};
        p.velocity += (gravity_ + radial * p.radialAccel + tangential * p.tangentialAccel) * dt;
        p.position += p.velocity * dt;
        p.colour = clampColour({p.colour.r + p.colourDelta.r * dt, p.colour.g + p.colourDelta.g * dt,
                                p.colour.b + p.colourDelta.b * dt, p.colour.a + p.colourDelta.a * dt});
        p.size = std::max(0.f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        *alive++ = p;
    }
    particles_.erase(alive, particles_.end());
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) {
        return;
    }
    const Size pixels = texture_->getContentSizeInPixels();
    for (const Particle& p : particles_) {
        if (p.size <= 0.f) {
            continue;
        }
        float half = p.size / 2.f;
        // The particle's quad, turned by its rotation (degrees clockwise) about its centre.
        AffineTransform place = AffineTransform::translation(p.position.x, p.position.y)
                                    .after(AffineTransform::rotation(-p.rotation * kDegreesToRadians));
        Vec2 corners[4] = {place.apply({-half, -half}), place.apply({half, -half}), place.apply({half, half}),
                           place.apply({-half, half})};
        // Texels: the whole picture stretched over the quad (y down in the picture).
        AffineTransform texels =
            AffineTransform{pixels.width / p.size, 0.f, 0.f, -pixels.height / p.size, pixels.width / 2.f,
                            pixels.height / 2.f}
                .after(place.inverted());
        auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
        Color4B colour{channel(p.colour.r), channel(p.colour.g), channel(p.colour.b), channel(p.colour.a)};
        renderer.drawTexturedQuad(*texture_, corners, texels, nodeToWorld, colour, blend_);
    }
}

} // namespace engine
