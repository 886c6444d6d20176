#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/WorldPainter.h"

namespace Engine {

namespace {
constexpr float Gravity = -9.81f;
constexpr int CircleSides = 10;
}  // namespace

void ParticleSystem::Awake() {
    if (_playOnAwake) Play();
}

void ParticleSystem::LateUpdate() { Simulate(GetRuntime().GetTime().DeltaTime()); }

void ParticleSystem::Play() {
    // A second Play while playing changes nothing, so the running cycle is not restarted.
    if (_playing) return;
    _playing = true;
    _cycleTime = 0;
    _emitCarry = 0;
}

void ParticleSystem::Stop() { _playing = false; }

void ParticleSystem::Emit(int count) {
    const std::int64_t frame = GetRuntime().GetTime().FrameCount();
    if (frame != _bornFrame) {
        _bornFrame = frame;
        _bornThisFrame = 0;
    }
    const int cap = std::clamp(_maxParticles, 0, MaxAliveCeiling);
    const int room = std::min(cap - static_cast<int>(_particles.size()), MaxBornPerFrame - _bornThisFrame);
    const int n = std::min(count, room);
    if (n <= 0) return;
    _bornThisFrame += n;
    _particles.reserve(std::min<std::size_t>(static_cast<std::size_t>(cap), _particles.size() + static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Random& random = GetRuntime().GetRandom();
    Vector3 local, direction{0, 1, 0};
    switch (_shape) {
        case ParticleShape::Cone: {
            float a = random.Range(-_angle, _angle) * Deg2Rad;
            direction = {std::sin(a), std::cos(a), 0};
            local = {random.Range(-_radius, _radius), 0, 0};
            break;
        }
        case ParticleShape::Sphere: {
            float a = random.Range(0.0f, 2.0f * Pi);
            direction = {std::cos(a), std::sin(a), 0};
            local = direction * (_radius * std::sqrt(random.Value()));
            break;
        }
        case ParticleShape::Box:
            local = {random.Range(-0.5f, 0.5f) * _boxSize.x, random.Range(-0.5f, 0.5f) * _boxSize.y,
                     random.Range(-0.5f, 0.5f) * _boxSize.z};
            break;
    }
    const Affine3 toWorld = Affine3::Of(GetTransform());
    const Vector3 worldDirection = (toWorld.x * direction.x + toWorld.y * direction.y + toWorld.z * direction.z).Normalized();
    Particle p;
    p.position = toWorld.Apply(local);
    p.velocity = worldDirection * _startSpeed;
    p.lifetime = std::max(_startLifetime, 1e-3f);
    p.size = _startSize;
    p.color = _startColor;
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt > 0)) return;
    // Existing particles age first, so the ones born this step start at age 0.
    const float pull = Gravity * _gravityModifier * dt;
    for (Particle& p : _particles) {
        p.age += dt;
        p.velocity.y += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

    const float duration = std::max(_duration, 1e-3f);
    float remaining = dt;
    // A long step over a short cycle runs a bounded number of cycles: the ones beyond would only
    // meet the frame's ceiling, and a float remainder far larger than the cycle never shrinks.
    constexpr int MaxCyclePieces = 1000;
    for (int piece = 0; piece < MaxCyclePieces && _playing && remaining > 0 && _cycleTime < duration; ++piece) {
        const float step = std::min(remaining, duration - _cycleTime);
        const float from = _cycleTime, to = _cycleTime + step;
        // The carry never holds more than a frame's ceiling, so it always fits an int.
        if (std::isfinite(_rateOverTime) && _rateOverTime > 0)
            _emitCarry = std::min(_emitCarry + _rateOverTime * step, static_cast<float>(MaxBornPerFrame));
        const int count = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(count);
        Emit(count);
        for (const ParticleBurst& b : _bursts)
            if (b.time >= from && (b.time < to || (to >= duration && b.time <= duration))) Emit(b.count);
        _cycleTime = to;
        remaining -= step;
        if (_cycleTime >= duration && _looping) _cycleTime = 0;
    }
    if (_playing && !_looping && _cycleTime >= duration && _particles.empty()) _playing = false;
}

void ParticleSystem::Draw(WorldPainter& painter) {
    if (_particles.empty()) return;
    _vertices.clear();
    _indices.clear();
    const Color tint = MaterialColor();
    const std::shared_ptr<Texture> texture = _material ? _material->MainTexture() : nullptr;
    for (const Particle& p : _particles) {
        Color c = Multiply(p.color, tint);
        if (_colorOverLifetime) c = Multiply(c, Color::Lerp(Color::White(), _endColor, Clamp01(p.age / p.lifetime)));
        const float h = p.size * 0.5f;
        const auto base = static_cast<std::int32_t>(_vertices.size());
        const Vector2 at = p.position.XY();
        // A disc is used only without a texture; a textured particle is a square, whatever its
        // look.
        if (_look == ParticleLook::Circle && !texture) {
            _vertices.push_back({at, c, {0.5f, 0.5f}});
            for (int i = 0; i < CircleSides; ++i) {
                float a = 2.0f * Pi * static_cast<float>(i) / CircleSides;
                _vertices.push_back({at + Vector2{std::cos(a), std::sin(a)} * h, c, {}});
                // Ten rim points follow the centre, and the modulo closes the fan: for i = 9 the
                // last corner is base + 1 again.
                _indices.insert(_indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % CircleSides});
            }
        } else {
            _vertices.push_back({at + Vector2{-h, -h}, c, {0, 0}});
            _vertices.push_back({at + Vector2{h, -h}, c, {1, 0}});
            _vertices.push_back({at + Vector2{h, h}, c, {1, 1}});
            _vertices.push_back({at + Vector2{-h, h}, c, {0, 1}});
            _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // The positions are already in world space, so no object transform is passed.
    painter.Draw(_vertices, _indices, texture.get(), Affine3{});
}

}  // namespace Engine
