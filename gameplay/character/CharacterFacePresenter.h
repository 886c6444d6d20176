#pragma once
// Switches the model's face parts (eyes and mouths) between the default, crying, clear and charred
// faces. The parts are found by name among the model's renderers, so every skin only has to name
// its parts "eye", "eye_sad", "mouth_1", "mouth_2" and "mouth_3"; a skin without some of them
// simply shows less.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Named.h"
#include "engine/tasks/Task.h"

namespace VCT::Presenter {

class CharacterFacePresenter final : public Engine::Named<CharacterFacePresenter> {
public:
    static constexpr std::string_view TypeName = "CharacterFacePresenter";
    template <class F>
    void Fields(F&) {}

    // Blink timing of the charred face, in milliseconds.
    static constexpr int BlinkFirstDelayMs = 1000;
    static constexpr int BlinkStepMs = 150;
    static constexpr int BlinkPauseMs = 1500;

    void Awake() override;

    void DefaultFace();
    void CryingFace();
    void ClearFace();
    // Also starts one more blink, which runs until the eye object is gone.
    void CharredFace();

    Engine::GameObject* Eye() const { return _eye.Get(); }
    Engine::GameObject* SadEye() const { return _sadEye.Get(); }
    Engine::GameObject* Mouth(int number) const;

private:
    void ShowOnly(Engine::GameObject* first, Engine::GameObject* second);
    static Engine::Tasks::Task<> Blink(Engine::Ref<Engine::GameObject> eye);

    Engine::Ref<Engine::GameObject> _sadEye;
    Engine::Ref<Engine::GameObject> _eye;
    Engine::Ref<Engine::GameObject> _mouse1;
    Engine::Ref<Engine::GameObject> _mouse2;
    Engine::Ref<Engine::GameObject> _mouse3;
};

}  // namespace VCT::Presenter
