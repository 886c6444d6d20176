/*
 * Collects the named face parts in Awake and shows a face by turning all of them off and then one
 * or two back on. Each face method passes its choice of parts to ShowOnly; CharredFace also starts
 * Blink, a coroutine tied to the eye object instead of this presenter. Parts the model lacks are
 * empty references and are skipped.
 */
#include "gameplay/character/CharacterFacePresenter.h"

#include "engine/core/Runtime.h"
#include "engine/render/RendererComponent.h"
#include "engine/tasks/Tasks.h"

namespace VCT::Presenter {

void CharacterFacePresenter::Awake() {
    // Inactive parts count too: most of them start hidden.
    for (Engine::RendererComponent* renderer : GetGameObject().GetComponentsInChildren<Engine::RendererComponent>(true)) {
        Engine::GameObject& part = renderer->GetGameObject();
        const std::string& name = part.Name();
        // If two parts share a name, the last one visited is kept.
        if (name == "eye_sad") _sadEye = &part;
        else if (name == "eye") _eye = &part;
        else if (name == "mouth_1") _mouse1 = &part;
        else if (name == "mouth_2") _mouse2 = &part;
        else if (name == "mouth_3") _mouse3 = &part;
    }
    // Comes after the lookup, so the model starts with "eye" and "mouth_3" whatever was active
    // before.
    DefaultFace();
}

Engine::GameObject* CharacterFacePresenter::Mouth(int number) const {
    switch (number) {
        case 1: return _mouse1.Get();
        case 2: return _mouse2.Get();
        case 3: return _mouse3.Get();
        default: return nullptr;
    }
}

// Everything is hidden before the chosen parts are shown, so a part that was already visible can
// be chosen again. Either argument may be null.
void CharacterFacePresenter::ShowOnly(Engine::GameObject* first, Engine::GameObject* second) {
    for (const auto* part : {&_sadEye, &_eye, &_mouse1, &_mouse2, &_mouse3})
        if (auto* object = part->Get()) object->SetActive(false);
    if (first) first->SetActive(true);
    if (second) second->SetActive(true);
}

void CharacterFacePresenter::DefaultFace() { ShowOnly(_eye.Get(), _mouse3.Get()); }
void CharacterFacePresenter::CryingFace() { ShowOnly(_sadEye.Get(), _mouse2.Get()); }
void CharacterFacePresenter::ClearFace() { ShowOnly(_eye.Get(), _mouse1.Get()); }

void CharacterFacePresenter::CharredFace() {
    ShowOnly(_eye.Get(), nullptr);
    if (auto* eye = _eye.Get()) Blink(eye).Forget(GetRuntime().Scheduler(), eye->Lifetime());
}

// After the first delay, one round is off 150 ms, on 150 ms, off 150 ms, on 1500 ms: two blinks
// and a rest, 1950 ms in all.
Engine::Tasks::Task<> CharacterFacePresenter::Blink(Engine::Ref<Engine::GameObject> eye) {
    // Only the eye is touched after a wait: the face presenter may be gone by then.
    co_await Engine::Tasks::DelayMs(BlinkFirstDelayMs);
    for (;;) {
        for (int step = 0; step < 4; ++step) {
            if (!eye) co_return;
            eye->SetActive(step % 2 == 1);  // off, on, off, on
            co_await Engine::Tasks::DelayMs(step == 3 ? BlinkPauseMs : BlinkStepMs);
        }
    }
}

}  // namespace VCT::Presenter
