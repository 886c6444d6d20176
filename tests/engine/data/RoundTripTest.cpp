/*
 * Checks that saving an object tree gives back the template it was made from. One test takes a
 * template through Instantiate and SaveTemplate twice and compares the JSON each time. The other
 * saves values with no regular written form, such as enumeration numbers without a name and
 * references to destroyed objects. Both go through Probe, whose fields cover the kinds the reader
 * takes.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/data/TemplateWriter.h"

using namespace Engine;

namespace {

using RoundTripTest = DataTest::Fixture;

TEST_F(RoundTripTest, SavingWritesBackWhatWasReadAndReadsBackTheSame) {
    // The comparison is between parsed values, so key order and spacing do not count. The _speed
    // of 0.1 is held as a float, which widened to double is about 0.1000000015; the writer must
    // produce the short form for the two to be equal.
    const nlohmann::json source = nlohmann::json::parse(R"({
        "name": "Root", "tag": "Stage", "layer": 2,
        "transform": { "position": [1, 2, 0], "rotation": [0, 0, 45], "scale": [2, 2, 1] },
        "children": [
          { "name": "Body", "active": false, "components": [ { "type": "Probe",
              "_flag": true, "_count": 3, "_small": 7, "_speed": 0.1, "_precise": 0.25, "_label": "x",
              "_shade": "Green", "_plain": 1, "_theme": "Cave", "_offset": [0.5, 1], "_point": [1, 2, 3], "_turn": [0, 0, 30],
              "_tint": "#336699", "_counts": [1, 2], "_flags": [false, true],
              "_route": [ { "at": [1, 2], "wait": 0.5, "anchor": { "$ref": "Aim" } } ],
              "_home": { "at": [0, 0], "wait": 0, "anchor": null },
              "_object": { "$ref": "Aim" }, "_transform": { "$ref": "" }, "_marker": { "$ref": "Aim" },
              "_spawn": { "$asset": "Test/Shell" }, "_note": { "$asset": "Notes/first" } } ] },
          { "name": "Aim", "components": [ { "type": "Marker", "label": "a" } ] } ] })");
    auto t = Template::FromJson(source, "Test/source", rt.GetLog());
    GameObject* root = Instantiate(rt, *t);
    ASSERT_NE(root, nullptr);
    // Reading must log nothing. Otherwise a skipped field could be mistaken below for an error in
    // the writer.
    ASSERT_TRUE(AllLines().empty()) << AllLines().front();

    nlohmann::json saved = SaveTemplate(*root, registry, &resources);
    EXPECT_EQ(saved, source) << saved.dump(2);

    // And what was written loads into the same thing again.
    GameObject* again = Instantiate(rt, *Template::FromJson(saved, "Test/saved", rt.GetLog()));
    // Compared with the source again, so the second pass shows that nothing was lost in the first
    // save.
    EXPECT_EQ(SaveTemplate(*again, registry, &resources), source);
}

TEST_F(RoundTripTest, OddValuesAreWrittenInAFormThatReadsBack) {
    auto t = Parse(R"({ "name": "R", "components": [ { "type": "Probe",
        "_tint": [0.3, 0.2, 0.1, 0.5], "_shade": 7, "_theme": 9, "_object": { "$ref": "Gone" } } ],
        "children": [ { "name": "Gone" } ] })");
    GameObject* root = Instantiate(rt, *t);
    auto& probe = *root->GetComponent<DataTest::Probe>();
    rt.Destroy(root->GetTransform().Find("Gone")->GetGameObject());
    // Destroy takes effect at the end of the frame, so this step is needed before the reference
    // reads as null.
    rt.Step();
    nlohmann::json saved = SaveTemplate(*root, registry, &resources)["components"][0];
    // A hex colour holds whole bytes: 0.2 * 255 = 51 would fit, but 0.3 * 255 = 76.5 would be
    // rounded and read back as another colour.
    EXPECT_EQ(saved["_tint"], nlohmann::json::parse("[0.3, 0.2, 0.1, 0.5]"));  // not bytes: no hex
    // Shade has names for 0 to 2, so 7 is kept as a number in both directions instead of being
    // dropped or replaced.
    EXPECT_EQ(saved["_shade"], 7);                                             // no name: the number
    EXPECT_EQ(saved["_theme"], 9);
    EXPECT_TRUE(saved["_object"].is_null());                                   // destroyed: null
    EXPECT_TRUE(saved["_note"].is_null());
    EXPECT_EQ(probe.tint.a, 0.5f);
}

}  // namespace
