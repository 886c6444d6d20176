/*
 * Gives the data tests a runtime with resources, a component registry and a journal, plus
 * components whose fields cover the kinds of value a template can hold. Each component lists its
 * fields once in Fields, and that list serves both reading a template and saving one. Components
 * report their hooks through Write, which finds the Journal through the runtime, so the order
 * across several objects ends up in one list.
 */
#pragma once
// Components, resources and a runtime fixture shared by the data tests.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/di/Container.h"

namespace DataTest {

enum class Shade { Red, Green, Blue };
// The unnamed parameter only selects the overload for this enumeration. The pairs tie each name to
// its value, so the order of the table does not matter.
constexpr auto EnumNames(Shade) {
    return std::array{std::pair{std::string_view("Red"), Shade::Red}, std::pair{std::string_view("Green"), Shade::Green},
                      std::pair{std::string_view("Blue"), Shade::Blue}};
}
// Has no table of names, so templates give its values as numbers, such as 1 for One.
enum class Plain : int { Zero, One, Two };
// Named the way the game's shared enumerations are: a table indexed by value and ToString.
enum class Theme : std::int32_t { Meadow, Cave, Beach };
// The position in the table is the value, so the names must stay in the order of the enumerators.
inline constexpr std::array<std::string_view, 3> ThemeNames = {"Meadow", "Cave", "Beach"};
constexpr std::string_view ToString(Theme t) {
    // The cast to an unsigned type turns a negative value into a very large one, so the single
    // bound check below covers both ends. A value of 9 gives an empty name.
    auto i = static_cast<std::size_t>(t);
    return i < ThemeNames.size() ? ThemeNames[i] : std::string_view{};
}

// A text file as a resource kind of its own.
struct Note {
    std::string text;
};
std::filesystem::path AssetRoot();

// Hook and construction order, shared by every component of a runtime.
struct Journal final : Engine::System {
    // Owned by the runtime as a system, so components reach it without being handed a reference.
    std::vector<std::string> lines;
};
// Adds "object.hook" to the journal. In a runtime without a Journal it does nothing, so the
// components work there too.
inline void Write(const Engine::Component& c, const std::string& what) {
    if (auto* j = c.GetRuntime().GetSystem<Journal>()) j->lines.push_back(c.GetGameObject().Name() + "." + what);
}

class Marker final : public Engine::Component {
public:
    // The name by which a template's "type" entry selects this component.
    static constexpr std::string_view TypeName = "Marker";
    template <class F>
    void Fields(F& f) {
        f("label", label);
    }
    std::string label;
};

// Not a component but a plain group of fields. Probe holds it both singly and in a list, which
// makes the reader go into nested objects and arrays of them.
struct Waypoint {
    Engine::Vector2 at;
    float wait = 0;
    // A reference inside a nested value; its target may be an object that comes later in the
    // template.
    Engine::Ref<Engine::Transform> anchor;
    template <class F>
    void Fields(F& f) {
        f("at", at);
        f("wait", wait);
        f("anchor", anchor);
    }
};

// One field of every kind the reader takes.
class Probe final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Probe";
    template <class F>
    void Fields(F& f) {
        f("_flag", flag);
        f("_count", count);
        f("_small", small);
        f("_speed", speed);
        f("_precise", precise);
        f("_label", label);
        f("_shade", shade);
        f("_plain", plain);
        f("_theme", theme);
        f("_offset", offset);
        f("_point", point);
        f("_turn", turn);
        f("_tint", tint);
        f("_counts", counts);
        f("_flags", flags);
        f("_route", route);
        f("_home", home);
        f("_object", object);
        f("_transform", transform);
        f("_marker", marker);
        f("_spawn", spawn);
        f("_note", note);
    }
    bool flag = false;
    // Several defaults here differ from zero or empty, so a field that was not read can be told
    // from one that was read as 0.
    int count = -1;
    unsigned char small = 0;
    float speed = -1;
    double precise = -1;
    std::string label = "unset";
    Shade shade = Shade::Red;
    Plain plain = Plain::Zero;
    Theme theme = Theme::Meadow;
    Engine::Vector2 offset;
    Engine::Vector3 point;
    Engine::Quaternion turn;
    Engine::Color tint;
    std::vector<int> counts;
    // std::vector<bool> packs its elements and returns proxies, so code that reads into an element
    // by bool& does not compile for it.
    std::vector<bool> flags;
    std::vector<Waypoint> route;
    Waypoint home;
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Engine::Transform> transform;
    Engine::Ref<Marker> marker;
    Engine::TemplateRef spawn;
    std::shared_ptr<Note> note;
};

struct Service {
    std::string name = "service";
};

// Records its hooks; takes a Service when injected.
class Recorder final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "Recorder";
    template <class F>
    void Fields(F& f) {
        f("tag", tag);
    }
    void Inject(Engine::DI::Container& c) override {
        // TryResolve leaves the pointer null when no Service is bound, so a missing binding shows
        // up as a null service and not as a failed load.
        service = c.TryResolve<Service>();
        Write(*this, "Inject");
    }
    void Awake() override { Write(*this, "Awake"); }
    void OnEnable() override { Write(*this, "OnEnable"); }
    void Start() override { Write(*this, "Start"); }
    std::string tag;
    std::shared_ptr<Service> service;
};

struct Fixture : ::testing::Test {
    // Declared before the references below, which the constructor fills from systems added to this
    // runtime. Moving it down would use it before it is built.
    Engine::Runtime rt{[] {
        Engine::RuntimeOptions o;
        o.echoLog = false;
        return o;
    }()};
    Engine::Resources& resources;
    Engine::ComponentRegistry& registry;
    Journal& journal;

    Fixture();
    std::vector<std::string> Lines(Engine::LogLevel level);
    std::vector<std::string> AllLines();
    // The path is the name under which the template appears in log messages; it need not exist on
    // disk.
    std::shared_ptr<Engine::Template> Parse(const std::string& json, std::string path = "Test/case");
};

}  // namespace DataTest
