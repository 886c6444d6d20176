/*
 * Parses JSON templates, instantiates them in a runtime and compares the resulting object tree and
 * the log with exact expectations. Malformed fields go through a table: each row supplies a
 * document, the one log line it must cause and a check that the rest still loaded. The single
 * tests below the table cover well-formed input, creation order, injection, nesting and input of
 * extreme depth or size. Text passed to Parse is reported under the name Test/case, while
 * templates loaded by path are reported under that path. Log lines accumulate, so a test that
 * checks twice clears the log in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "DataTestSupport.h"
#include "engine/core/Transform.h"

using namespace Engine;
using DataTest::Marker;
using DataTest::Probe;
using DataTest::Shade;

namespace {

// A tree with something to point at: Root > (Body > Aim, Cannon > Smoke).
std::string WithProbe(const std::string& probeFields) {
    // Body is child 0 and its Probe is component 0, which fixes the path prefix that the table
    // rows rely on; moving either one changes the expected lines. The label always comes first, so
    // extra fields need a leading comma and an empty argument must add none. Passing "_label"
    // again repeats the key: the String row depends on the later value, 5, being the one that is
    // read.
    return R"({ "name": "Root", "children": [
        { "name": "Body", "components": [ { "type": "Probe", "_label": "kept")" +
           (probeFields.empty() ? "" : ", " + probeFields) + R"( } ],
          "children": [ { "name": "Aim", "components": [ { "type": "Marker", "label": "aim" } ] } ] },
        { "name": "Cannon", "children": [ { "name": "Smoke" } ] } ] })";
}

// One row of the table. The test parses json, instantiates it, compares the log with line and
// level, and then hands the new root to check.
struct BadCase {
    // Doubles as the test name suffix, so it must be unique in the table and hold only letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    std::string json;
    LogLevel level;
    std::string line;  // the one line expected ("Test/case: " prefixed)
    // Runs last, once the log has matched, and looks at what was loaded in spite of the bad part.
    std::function<void(GameObject& root)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// BadCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Returns a reference, which rules out the ASSERT macros because they need a void function. A
// missing Body or Probe therefore throws, and GoogleTest reports the exception as a failure of the
// running test.
Probe& BodyProbe(GameObject& root) {
    Transform* body = root.GetTransform().Find("Body");
    Probe* p = body ? body->GetGameObject().GetComponent<Probe>() : nullptr;
    if (!p) throw std::runtime_error("the template has no Body with a Probe");
    return *p;
}

// The rest of the component still loads around the bad field.
void Kept(GameObject& root) { EXPECT_EQ(BodyProbe(root).label, "kept"); }

// Path of the Probe made by WithProbe, with a trailing slash so that a row only appends the field:
// at + "_count" reads "Test/case: /children/0/components/0/_count". Rows that do not use WithProbe
// spell out their own path.
const std::string at = "Test/case: /children/0/components/0/";

// Rows pass Kept directly when the surviving label is all there is to check. A lambda is used
// where the bad field must also be seen to hold its default, such as -1 for _count, or where the
// tree has another shape. Syntax errors do not belong here, because the test requires a template
// and an instance from every row.
std::vector<BadCase> BadCases() {
    return {
        {"UnknownType", R"({ "name": "Root", "children": [
              { "name": "A", "components": [ { "type": "Nope" }, { "type": "Marker", "label": "x" } ] },
              { "name": "B" } ] })",
         LogLevel::Error, "Test/case: /children/0/components/0: unknown component type \"Nope\"",
         [](GameObject& root) {
             // A must exist although its first component is unknown: the error drops one
             // component, not the object that carries it.
             GameObject& a = root.GetTransform().Find("A")->GetGameObject();
             EXPECT_EQ(a.Components().size(), 2u);  // the Transform and the Marker
             EXPECT_EQ(a.GetComponent<Marker>()->label, "x");
             EXPECT_NE(root.GetTransform().Find("B"), nullptr);
         }},
        {"Bool", WithProbe(R"("_flag": "yes")"), LogLevel::Error, at + "_flag: expected true or false, got \"yes\"",
         [](GameObject& r) { Kept(r); EXPECT_FALSE(BodyProbe(r).flag); }},
        {"Int", WithProbe(R"("_count": "abc")"), LogLevel::Error, at + "_count: expected an integer, got \"abc\"",
         [](GameObject& r) { Kept(r); EXPECT_EQ(BodyProbe(r).count, -1); }},
        {"IntFraction", WithProbe(R"("_count": 1.5)"), LogLevel::Error, at + "_count: expected an integer, got 1.5", Kept},
        {"IntRange", WithProbe(R"("_small": 300)"), LogLevel::Error, at + "_small: expected an integer in range, got 300",
         [](GameObject& r) { Kept(r); EXPECT_EQ(BodyProbe(r).small, 0); }},
        {"Float", WithProbe(R"("_speed": "abc")"), LogLevel::Error, at + "_speed: expected a number, got \"abc\"",
         [](GameObject& r) { Kept(r); EXPECT_EQ(BodyProbe(r).speed, -1.0f); }},
        {"FloatRange", WithProbe(R"("_speed": 1e300)"), LogLevel::Error, at + "_speed: number out of range: 1e+300", Kept},
        {"Double", WithProbe(R"("_precise": [1])"), LogLevel::Error, at + "_precise: expected a number, got [1]", Kept},
        {"String", WithProbe(R"("_label": 5)"), LogLevel::Error, at + "_label: expected a string, got 5",
         [](GameObject& r) { EXPECT_EQ(BodyProbe(r).label, "unset"); }},
        {"EnumName", WithProbe(R"("_shade": "Purple")"), LogLevel::Error,
         at + "_shade: expected one of Red, Green, Blue, or an integer, got \"Purple\"", Kept},
        {"EnumToString", WithProbe(R"("_theme": "Moon")"), LogLevel::Error,
         at + "_theme: expected a name or an integer, got \"Moon\"", Kept},
        {"EnumRange", WithProbe(R"("_plain": 1e3)"), LogLevel::Error, at + "_plain: expected an integer, got 1000.0", Kept},
        {"Vector2", WithProbe(R"("_offset": [1])"), LogLevel::Error, at + "_offset: expected [x, y], got [1]", Kept},
        {"Vector3", WithProbe(R"("_point": [1, "2", 3])"), LogLevel::Error,
         at + "_point: expected [x, y] or [x, y, z], got [1, \"2\", 3]", Kept},
        {"Quaternion", WithProbe(R"("_turn": [0, 90])"), LogLevel::Error,
         at + "_turn: expected Euler angles [x, y, z] in degrees, got [0, 90]", Kept},
        {"ColourHex", WithProbe(R"("_tint": "#12345g")"), LogLevel::Error,
         at + "_tint: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, (a)], got \"#12345g\"",
         [](GameObject& r) { Kept(r); EXPECT_EQ(BodyProbe(r).tint, Color::White()); }},
        {"ColourArray", WithProbe(R"("_tint": [1, 0])"), LogLevel::Error,
         at + "_tint: expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, (a)], got [1, 0]", Kept},
        {"VectorElement", WithProbe(R"("_counts": [1, 2, "x"])"), LogLevel::Error,
         at + "_counts/2: expected an integer, got \"x\"",
         [](GameObject& r) { Kept(r); EXPECT_TRUE(BodyProbe(r).counts.empty()); }},
        {"VectorKind", WithProbe(R"("_flags": true)"), LogLevel::Error, at + "_flags: expected an array, got true", Kept},
        {"Struct", WithProbe(R"("_home": 5)"), LogLevel::Error, at + "_home: expected an object, got 5", Kept},
        {"StructField", WithProbe(R"("_route": [ { "at": [1, 2] }, { "wait": "long" } ])"), LogLevel::Error,
         at + "_route/1/wait: expected a number, got \"long\"",
         [](GameObject& r) {
             // The bad value sits two levels below the component, in element 1 of _route, and the
             // label must still load around it.
             Kept(r);
             auto& route = BodyProbe(r).route;
             ASSERT_EQ(route.size(), 2u);  // only the bad member of the element is skipped
             // Element 0 is well formed and comes before the bad one, so it must keep its values.
             EXPECT_EQ(route[0].at, Vector2(1, 2));
             // "long" is not a number, so wait stays at its default. The expected path ends in
             // _route/1/wait, which names both the element and the member.
             EXPECT_EQ(route[1].wait, 0.0f);
         }},
        {"RefShape", WithProbe(R"("_object": "Cannon")"), LogLevel::Error,
         at + "_object: expected {\"$ref\": \"path\"}, got \"Cannon\"", Kept},
        {"RefDangling", WithProbe(R"("_object": { "$ref": "Cannon/Fire" })"), LogLevel::Error,
         at + "_object: dangling reference: no object at \"Cannon/Fire\"",
         [](GameObject& r) { Kept(r); EXPECT_EQ(BodyProbe(r).object, nullptr); }},
        {"RefWrongComponent", WithProbe(R"("_marker": { "$ref": "Cannon/Smoke" })"), LogLevel::Error,
         at + "_marker: dangling reference: 'Smoke' has no Marker", Kept},
        {"RefInStructDangling", WithProbe(R"("_home": { "anchor": { "$ref": "Body/Nope" } })"), LogLevel::Error,
         at + "_home/anchor: dangling reference: no object at \"Body/Nope\"", Kept},
        {"AssetPath", WithProbe(R"("_spawn": { "$asset": "../Test/Shell" })"), LogLevel::Error,
         at + "_spawn: resource path refused: \"../Test/Shell\": '..' segment",
         [](GameObject& r) { Kept(r); EXPECT_FALSE(BodyProbe(r).spawn); }},
        {"AssetBackslash", WithProbe(R"("_note": { "$asset": "Notes\\first" })"), LogLevel::Error,
         at + "_note: resource path refused: \"Notes\\\\first\": backslash", Kept},
        {"AssetMissing", WithProbe(R"("_note": { "$asset": "Notes/none" })"), LogLevel::Error,
         at + "_note: resource not found: Notes/none", Kept},
        {"AssetShape", WithProbe(R"("_spawn": { "$asset": 7 })"), LogLevel::Error,
         at + "_spawn: expected {\"$asset\": \"path\"}, got {\"$asset\": 7}", Kept},
        {"UnknownField", WithProbe(R"("_dleay": 0.5)"), LogLevel::Warning, at + "_dleay: unknown field of Probe", Kept},
        {"UnknownStructField", WithProbe(R"("_home": { "wiat": 1 })"), LogLevel::Warning,
         at + "_home/wiat: unknown field of DataTest::Waypoint", Kept},
        {"Layer", R"({ "name": "Root", "layer": 32, "tag": "Shell" })", LogLevel::Error,
         "Test/case: /layer: expected an integer in range, got 32",
         [](GameObject& r) { EXPECT_EQ(r.Layer(), 0); EXPECT_EQ(r.Tag(), "Shell"); }},
        {"Children", R"({ "name": "Root", "children": { "name": "A" } })", LogLevel::Error,
         "Test/case: /children: expected an array, got {\"name\": \"A\"}",
         [](GameObject& r) { EXPECT_EQ(r.GetTransform().ChildCount(), 0); }},
        {"ComponentWithoutType", R"({ "name": "Root", "components": [ { "label": "x" }, { "type": "Marker" } ] })",
         LogLevel::Error, "Test/case: /components/0: expected a component {\"type\": \"Name\", ...}, got {\"label\": \"x\"}",
         [](GameObject& r) { EXPECT_NE(r.GetComponent<Marker>(), nullptr); }},
        {"TransformField", R"({ "name": "Root", "transform": { "position": [1, 2], "spin": 3 } })", LogLevel::Warning,
         "Test/case: /transform/spin: unknown field of transform",
         [](GameObject& r) { EXPECT_EQ(r.GetTransform().LocalPosition(), Vector3(1, 2, 0)); }},
        {"NestedMissing", R"({ "name": "Root", "children": [ { "template": { "$asset": "Test/None" } }, { "name": "B" } ] })",
         LogLevel::Error, "Test/case: /children/0/template: resource not found: Test/None",
         [](GameObject& r) {
             // The failed nested template leaves no placeholder behind, so two JSON entries give
             // one child.
             ASSERT_EQ(r.GetTransform().ChildCount(), 1);
             // B is entry 1 in the JSON but child 0 in the tree. Paths in log lines count JSON
             // entries, not the children that were created.
             EXPECT_EQ(r.GetTransform().GetChild(0)->GetGameObject().Name(), "B");
         }},
    };
}

// Adds the row parameter to the common fixture, so table tests get the same runtime, log and
// helpers as the TEST_F tests.
class BadTemplates : public DataTest::Fixture, public ::testing::WithParamInterface<BadCase> {};

// Parsing and instantiating both run before the log is read, so a row does not care which of the
// two steps reports the problem.
TEST_P(BadTemplates, OneLineNamingFileAndPathAndTheRestLoads) {
    const BadCase& c = GetParam();
    auto t = Parse(c.json);
    // A bad field is not a syntax error: the document must still give a template, and below an
    // object tree.
    ASSERT_NE(t, nullptr);
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    // Compares the whole list, so a second, follow-up message for the same mistake fails the row
    // just as a missing one does.
    EXPECT_EQ(AllLines(), std::vector<std::string>{c.line});
    // Guards the index on the next line; ASSERT leaves the test here if the log is empty.
    ASSERT_EQ(rt.GetLog().Lines().size(), 1u);
    EXPECT_EQ(rt.GetLog().Lines()[0].level, c.level);
    c.check(*root);
}

// The generator turns each row into a test of its own, named by the row, so that a single one can
// be filtered by "Bool" or "RefShape" instead of by an index.
INSTANTIATE_TEST_SUITE_P(Table, BadTemplates, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

using TemplateTest = DataTest::Fixture;

// The good counterpart of the table: one Probe with a value for each kind of field, and a log that
// must stay empty. The values differ from the defaults the table shows, for example -7 against -1
// for _count, so a field that was skipped cannot pass unnoticed.
TEST_F(TemplateTest, EveryFieldKindIsRead) {
    auto t = Parse(WithProbe(R"(
        "_flag": true, "_count": -7, "_small": 255, "_speed": 2.5, "_precise": 0.125, "_label": "hello",
        "_shade": "Blue", "_plain": 2, "_theme": "Beach", "_offset": [1, -2], "_point": [1, 2], "_turn": [0, 0, 90],
        "_tint": "#ff000080", "_counts": [3, 1, 2], "_flags": [true, false],
        "_route": [ { "at": [1, 1], "wait": 0.5, "anchor": { "$ref": "Cannon/Smoke" } }, { "at": [2, 2] } ],
        "_home": { "at": [9, 9], "anchor": { "$ref": "" } },
        "_object": { "$ref": "Cannon" }, "_transform": { "$ref": "Cannon/Smoke" }, "_marker": { "$ref": "Body/Aim" },
        "_spawn": { "$asset": "Test/Shell" }, "_note": { "$asset": "Notes/first" })"));
    ASSERT_NE(t, nullptr);
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    // The streamed front() is evaluated only when the check fails, and then the list has at least
    // one line.
    EXPECT_TRUE(AllLines().empty()) << AllLines().front();
    Probe& p = BodyProbe(*root);
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, -7);
    // 255 must be accepted here while 300 is refused in the IntRange row.
    EXPECT_EQ(p.small, 255);
    EXPECT_EQ(p.speed, 2.5f);
    EXPECT_EQ(p.precise, 0.125);
    EXPECT_EQ(p.label, "hello");
    EXPECT_EQ(p.shade, Shade::Blue);
    EXPECT_EQ(p.plain, DataTest::Plain::Two);
    EXPECT_EQ(p.theme, DataTest::Theme::Beach);
    EXPECT_EQ(p.offset, Vector2(1, -2));
    // Two numbers are enough for a three-part vector; the missing z becomes 0.
    EXPECT_EQ(p.point, Vector3(1, 2, 0));
    // The angle goes from degrees to a quaternion and back, so it is compared with a tolerance
    // rather than exactly.
    EXPECT_NEAR(p.turn.EulerAngles().z, 90.0f, 1e-3f);
    // Hex pairs are divided by 255: ff gives 1, 00 gives 0 and 80 gives 128 / 255, the alpha.
    EXPECT_EQ(p.tint, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(p.counts, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(p.flags, (std::vector<bool>{true, false}));
    // Looked up by path from the root, just as the "$ref" strings are, to give the object that two
    // of the fields must point at.
    Transform& smoke = *root->GetTransform().Find("Cannon/Smoke");
    // Must stop the test on a wrong size, since the elements are indexed below.
    ASSERT_EQ(p.route.size(), 2u);
    // References inside the elements of a list are resolved too. Get() gives the plain pointer, so
    // this compares identity and not contents.
    EXPECT_EQ(p.route[0].anchor.Get(), &smoke);
    EXPECT_EQ(p.route[0].wait, 0.5f);
    EXPECT_EQ(p.route[1].at, Vector2(2, 2));
    // The second element names no anchor, which is not an error: the reference is null and nothing
    // is logged.
    EXPECT_EQ(p.route[1].anchor, nullptr);
    EXPECT_EQ(p.home.anchor.Get(), &root->GetTransform());  // "" is the template's root
    EXPECT_EQ(p.object.Get(), &root->GetTransform().Find("Cannon")->GetGameObject());
    EXPECT_EQ(p.transform.Get(), &smoke);
    // The path in the JSON names an object; the field's type decides which of its components is
    // taken.
    EXPECT_EQ(p.marker.Get(), root->GetTransform().Find("Body/Aim")->GetGameObject().GetComponent<Marker>());
    ASSERT_TRUE(p.spawn);
    EXPECT_EQ(p.spawn.Path(), "Test/Shell");
    // Loading the same path again must give the very same object, so the field shares the resource
    // rather than holding a second copy.
    EXPECT_EQ(p.spawn.Get(), resources.Load<Template>("Test/Shell").get());
    // Stops before the dereference below if the note did not load.
    ASSERT_NE(p.note, nullptr);
    EXPECT_EQ(p.note->text, "a note");
}

// A reference must not dangle when its target goes away. The Probe sits on Body and only the child
// Aim is destroyed, so p stays valid for the whole test.
TEST_F(TemplateTest, RefsReadNullOnceTheirTargetIsDestroyed) {
    auto t = Parse(WithProbe(R"("_marker": { "$ref": "Body/Aim" })"));
    GameObject* root = Instantiate(rt, *t);
    Probe& p = BodyProbe(*root);
    // Shows that the reference was set to begin with; otherwise the null at the end would prove
    // nothing.
    ASSERT_NE(p.marker, nullptr);
    rt.Destroy(root->GetTransform().Find("Body/Aim")->GetGameObject());
    // The null is checked after a step has run, so the test promises nothing about the time
    // between Destroy and that step.
    rt.Step();
    EXPECT_EQ(p.marker, nullptr);
}

// Covers the keys that belong to an object itself rather than to its components, on the root and
// on a child.
TEST_F(TemplateTest, ObjectHeaderAndTransformAreApplied) {
    auto t = Parse(R"({ "name": "Crate", "tag": "Ground", "layer": 8, "active": true,
        "transform": { "position": [1, 2, 3], "rotation": [0, 0, 30], "scale": [2, 3] },
        "children": [ { "name": "Hidden", "active": false, "transform": { "position": [1, 0] } } ] })");
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Crate");
    EXPECT_EQ(root->Tag(), "Ground");
    EXPECT_EQ(root->Layer(), 8);
    Transform& tr = root->GetTransform();
    EXPECT_EQ(tr.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(tr.LocalEulerAngles().z, 30.0f, 1e-3f);
    // A missing z in a scale becomes 1, so [2, 3] does not flatten the object, whereas a missing z
    // in a position becomes 0.
    EXPECT_EQ(tr.LocalScale(), Vector3(2, 3, 1));
    GameObject& hidden = tr.Find("Hidden")->GetGameObject();
    EXPECT_FALSE(hidden.ActiveSelf());
    // The parent is active, so the child's own flag is what makes it inactive in the hierarchy.
    EXPECT_FALSE(hidden.ActiveInHierarchy());
    EXPECT_EQ(hidden.GetTransform().LocalPosition(), Vector3(1, 0, 0));
    EXPECT_TRUE(AllLines().empty());
}

// One template is placed three ways, which also shows that instantiating it does not use it up.
TEST_F(TemplateTest, ParentAndPoseOptionsPlaceTheInstance) {
    GameObject& holder = rt.CreateGameObject("Holder");
    holder.GetTransform().SetPosition({10, 0, 0});
    auto t = Parse(R"({ "name": "Piece", "transform": { "position": [1, 0] } })");
    GameObject* local = Instantiate(rt, *t, {.parent = &holder.GetTransform()});
    EXPECT_EQ(local->GetTransform().Parent(), &holder.GetTransform());
    // With a parent alone the template's position is local: 10 from the holder plus 1 from the
    // template gives 11.
    EXPECT_EQ(local->GetTransform().Position(), Vector3(11, 0, 0));
    GameObject* placed = Instantiate(rt, *t, {.parent = &holder.GetTransform(), .position = Vector3(0, 5, 0)});
    // The position option is a world position and replaces the template's own. The holder's 10 and
    // the template's 1 must both have no effect on the result.
    EXPECT_EQ(placed->GetTransform().Position(), Vector3(0, 5, 0));
    Scene& other = rt.Scenes().CreateScene("Other");
    GameObject* elsewhere = Instantiate(rt, *t, {.scene = &other});
    EXPECT_EQ(&elsewhere->GetScene(), &other);
    // The object must be a root of the chosen scene and the only one there.
    EXPECT_EQ(other.RootObjects(), std::vector<GameObject*>{elsewhere});
}

// A Recorder on each object writes its callbacks to the journal, so the order can be read from two
// sides: the list of objects and the sequence of calls.
TEST_F(TemplateTest, ObjectsAndComponentsAreCreatedDepthFirstInFileOrder) {
    auto t = Parse(R"({ "name": "R", "components": [ { "type": "Recorder" } ], "children": [
        { "name": "A", "components": [ { "type": "Recorder" } ], "children": [
            { "name": "A1", "components": [ { "type": "Recorder" }, { "type": "Marker" } ] },
            { "name": "A2", "components": [ { "type": "Recorder" } ] } ] },
        { "name": "B", "components": [ { "type": "Recorder" } ] } ] })");
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    std::vector<std::string> created;
    for (GameObject* o : rt.AllObjects()) created.push_back(o->Name());
    // A's children come before its sibling B, which is what depth first means here.
    EXPECT_EQ(created, (std::vector<std::string>{"R", "A", "A1", "A2", "B"}));
    // Without a container an object is awake and enabled before its first child wakes: A.OnEnable
    // stands before A1.Awake.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"R.Awake", "R.OnEnable", "A.Awake", "A.OnEnable", "A1.Awake",
                                                       "A1.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable"}));
    auto& a1 = root->GetTransform().Find("A/A1")->GetGameObject().Components();
    // The Transform is in the list as well, so Recorder and Marker make three.
    ASSERT_EQ(a1.size(), 3u);
    // Index 2 is the last component written in the JSON, so file order is kept behind the
    // Transform at index 0.
    EXPECT_NE(dynamic_cast<Marker*>(a1[2].get()), nullptr);
}

// Instantiates the same template with a container and then without one, and compares the journals.
TEST_F(TemplateTest, InjectionComesBeforeAwakeAndOnlyThroughAContainer) {
    auto container = std::make_shared<DI::Container>();
    container->Bind<DataTest::Service>().AsSingle();
    auto t = Parse(R"({ "name": "R", "components": [ { "type": "Recorder" } ],
                        "children": [ { "name": "C", "components": [ { "type": "Recorder" } ] } ] })");
    GameObject* injected = Instantiate(rt, *t, {.container = container.get()});
    // Start is not part of instantiation; the two Start lines at the end of the journal need this
    // step.
    rt.Step();
    // Injection runs over the whole tree first: C.Inject comes before R.Awake, so an Awake may
    // rely on children that already have their services.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"R.Inject", "C.Inject", "R.Awake", "R.OnEnable", "C.Awake",
                                                       "C.OnEnable", "R.Start", "C.Start"}));
    // The binding is AsSingle, so resolving again gives the instance that was injected.
    EXPECT_EQ(injected->GetComponent<DataTest::Recorder>()->service, container->Resolve<DataTest::Service>());

    // Drops the first run's lines so that the next comparison sees the second instance alone.
    journal.lines.clear();
    GameObject* plain = Instantiate(rt, *t);
    // No Inject lines appear without a container, and no Start lines because no step has run
    // since.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable"}));
    EXPECT_EQ(plain->GetComponent<DataTest::Recorder>()->service, nullptr);
}

// Throws from Inject, as a container does for a missing binding.
class Needy final : public Component {
public:
    // The name that the JSON uses in "type" and that the log line below repeats.
    static constexpr std::string_view TypeName = "Needy";
    // Visits nothing, so the component reads no fields from JSON.
    template <class F>
    void Fields(F&) {}
    // The test's container binds only Service, so asking for Note throws.
    void Inject(DI::Container& c) override { c.Resolve<DataTest::Note>(); }
};

TEST_F(TemplateTest, AFailingInjectIsLoggedAndTheRestIsInjected) {
    // Has to come before the template is used, or "Needy" would be an unknown component type.
    registry.Register<Needy>();
    DI::Container container;
    container.Bind<DataTest::Service>().AsSingle();
    // Needy stands before Recorder on purpose: if the exception ended the injection pass, the
    // Recorder would be left without its service.
    auto t = Parse(R"({ "name": "R", "components": [ { "type": "Needy" }, { "type": "Recorder" } ] })");
    GameObject* root = Instantiate(rt, *t, {.container = &container});
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<DataTest::Recorder>()->service, nullptr);
    // One failure gives one error line, and the exception does not leave Instantiate.
    ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(rt.GetLog().Contains("Test/case: injecting Needy on 'R' failed:"));
}

// Uses Test/Shell twice with different overrides. Left gets a new name, position and an extra
// Probe; the second gets only a new layer. Whatever an entry leaves out must come from the shell
// itself.
TEST_F(TemplateTest, NestedTemplatesAreInstancedWithOverridesAndReferencesIntoThem) {
    auto t = Parse(R"({ "name": "Stage", "children": [
        { "template": { "$asset": "Test/Shell" }, "name": "Left", "transform": { "position": [-1, 0] },
          "components": [ { "type": "Probe", "_marker": { "$ref": "Left/Core" } } ] },
        { "template": { "$asset": "Test/Shell" }, "layer": 5 },
        { "name": "Gun", "components": [ { "type": "Probe", "_marker": { "$ref": "Shell/Core" } } ] } ] })");
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(AllLines().empty()) << AllLines().front();
    Transform& stage = root->GetTransform();
    ASSERT_EQ(stage.ChildCount(), 3);
    GameObject& left = stage.GetChild(0)->GetGameObject();
    EXPECT_EQ(left.Name(), "Left");
    EXPECT_EQ(left.Tag(), "Shell");
    // Layer 3 is the shell's own value; the second instance overrides it with 5 and must not
    // affect this one.
    EXPECT_EQ(left.Layer(), 3);
    EXPECT_EQ(left.GetTransform().LocalPosition(), Vector3(-1, 0, 0));
    // Only the position was overridden, so the shell's scale survives: transform overrides work
    // member by member.
    EXPECT_EQ(left.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 1));
    // The shell's own reference starts at the shell; the stage's start at the stage.
    auto probes = left.GetComponents<Probe>();
    // The shell's own Probe comes first and the one added by the stage is appended to it, not
    // merged with it.
    ASSERT_EQ(probes.size(), 2u);
    Transform* leftCore = left.GetTransform().Find("Core");
    EXPECT_EQ(probes[0]->transform.Get(), leftCore);
    // The stage's path "Left/Core" uses the overridden name, so names are applied before
    // references are looked up.
    EXPECT_EQ(probes[1]->marker.Get(), leftCore->GetGameObject().GetComponent<Marker>());
    GameObject& second = stage.GetChild(1)->GetGameObject();
    EXPECT_EQ(second.Name(), "Shell");
    EXPECT_EQ(second.Layer(), 5);
    // The first instance was renamed to Left, so "Shell/Core" can only mean the second one.
    EXPECT_EQ(stage.GetChild(2)->GetGameObject().GetComponent<Probe>()->marker->label, "core");
}

// A template that refers to itself would otherwise be instanced without end. The expected result
// is a finite tree of two children and a single line.
TEST_F(TemplateTest, ATemplateThatContainsItselfIsCutOffWithOneLine) {
    GameObject* root = Instantiate(rt, "Test/Loop");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(AllLines(), std::vector<std::string>{"Test/Loop: /children/1/template: Test/Loop contains itself"});
    ASSERT_EQ(root->GetTransform().ChildCount(), 2);
    EXPECT_EQ(root->GetTransform().GetChild(1)->GetGameObject().Name(), "After");
}

// Three kinds of unusable input give a null result: text that is not JSON, JSON whose top is not
// an object, and an empty reference.
TEST_F(TemplateTest, JsonThatDoesNotParseGivesOneLineWithThePosition) {
    EXPECT_EQ(Instantiate(rt, "Test/Broken"), nullptr);
    ASSERT_EQ(AllLines().size(), 1u);
    // rfind with position 0 is a starts-with test. The column and the rest of the message are left
    // open, only the line number is fixed.
    EXPECT_EQ(AllLines()[0].rfind("Test/Broken: JSON parse error at line 2, column ", 0), 0u) << AllLines()[0];
    // A failed load must leave no half-built objects in the runtime.
    EXPECT_TRUE(rt.AllObjects().empty());

    // AllLines returns everything logged so far, so the parse error has to go before the next
    // exact comparison.
    rt.GetLog().ClearLines();
    EXPECT_EQ(Parse("[1, 2]"), nullptr);
    EXPECT_EQ(AllLines(), std::vector<std::string>{"Test/case: expected an object at the top, got [1, 2]"});
    EXPECT_EQ(Instantiate(rt, TemplateRef()), nullptr);
}

TEST_F(TemplateTest, HostileInputIsBoundedAndNeverCrashes) {
    std::string deep;
    // One hundred levels, well past the limit of 64 that the message names. The innermost object
    // is an empty one.
    for (int i = 0; i < 100; ++i) deep += R"({"name": "n", "children": [)";
    deep += "{}";
    for (int i = 0; i < 100; ++i) deep += "]}";
    auto t = Parse(deep);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(Instantiate(rt, *t), nullptr);
    // Contains is enough here: the test asks for the message but not for how many lines there are.
    EXPECT_TRUE(rt.GetLog().Contains("objects nested deeper than 64 levels"));

    rt.GetLog().ClearLines();
    // An array nested 100000 deep, used as the value of a string field. It must be refused as an
    // ordinary type error without exhausting the stack.
    std::string wide(100000, '[');
    wide += std::string(100000, ']');
    GameObject* root = Instantiate(rt, *Parse(WithProbe(R"("_label": )" + wide)));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(AllLines().size(), 1u);
    // The value alone is 200000 characters long, so a line below 200 shows that quoted values are
    // shortened.
    EXPECT_LT(AllLines()[0].size(), 200u);
}

}  // namespace
