#pragma once
// A launch pad: a body that lands in its trigger is held on the pad while the barrel turns toward
// the target for `_fireDelay` seconds, then fired on the ballistic path that reaches the target point
// 1 / `_speed` seconds later. Drawn strokes are never caught. The pad is finished except while it
// holds a body, so a pad that nothing lands on never holds up the clear.
#include <memory>
#include <string_view>
#include <vector>

#include "contracts/gameplay/IClearJudge.h"
#include "contracts/gameplay/IEnemy.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/feedback/CharredPresenter.h"

namespace VCT::Presenter {

class LaunchPadPresenter final : public Engine::Named<LaunchPadPresenter>, public IEnemy {
public:
    static constexpr std::string_view TypeName = "LaunchPadPresenter";
    // Half of the gravity the launch path is planned for.
    static constexpr float HalfGravity = 4.905f;

    template <class F>
    void Fields(F& f) {
        f("_speed", _speed);
        f("_fireDelay", _fireDelay);
        f("_targetPoint", _targetPoint);
        f("_barrel", _barrel);
        f("_fireEffect", _fireEffect);
        f("_charredPresenter", _charredPresenter);
    }

    void Inject(Engine::DI::Container& container) override;
    bool FinishAction() const override { return _finishAction; }

    // The velocity that carries a body from `from` to `to` in 1 / speed seconds under a gravity of
    // 9.81 downwards. `speed` must be above 0.
    static Engine::Vector2 LaunchVelocity(Engine::Vector2 from, Engine::Vector2 to, float speed);

private:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnDestroy() override;
    Engine::Tasks::Task<> Launch(Engine::Ref<Engine::Rigidbody2D> body);
    void Hold(const Engine::Ref<Engine::Rigidbody2D>& body);
    // Lets go of a held body (simulated again when it still exists).
    void Release(const Engine::Ref<Engine::Rigidbody2D>& body);
    void Fire(const Engine::Ref<Engine::Rigidbody2D>& body, Engine::Vector2 velocity);

    float _speed = 1.0f;
    float _fireDelay = 1.0f;
    Engine::Ref<Engine::Transform> _targetPoint;
    Engine::Ref<Engine::Transform> _barrel;
    Engine::Ref<Engine::ParticleSystem> _fireEffect;
    Engine::Ref<CharredPresenter> _charredPresenter;
    bool _finishAction = true;
    bool _fired = false;

    bool _usable = false;      // catches bodies: a usable `_speed`, and its barrel if it had one
    bool _hasBarrel = false;   // the template gave a barrel (losing it later ends the aim)
    // Bodies being aimed; the pad is finished only while it holds none.
    std::vector<Engine::Ref<Engine::Rigidbody2D>> _held;
    std::shared_ptr<Domain::IClearJudge> _clearJudge;
};

}  // namespace VCT::Presenter
