#pragma once
// A looping pulse that draws the eye to a button: it grows and shrinks twice, rests half a second, and
// repeats until stopped. Steps of 0.01 a frame in scaled game time.
#include <memory>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace VCT::Presenter {

class ScalingButtonEffectPresenter final : public Engine::Named<ScalingButtonEffectPresenter> {
public:
    static constexpr std::string_view TypeName = "ScalingButtonEffectPresenter";
    template <class F>
    void Fields(F&) {}

    // Restarts the pulse from scale 1, `delay` seconds from now.
    void Play(float delay);
    // Back to scale 1 at once; the pulse, if any, ends.
    void Stop();
    void SetTargetScaleSize(float size) { _targetScaleSize = size; }
    bool Playing() const { return _cancellationTokenSource != nullptr; }

    void OnDestroy() override;

private:
    Engine::Tasks::Task<> Pulse(float delay, Engine::Tasks::CancellationToken token);

    float _targetScaleSize = 1.1f;
    std::unique_ptr<Engine::Tasks::CancellationTokenSource> _cancellationTokenSource;
};

// A badge that bounces: squash, jump, stretch, land, settle, and again every cycle unless it plays once.
class AnnotationUiPresenter final : public Engine::Named<AnnotationUiPresenter> {
public:
    static constexpr std::string_view TypeName = "AnnotationUiPresenter";
    template <class F>
    void Fields(F& f) {
        f("_playOnce", _playOnce);
        f("_jumpHeight", _jumpHeight);
    }
    void Start() override;
    void OnDisable() override;

private:
    Engine::Tasks::Task<> Bounce();
    void ScaleY(float to, float duration);
    void MoveY(float to, float duration, bool outSine);

    bool _playOnce = false;
    float _jumpHeight = 25;
    Engine::Tween::TweenHandle _tween;
};

}  // namespace VCT::Presenter
