#pragma once
// The overlay image of "Root" that covers the screen before a game scene reloads and clears when one
// starts. While it fades in or covers the screen it is a ray-cast target, so every tap lands on a
// widget and reaches neither the screens nor the stage; a fade-out lets input through at once.
#include <memory>
#include <string_view>

#include "contracts/frame/ISceneFade.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Named.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Core::Presenter {

class SceneFadePresenter final : public Engine::Named<SceneFadePresenter> {
public:
    static constexpr std::string_view TypeName = "SceneFadePresenter";
    static constexpr float FadeInSeconds = 0.25f;
    static constexpr float FadeOutSeconds = 0.5f;
    template <class F>
    void Fields(F& f) {
        f("_image", _image);
    }

    void Inject(Engine::DI::Container& container) override;
    // For code that builds the overlay itself (tests, a root built in code).
    void SetSceneFade(std::shared_ptr<Domain::ISceneFade> fade) { _sceneFade = std::move(fade); }
    void SetImage(Engine::Image* image) { _image = image; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FadeIn();
    void FadeOut();
    void StopFade();
    void TweenAlphaTo(float alpha, float seconds);

    std::shared_ptr<Domain::ISceneFade> _sceneFade;
    Engine::Ref<Engine::Image> _image;
    Engine::Tween::TweenHandle _tween;
    Engine::Rx::CompositeDisposable _subscriptions;
};

}  // namespace Core::Presenter
