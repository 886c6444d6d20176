#pragma once
// A frame-loop system (physics, input, animation, rendering, audio). The runtime calls each hook at its
// fixed place in the frame, in the order the systems were added.
namespace Engine {

class System {
public:
    virtual ~System() = default;
    virtual void PollInput() {}
    // One fixed step: after the components' FixedUpdate.
    virtual void FixedStep(float /*dt*/) {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    virtual void ApplicationPause(bool /*paused*/) {}
};

}  // namespace Engine
