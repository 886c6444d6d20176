#pragma once
// One per game or menu scene: the first request to leave the scene takes it, every later one (a
// double tap on a menu, home, give-up or next-stage button, a late automatic retry) is refused, so a
// scene is left by exactly one scene change.
namespace Core::Domain {

class SceneLeaveLatch {
public:
    // True for the first caller only.
    bool TryLeave() {
        if (_leaving) return false;
        _leaving = true;
        return true;
    }
    bool Leaving() const { return _leaving; }

private:
    bool _leaving = false;
};

}  // namespace Core::Domain
