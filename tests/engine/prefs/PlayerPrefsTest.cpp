// Typed store behaviour, the same for every backend; the file backend is also read back from disk.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using Engine::PlayerPrefs;
using Engine::PrefsValue;

// Defaults no case stores, so a default answer can't pass for a stored value.
constexpr int DefaultInt = -77;
// Exact in binary, which matters because ExpectState compares floats bit for bit.
constexpr float DefaultFloat = -7.5f;
constexpr const char* DefaultString = "<default>";

// The alternative held in value decides which getter must give the stored value; the getters of
// the other two types must then give their defaults. The same struct covers presence and absence,
// so one list can check both.
struct KeyState {
    std::string key;
    std::optional<PrefsValue> value;  // nullopt: the key must be absent
};

// act runs once on a newly opened store, and expect is then checked up to three times: at once,
// after Save and, for a persistent backend, on a second instance.
struct PrefsCase {
    const char* name;
    std::function<void(PlayerPrefs&)> act;
    std::vector<KeyState> expect;
};

// GoogleTest finds this by argument lookup and prints the case's name when a test fails; without
// it the struct would be dumped as raw bytes.
void PrintTo(const PrefsCase& c, std::ostream* os) { *os << c.name; }

// Asks for the key through HasKey and all three typed getters, whatever type is expected, so a
// silent conversion shows up. For {"coins", 42} the answers must be true, 42, -7.5 and
// "<default>".
void ExpectState(const PlayerPrefs& prefs, const KeyState& s, const char* when) {
    SCOPED_TRACE(std::string(when) + ", key \"" + s.key + "\"");
    // The ternary keeps an empty optional from being dereferenced. get_if gives null for another
    // alternative, so at most one of these three pointers is set.
    const auto* i = s.value ? std::get_if<std::int32_t>(&*s.value) : nullptr;
    const auto* f = s.value ? std::get_if<float>(&*s.value) : nullptr;
    const auto* str = s.value ? std::get_if<std::string>(&*s.value) : nullptr;
    EXPECT_EQ(prefs.HasKey(s.key), s.value.has_value());
    EXPECT_EQ(prefs.GetInt(s.key, DefaultInt), i ? *i : DefaultInt);
    // Bits are compared so that a float must survive the trip through the file unchanged: 0.8f
    // that came back as a neighbouring value would fail, and so would a zero that changed its
    // sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(prefs.GetFloat(s.key, DefaultFloat)),
              std::bit_cast<std::uint32_t>(f ? *f : DefaultFloat));
    EXPECT_EQ(prefs.GetString(s.key, DefaultString), str ? *str : std::string(DefaultString));
}

// The C++ type of each expected value picks the variant alternative: 5 expects an int and 5.0f a
// float, though the numbers are equal.
const std::vector<PrefsCase> Cases = {
    {"AbsentKeyAnswersEveryDefault", [](PlayerPrefs&) {}, {{"missing", std::nullopt}}},
    {"IntStaysAnIntOnly", [](PlayerPrefs& p) { p.SetInt("coins", 42); }, {{"coins", 42}}},
    {"IntExtremes",
     [](PlayerPrefs& p) {
         p.SetInt("min", INT_MIN);
         p.SetInt("max", INT_MAX);
         // A stored zero must be told apart from a missing key: GetInt has to answer 0 here, not
         // -77.
         p.SetInt("zero", 0);
     },
     {{"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}}},
    {"FloatStaysAFloatOnly", [](PlayerPrefs& p) { p.SetFloat("volume", 0.8f); }, {{"volume", 0.8f}}},
    {"StringStaysAStringOnly", [](PlayerPrefs& p) { p.SetString("name", "Ann"); }, {{"name", std::string("Ann")}}},
    {"EmptyStringIsStillAValue", [](PlayerPrefs& p) { p.SetString("name", ""); }, {{"name", std::string()}}},
    {"SameTypeOverwrites",
     [](PlayerPrefs& p) {
         p.SetInt("stage", 1);
         p.SetInt("stage", 2);
     },
     {{"stage", 2}}},
    {"StringReplacesInt",
     [](PlayerPrefs& p) {
         p.SetInt("k", 5);
         // A key holds one value of one type. After this GetInt("k") must answer -77, so the 5 may
         // not linger beside the text.
         p.SetString("k", "five");
     },
     {{"k", std::string("five")}}},
    {"FloatReplacesString",
     [](PlayerPrefs& p) {
         p.SetString("k", "five");
         p.SetFloat("k", 5.0f);
     },
     {{"k", 5.0f}}},
    {"IntReplacesFloat",
     [](PlayerPrefs& p) {
         p.SetFloat("k", 5.5f);
         // GetFloat("k") must now answer -7.5: neither the old 5.5 nor the new 5 converted to 5.0.
         p.SetInt("k", 5);
     },
     {{"k", 5}}},
    {"DeleteKeyRemovesOnlyThatKey",
     [](PlayerPrefs& p) {
         p.SetInt("a", 1);
         p.SetString("b", "two");
         p.DeleteKey("a");
     },
     {{"a", std::nullopt}, {"b", std::string("two")}}},
    {"DeletingAMissingKeyChangesNothing",
     [](PlayerPrefs& p) {
         p.SetInt("a", 1);
         p.DeleteKey("nope");
     },
     {{"a", 1}, {"nope", std::nullopt}}},
    {"DeleteAllThenSetAgain",
     [](PlayerPrefs& p) {
         p.SetInt("a", 1);
         p.SetFloat("b", 2.0f);
         p.SetString("c", "3");
         p.DeleteAll();
         // Setting after DeleteAll shows that the store stays usable, and that saving then writes
         // "d" without bringing back the three deleted keys.
         p.SetInt("d", 4);
     },
     {{"a", std::nullopt}, {"b", std::nullopt}, {"c", std::nullopt}, {"d", 4}}},
    {"KeysMatchExactly",
     [](PlayerPrefs& p) {
         p.SetInt("Key", 1);
         // The empty string is a key like the others. The expectations also ask for "key" and "Key
         // ", so folding case or trimming spaces would be caught.
         p.SetInt("", 2);
     },
     {{"Key", 1}, {"key", std::nullopt}, {"Key ", std::nullopt}, {"", 2}}},
    {"KeyTextIsArbitrary",
     [](PlayerPrefs& p) {
         p.SetString("quote\"back\\slash\nnew line", "v1");
         // The length is needed because a plain literal would end at the zero byte: 3 + 1 + 6 = 10
         // characters. Expecting "nul" to be absent proves that the store doesn't cut the key
         // there either.
         p.SetString(std::string("nul\0inside", 10), "v2");
         p.SetInt("Vellumcrest\xe3\x82\xb9\xe3\x83\x86\xe3\x83\xbc\xe3\x82\xb8", 3);
     },
     {{"quote\"back\\slash\nnew line", std::string("v1")},
      {std::string("nul\0inside", 10), std::string("v2")},
      {"nul", std::nullopt},
      {"Vellumcrest\xe3\x82\xb9\xe3\x83\x86\xe3\x83\xbc\xe3\x82\xb8", 3}}},
};

struct Backend {
    const char* name;
    // A backend that keeps data across instances reopens from the same file; others answer null.
    std::function<std::unique_ptr<PlayerPrefs>(const std::filesystem::path&, Engine::Log&)> open;
    // True makes the test open a second instance on the same path and repeat the checks there.
    bool persistent;
};

const std::vector<Backend> Backends = {
    {"Memory", [](const std::filesystem::path&, Engine::Log&) { return std::make_unique<Engine::MemoryPlayerPrefs>(); },
     false},
    {"File",
     [](const std::filesystem::path& file, Engine::Log& log) {
         return std::make_unique<Engine::FilePlayerPrefs>(file, log);
     },
     true},
};

void PrintTo(const Backend& b, std::ostream* os) { *os << b.name; }

// GoogleTest builds a new fixture for each backend and case pair, so no file or log line carries
// over from one pair to the next. Stores are locals of the test body and are gone before the
// folder is removed.
class TypedPrefsTest : public testing::TestWithParam<std::tuple<Backend, PrefsCase>> {
protected:
    void SetUp() override {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    PrefsTesting::TempFolder folder;
    Engine::Log log;
};

TEST_P(TypedPrefsTest, ReadsAnswerTheStoredTypeOrTheDefault) {
    const auto& [backend, c] = GetParam();
    const auto file = folder.Path() / "prefs.json";
    auto prefs = backend.open(file, log);
    c.act(*prefs);
    for (const auto& s : c.expect) ExpectState(*prefs, s, "before Save");

    // Fatal on failure, since the checks after a failed save would only repeat the same fault.
    ASSERT_TRUE(prefs->Save());
    for (const auto& s : c.expect) ExpectState(*prefs, s, "after Save");

    if (backend.persistent) {
        // The first instance is destroyed before the second opens the file, so the reopened values
        // can come from nowhere but the disk.
        prefs.reset();
        const auto reopened = backend.open(file, log);
        for (const auto& s : c.expect) ExpectState(*reopened, s, "reopened");
    }
    // Covers the whole run, the reopening included: ordinary use, odd keys and a missing file at
    // first start must log nothing.
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, TypedPrefsTest, testing::Combine(testing::ValuesIn(Backends), testing::ValuesIn(Cases)),
                         [](const auto& info) {
                             // Joins the two names into one that is unique per pair, such as
                             // File_IntExtremes. GoogleTest accepts only letters, digits and
                             // underscores here.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(MemoryPlayerPrefsTest, SaveCountsEverySaveAndClearsUnsavedChanges) {
    Engine::MemoryPlayerPrefs prefs;
    EXPECT_EQ(prefs.SaveCount(), 0);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    EXPECT_TRUE(prefs.Save());
    // Nothing changed since the previous Save, yet this one must succeed and count too, which
    // makes the total 2.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 2);
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(prefs.GetInt("a"), 1);
}

}  // namespace
