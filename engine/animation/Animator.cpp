/*
 * Compiles an AnimatorController into index-based states, transitions and parameters, then runs
 * that machine frame by frame. Build resolves names once and drops what doesn't fit with a
 * warning, so Evaluate can use the indices unchecked. Each Evaluate advances the state time, takes
 * at most one transition, writes the pose and then runs the optional IK steps on top of it.
 * Parameters of every type live in one float, which the setters write and Holds reads. Setters and
 * Play build the machine on demand, so they work before Awake.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

// Leaves `out` untouched when no name matches, so callers must check the result. The comparison is
// case-sensitive.
template <class E, std::size_t N>
bool ParseName(std::string_view text, const std::pair<std::string_view, E> (&names)[N], E& out) {
    for (const auto& [name, value] : names)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

constexpr std::pair<std::string_view, AvatarIKGoal> GoalNames[] = {{"LeftFoot", AvatarIKGoal::LeftFoot},
                                                                   {"RightFoot", AvatarIKGoal::RightFoot},
                                                                   {"LeftHand", AvatarIKGoal::LeftHand},
                                                                   {"RightHand", AvatarIKGoal::RightHand}};

// Stands in when there is no AnimationSystem to supply bindings, so ApplyPose still has an object
// to refer to.
const PropertyBindings NoBindings;

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// 32-bit FNV-1a. The unsigned arithmetic wraps by design, and the cast to unsigned char gives
// bytes above 127 the same hash whether char is signed or not. The resulting id may be negative.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Warn(const std::string& text) const {
    // The whole text is the key, so the same parameter misused by two different calls is reported
    // twice. Build doesn't clear this list, so a rebuild won't repeat old warnings.
    if (std::find(_warned.begin(), _warned.end(), text) != _warned.end()) return;
    _warned.push_back(text);
    GetRuntime().GetLog().Warning("Animator on '" + GetGameObject().Name() + "': " + text);
}

// Null is allowed: Build then falls back to the template's controller asset or, without one, to
// the inline definition.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    Build();
}

void Animator::SetDefinition(AnimatorController definition) {
    _definition = std::move(definition);
    Build();
}

// Discards all runtime state and starts over. Cached bindings go too, since they are keyed by the
// address of clips that the new machine may no longer use. IK goals set by callers are kept.
void Animator::Build() {
    _built = true;
    _params.clear();
    _states.clear();
    _transitions.clear();
    _bound.clear();
    _ikTargets.clear();
    _defaultState = _current = -1;
    _stateTime = 0;

    // The states point into the controller. A resource is shared as it is (its loader sorted the keys);
    // a definition from code or the template fields is copied so its keys can be sorted.
    std::shared_ptr<const AnimatorController> owned = _controllerAsset;
    // A controller set in code comes first, then the asset, then the inline definition. Only the
    // asset is used without a copy.
    if (_controller || !_controllerAsset) {
        auto copy = std::make_shared<AnimatorController>(_controller ? *_controller : _definition);
        for (AnimationClip& c : copy->clips) c.Prepare();
        owned = std::move(copy);
    }
    auto findClip = [&](std::string_view name) -> std::shared_ptr<const AnimationClip> {
        // The returned pointer shares ownership of the whole controller while pointing at one
        // clip, so a state keeps its clip alive. Inline clips win over clip assets of the same
        // name.
        for (const AnimationClip& c : owned->clips)
            if (c.name == name) return std::shared_ptr<const AnimationClip>(owned, &c);
        for (const auto& c : owned->clipAssets)
            if (c && c->name == name) return c;
        return nullptr;
    };

    constexpr std::pair<std::string_view, ParamType> typeNames[] = {
        {"Trigger", ParamType::Trigger}, {"Bool", ParamType::Bool}, {"Float", ParamType::Float}, {"Int", ParamType::Int}};
    for (const AnimatorParameter& p : owned->parameters) {
        ParamType type{};
        if (!ParseName(p.type, typeNames, type)) {
            Warn("parameter '" + p.name + "' has the unknown type '" + p.type + "'");
            continue;
        }
        const int id = StringToHash(p.name);
        // Lookups go by id, so ids must be unique; the first declaration is kept.
        if (std::any_of(_params.begin(), _params.end(), [&](const Param& q) { return q.id == id; })) {
            Warn("parameter '" + p.name + "' is declared twice");
            continue;
        }
        float value = p.defaultValue;
        // Brings defaults into the form Holds expects: triggers start unset, bools become 0 or 1,
        // and ints become whole, so 2.6 is stored as 3.
        if (type == ParamType::Trigger) value = 0;
        if (type == ParamType::Bool) value = value != 0 ? 1.0f : 0.0f;
        if (type == ParamType::Int) value = std::round(value);
        _params.push_back({p.name, id, type, value});
    }

    // A state with an unknown clip is still added, so transitions naming it remain valid; it just
    // writes no pose.
    for (const AnimatorState& s : owned->states) {
        auto clip = s.clip.empty() ? nullptr : findClip(s.clip);
        if (!s.clip.empty() && !clip) Warn("state '" + s.name + "' plays the unknown clip '" + s.clip + "'");
        _states.push_back({s.name, std::move(clip), s.speed});
    }
    auto stateIndex = [&](std::string_view name) -> int {
        for (std::size_t i = 0; i < _states.size(); ++i)
            if (_states[i].name == name) return static_cast<int>(i);
        // Differs from AnyStateIndex (-1) and ExitIndex (-2), so a missing state can't be mistaken
        // for either.
        return -3;
    };
    if (!_states.empty()) {
        _defaultState = owned->defaultState.empty() ? 0 : stateIndex(owned->defaultState);
        if (_defaultState < 0) {
            Warn("the default state '" + owned->defaultState + "' does not exist; starting in '" + _states[0].name + "'");
            _defaultState = 0;
        }
    }

    constexpr std::pair<std::string_view, Mode> modeNames[] = {{"If", Mode::If},         {"IfNot", Mode::IfNot},
                                                               {"Greater", Mode::Greater}, {"Less", Mode::Less},
                                                               {"Equals", Mode::Equals}, {"NotEqual", Mode::NotEqual}};
    for (const AnimatorTransition& t : owned->transitions) {
        const std::string what = "the transition from '" + t.from + "' to '" + t.to + "' ";
        const int from = t.from == AnimatorTransition::AnyState ? AnyStateIndex : stateIndex(t.from);
        const int to = t.to == AnimatorTransition::Exit ? ExitIndex : stateIndex(t.to);
        if (from == -3 || to == -3) {
            Warn(what + "names a state that does not exist");
            continue;
        }
        Transition built{from, to, {}, t.hasExitTime, t.exitTime, t.canTransitionToSelf};
        bool ok = true;
        // The loop goes on after a bad condition so that all problems get reported. The whole
        // transition is then dropped, because without one of its conditions it would fire too
        // easily.
        for (const AnimatorCondition& c : t.conditions) {
            Mode mode{};
            auto param = std::find_if(_params.begin(), _params.end(), [&](const Param& p) { return p.name == c.parameter; });
            if (param == _params.end()) {
                Warn(what + "tests the unknown parameter '" + c.parameter + "'");
                ok = false;
            } else if (!ParseName(c.mode, modeNames, mode)) {
                Warn(what + "has the unknown condition mode '" + c.mode + "'");
                ok = false;
            } else {
                // If and IfNot need a trigger or bool, Equals and NotEqual an int, Greater and
                // Less a float or int.
                const bool flag = param->type == ParamType::Trigger || param->type == ParamType::Bool;
                const bool fits = (mode == Mode::If || mode == Mode::IfNot) ? flag
                                  : (mode == Mode::Equals || mode == Mode::NotEqual) ? param->type == ParamType::Int
                                                                                       : !flag;
                if (!fits) {
                    Warn(what + "tests '" + c.parameter + "' with '" + c.mode + "', which does not suit its type");
                    ok = false;
                }
                // Stores an index rather than a pointer; it stays valid because _params doesn't
                // change until the next Build.
                built.conditions.push_back({std::size_t(param - _params.begin()), mode, c.threshold});
            }
        }
        // Such a transition would hold on every evaluation and leave its state at once.
        if (ok && built.conditions.empty() && !built.hasExitTime) {
            Warn(what + "has neither conditions nor an exit time");
            ok = false;
        }
        if (ok) _transitions.push_back(std::move(built));
    }
    // "Any State" transitions are checked first, each group in definition order.
    std::stable_partition(_transitions.begin(), _transitions.end(),
                          [](const Transition& t) { return t.from == AnyStateIndex; });

    // Bones are looked up here only, so a child added or renamed later isn't picked up until the
    // next Build.
    for (const AnimatorIKBone& b : _ikBones) {
        AvatarIKGoal goal{};
        Transform* bone = GetTransform().Find(b.bone);
        if (!ParseName(b.goal, GoalNames, goal)) Warn("IK bone '" + b.bone + "' has the unknown goal '" + b.goal + "'");
        else if (!bone) Warn("IK bone '" + b.bone + "' is not a child of the object");
        else _ikTargets.push_back({goal, bone, b.axis});
    }
    // With no states, _current stays -1 and Evaluate does nothing.
    if (_defaultState >= 0) Enter(_defaultState);
}

// Building first keeps an early value from being wiped by a later first Build. as_const selects
// the const overload below; without it this would call itself forever.
Animator::Param* Animator::FindParam(int id, ParamType type, const char* use) {
    EnsureBuilt();
    return const_cast<Param*>(std::as_const(*this).FindParam(id, type, use));
}

// Can't build, being const, so a getter called before the first build quietly returns false or 0.
const Animator::Param* Animator::FindParam(int id, ParamType type, const char* use) const {
    for (const Param& p : _params)
        if (p.id == id) {
            if (p.type == type) return &p;
            Warn(std::string(use) + " on the parameter '" + p.name + "' of another type");
            return nullptr;
        }
    // Before the first build there is nothing to compare with yet.
    if (_built) Warn(std::string(use) + " on a parameter that does not exist (id " + std::to_string(id) + ")");
    return nullptr;
}

// The trigger stays set across frames until a transition that tests it is taken or ResetTrigger
// clears it.
void Animator::SetTrigger(int id) {
    if (Param* p = FindParam(id, ParamType::Trigger, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(int id) {
    if (Param* p = FindParam(id, ParamType::Trigger, "ResetTrigger")) p->value = 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Param* p = FindParam(StringToHash(name), ParamType::Trigger, "IsTriggerSet");
    return p && p->value != 0;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = FindParam(id, ParamType::Bool, "SetBool")) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(int id) const {
    const Param* p = FindParam(id, ParamType::Bool, "GetBool");
    return p && p->value != 0;
}
void Animator::SetFloat(int id, float value) {
    if (Param* p = FindParam(id, ParamType::Float, "SetFloat")) p->value = value;
}
float Animator::GetFloat(int id) const {
    const Param* p = FindParam(id, ParamType::Float, "GetFloat");
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = FindParam(id, ParamType::Int, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(int id) const {
    const Param* p = FindParam(id, ParamType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}

// Only switches the state; the pose is written by the next Evaluate, after it has added its own
// time step and checked transitions. Parameters and set triggers are left alone.
void Animator::Play(std::string_view stateName) {
    EnsureBuilt();
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == stateName) {
            Enter(static_cast<int>(i));
            return;
        }
    Warn("Play of the state '" + std::string(stateName) + "', which does not exist");
}

const std::string& Animator::GetCurrentStateName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return _current >= 0 ? _states[std::size_t(_current)].name : none;
}

float Animator::GetCurrentStateTime() const { return _stateTime; }

// Always positive, which the division in GetCurrentStateNormalizedTime relies on.
float Animator::StateLength() const {
    if (_current < 0) return 1;
    const auto& clip = _states[std::size_t(_current)].clip;
    // A state without a clip (or with a single pose) lasts one second, so exit times still mean something.
    const float len = clip ? clip->Length() : 0;
    return len > 0 ? len : 1;
}

float Animator::GetCurrentStateNormalizedTime() const { return _stateTime / StateLength(); }

void Animator::Enter(int state) {
    _current = state;
    _stateTime = 0;
}

// Exit time and all conditions must hold together. Exit time counts passes through the clip and
// isn't wrapped: with a 2-second clip, 0.75 is reached at 1.5 seconds and 1.5 at 3 seconds, and it
// stays reached after that.
bool Animator::Holds(const Transition& t) const {
    if (t.hasExitTime && GetCurrentStateNormalizedTime() < t.exitTime) return false;
    for (const Condition& c : t.conditions) {
        const float v = _params[c.param].value;
        bool holds = false;
        switch (c.mode) {
            case Mode::If: holds = v != 0; break;
            case Mode::IfNot: holds = v == 0; break;
            case Mode::Greater: holds = v > c.threshold; break;
            case Mode::Less: holds = v < c.threshold; break;
            // Int parameters are whole numbers, so the threshold is rounded to match: 2.4 compares
            // as 2.
            case Mode::Equals: holds = v == std::round(c.threshold); break;
            case Mode::NotEqual: holds = v != std::round(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Evaluate(float deltaTime) {
    EnsureBuilt();
    if (_current < 0) return;
    // The speeds multiply: a step of 0.1 at animator speed 2 and state speed 1.5 adds 0.3 seconds.
    _stateTime += deltaTime * _speed * _states[std::size_t(_current)].speed;
    for (const Transition& t : _transitions) {
        if (t.from != AnyStateIndex && t.from != _current) continue;
        // Without this check, an "Any State" transition whose conditions keep holding would
        // restart its target every frame.
        if (t.from == AnyStateIndex && t.to == _current && !t.canTransitionToSelf) continue;
        if (!Holds(t)) continue;
        // Consumes only the triggers tested by the transition taken; others stay set and may fire
        // in a later frame.
        for (const Condition& c : t.conditions)
            if (_params[c.param].type == ParamType::Trigger) _params[c.param].value = 0;
        // Exit leads back to the default state. Time left over from the old state isn't carried
        // across.
        Enter(t.to == ExitIndex ? _defaultState : t.to);
        break;
    }
    // Runs after the transition, so a newly entered state shows its starting pose in the same
    // frame, with no blend from the old one.
    ApplyPose();
    if (_ikPass) {
        RunIKPass();
        TurnIKBones();
    }
}

void Animator::ApplyPose() {
    const auto& clip = _states[std::size_t(_current)].clip;
    if (!clip) return;
    // Clips are bound on first use and cached by address, so states that share a clip share one
    // binding.
    auto& bound = _bound[clip.get()];
    if (!bound) {
        const PropertyBindings& bindings = _system ? _system->Bindings() : NoBindings;
        bound = std::make_unique<BoundClip>(clip, GetGameObject(), bindings, GetRuntime().GetLog(), "Animator");
    }
    bound->Apply(clip->SampleTime(_stateTime), _applyRootMotion);
}

void Animator::RunIKPass() {
    // Works from a copied list of references because a hook may add or remove components, which
    // would upset a walk over the live list.
    std::vector<Ref<Component>> components;
    for (const auto& c : GetGameObject().Components()) components.emplace_back(c.get());
    for (auto& ref : components) {
        Component* c = ref.Get();
        // Checked just before each call, so a component that an earlier hook destroyed or disabled
        // is skipped.
        if (!c || c == &GetTransform() || !c->IsActiveAndEnabled()) continue;
        // One failing hook is logged and the rest still run, as does the bone turning afterwards.
        try {
            c->OnAnimatorIK(0);
        } catch (const std::exception& e) {
            GetRuntime().GetLog().Error(std::string(c->TypeName()) + ".OnAnimatorIK on '" + GetGameObject().Name() +
                                        "' failed: " + e.what());
        } catch (...) {
            GetRuntime().GetLog().Error(std::string(c->TypeName()) + ".OnAnimatorIK on '" + GetGameObject().Name() + "' failed");
        }
    }
}

void Animator::TurnIKBones() {
    for (const IKTarget& target : _ikTargets) {
        Transform* bone = target.bone.Get();
        const IKGoal& goal = Goal(target.goal);
        // With zero weight the bone keeps the rotation it already has.
        if (!bone || goal.positionWeight <= 0) continue;
        const Vector2 toGoal = (goal.position - bone->Position()).XY();
        const Vector2 along = bone->TransformDirection(target.axis).XY();
        // A vector shorter than about 0.00001 has no usable direction, such as when the goal sits
        // on the bone.
        if (toGoal.SqrMagnitude() < 1e-10f || along.SqrMagnitude() < 1e-10f) continue;
        // Signed angle in degrees from the bone's axis to the goal. An axis pointing down (0, -1)
        // and a goal to the right (1, 0) give 90; a weight of 0.5 then turns the bone by 45.
        const float angle = std::atan2(Vector2::Cross(along, toGoal), Vector2::Dot(along, toGoal)) * Rad2Deg;
        // Multiplying on the left applies the turn on top of the current rotation, so the animated
        // pose is adjusted, not replaced.
        bone->SetRotation(Quaternion::AngleAxis(angle * goal.positionWeight, Vector3::Forward()) * bone->Rotation());
    }
}

void Animator::Awake() { EnsureBuilt(); }

void Animator::OnEnable() {
    _system = GetRuntime().GetSystem<AnimationSystem>();
    if (_system) _system->Add(*this);
    else Warn("the runtime has no AnimationSystem; nothing animates");
}

// Keeps the current state, its time and the parameters, so enabling again resumes where it
// stopped.
void Animator::OnDisable() {
    if (_system) _system->Remove(*this);
}

}  // namespace Engine
