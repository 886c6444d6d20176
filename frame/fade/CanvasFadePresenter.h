#pragma once
// Shows and hides a group of widgets through the canvas group on its own object. A fade-in takes
// input only once it has completed; a fade-out stops taking input at once. A fade-in finding the
// group at alpha exactly 1 (or a fade-out at exactly 0) changes nothing, unless a fade the other
// way is running: then that fade is stopped so the last request wins.
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Util {

class CanvasFadePresenter final : public Engine::Named<CanvasFadePresenter> {
public:
    static constexpr std::string_view TypeName = "CanvasFadePresenter";
    template <class F>
    void Fields(F&) {}

    // The canvas group of this object, looked up again when none is cached or it was destroyed.
    // Null when the object has none: the fades then do nothing.
    Engine::CanvasGroup* CanvasGroup();

    // Seconds; a duration of 0 completes at the next frame.
    void FadeIn(float duration, float delay = 0);
    void FadeOut(float duration, float delay = 0);
    bool IsFading() const { return _tween.IsActive(); }

    void OnDisable() override;

private:
    enum class Direction { None, In, Out };
    void StopFade();
    Engine::Tween::TweenHandle TweenAlpha(Engine::CanvasGroup& group, float to, float duration, float delay);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Tween::TweenHandle _tween;
    Direction _direction = Direction::None;
};

}  // namespace Util
