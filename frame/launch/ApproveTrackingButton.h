#pragma once
// The tracking switch of the settings window: lets the player change the stored consent choice once
// it has been decided (hidden before that), and switches every privacy tool with it. Redrawn when it
// starts and on every pause and resume, since the launch link can change the choice meanwhile. The
// press of the button on `_toggleObject` flips the choice.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Named.h"

namespace QZ::QZL {

class ApproveTrackingButton final : public Engine::Named<ApproveTrackingButton> {
public:
    static constexpr std::string_view TypeName = "ApproveTrackingButton";
    template <class F>
    void Fields(F& f) {
        f("_btnOnObject", _btnOnObject);
        f("_btnOffObject", _btnOffObject);
        f("_toggleObject", _toggleObject);
    }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnClick();

private:
    // Shows the toggle only once the consent is decided, and draws it.
    void Refresh();
    void Draw();

    Engine::Ref<Engine::GameObject> _btnOnObject;
    Engine::Ref<Engine::GameObject> _btnOffObject;
    Engine::Ref<Engine::GameObject> _toggleObject;
};

}  // namespace QZ::QZL
