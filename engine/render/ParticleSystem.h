#pragma once
// A simple particle emitter simulated in world space on scaled time (in LateUpdate) and drawn as
// small squares or discs. The emission shape's axis is the object's local +y, so an unrotated cone
// sprays upwards in the 2D view.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/RendererComponent.h"
#include "engine/render/Vertex.h"

namespace Engine {

enum class ParticleShape { Cone, Sphere, Box };
constexpr auto EnumNames(ParticleShape) {
    return std::array{std::pair{std::string_view("Cone"), ParticleShape::Cone},
                      std::pair{std::string_view("Sphere"), ParticleShape::Sphere},
                      std::pair{std::string_view("Box"), ParticleShape::Box}};
}

enum class ParticleLook { Square, Circle };
constexpr auto EnumNames(ParticleLook) {
    return std::array{std::pair{std::string_view("Square"), ParticleLook::Square},
                      std::pair{std::string_view("Circle"), ParticleLook::Circle}};
}

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    template <class F>
    void Fields(F& f) {
        f("time", time);
        f("count", count);
    }
};

class ParticleSystem final : public NamedRenderer<ParticleSystem> {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";
    // Ceilings whatever a file asks for: at most this many particles alive in one system, and at
    // most this many born in one system in one frame (rate, bursts and Emit together).
    static constexpr int MaxAliveCeiling = 10000;
    static constexpr int MaxBornPerFrame = 2000;
    template <class F>
    void Fields(F& f) {
        f("duration", _duration);
        f("looping", _looping);
        f("playOnAwake", _playOnAwake);
        f("startLifetime", _startLifetime);
        f("startSpeed", _startSpeed);
        f("startSize", _startSize);
        f("startColor", _startColor);
        f("gravityModifier", _gravityModifier);
        f("rateOverTime", _rateOverTime);
        f("bursts", _bursts);
        f("maxParticles", _maxParticles);
        f("shape", _shape);
        f("angle", _angle);
        f("radius", _radius);
        f("boxSize", _boxSize);
        f("colorOverLifetime", _colorOverLifetime);
        f("endColor", _endColor);
        f("look", _look);
        f("sortingOrder", _sortingOrder);
        f("material", _material);
    }

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    void Awake() override;
    void LateUpdate() override;
    void Draw(WorldPainter& painter) override;

    // Starts (or resumes) emitting from the start of a cycle.
    void Play();
    // Stops emitting; the particles alive live out their lives.
    void Stop();
    // Removes every particle.
    void Clear() { _particles.clear(); }
    // Emitting (for a non-looping system: until its duration ran out and its particles died).
    bool IsPlaying() const { return _playing; }
    // n particles at once, playing or not (within the ceilings above).
    void Emit(int count);
    // Advances the simulation by dt seconds (LateUpdate does this with the frame's scaled time).
    void Simulate(float dt);

    std::size_t ParticleCount() const { return _particles.size(); }
    const std::vector<Particle>& Particles() const { return _particles; }

    float Duration() const { return _duration; }
    void SetDuration(float s) { _duration = s; }
    bool Looping() const { return _looping; }
    void SetLooping(bool loop) { _looping = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float s) { _startLifetime = s; }
    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float v) { _startSpeed = v; }
    float StartSize() const { return _startSize; }
    void SetStartSize(float v) { _startSize = v; }
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color c) { _startColor = c; }
    float GravityModifier() const { return _gravityModifier; }
    void SetGravityModifier(float g) { _gravityModifier = g; }
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float r) { _rateOverTime = r; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { _bursts = std::move(bursts); }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int n) { _maxParticles = n; }
    ParticleShape Shape() const { return _shape; }
    void SetShape(ParticleShape s) { _shape = s; }
    void SetAngle(float degrees) { _angle = degrees; }
    void SetRadius(float r) { _radius = r; }
    void SetBoxSize(Vector3 s) { _boxSize = s; }
    // Colour over lifetime: startColor multiplied by a blend from white to endColor.
    void SetColorOverLifetime(bool on, Color endColor) {
        _colorOverLifetime = on;
        _endColor = endColor;
    }
    void SetLook(ParticleLook look) { _look = look; }

private:
    void EmitOne();

    float _duration = 5;
    bool _looping = true;
    bool _playOnAwake = true;
    float _startLifetime = 5;
    float _startSpeed = 5;
    float _startSize = 1;
    Color _startColor = Color::White();
    float _gravityModifier = 0;
    float _rateOverTime = 10;
    std::vector<ParticleBurst> _bursts;
    int _maxParticles = 1000;
    ParticleShape _shape = ParticleShape::Cone;
    float _angle = 25;
    float _radius = 1;
    Vector3 _boxSize{1, 1, 1};
    bool _colorOverLifetime = false;
    Color _endColor = Color::Clear();
    ParticleLook _look = ParticleLook::Square;

    bool _playing = false;
    float _cycleTime = 0;
    float _emitCarry = 0;
    int _bornThisFrame = 0;
    std::int64_t _bornFrame = -1;
    std::vector<Particle> _particles;
    std::vector<Vertex> _vertices;
    std::vector<std::int32_t> _indices;
};

}  // namespace Engine
