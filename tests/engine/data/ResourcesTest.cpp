/*
 * Checks how resources are found, cached and refused. A table covers the path rules on their own,
 * and the fixture tests then go through Resources with the files in the asset folder. The fixture
 * swaps in a Note loader that counts its calls and returns the path as text, so a test can see
 * whether a request reached the loader or was answered from the cache. Log lines are compared as
 * well, since a failed request is reported there and answered with null.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/data/ResourcePath.h"

using namespace Engine;
using DataTest::Note;

namespace {

struct PathCase {
    const char* path;
    // The wording is compared exactly, so a case also fixes which rule a path breaks and not just
    // that it is refused.
    const char* problem;  // empty: accepted
};

class ResourcePathCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathCases, AcceptsOnlyPlainRelativePaths) {
    EXPECT_EQ(ResourcePathProblem(GetParam().path), GetParam().problem) << GetParam().path;
}

// Rules apply to whole segments: "Stages/" ends in an empty one, while the dot in "Skins/Big
// Rabbit-2_b.v2" is part of a name. A drive prefix is caught by its colon, and accented letters by
// their UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(Table, ResourcePathCases,
                         ::testing::Values(PathCase{"Stages/stage12", ""}, PathCase{"AudioSource/SE/success", ""},
                                           PathCase{"Skins/Big Rabbit-2_b.v2", ""}, PathCase{"a", ""},
                                           PathCase{"", "empty path"}, PathCase{"../secret", "'..' segment"},
                                           PathCase{"Stages/../../etc/passwd", "'..' segment"},
                                           PathCase{"Stages/./x", "'.' segment"}, PathCase{"/etc/passwd", "absolute path"},
                                           PathCase{"Stages\\stage1", "backslash"},
                                           PathCase{"Stages//stage1", "empty segment"},
                                           PathCase{"Stages/", "empty segment"},
                                           PathCase{"Stages/st*ge", "character not allowed"},
                                           PathCase{"Stages/st\nage", "character not allowed"},
                                           PathCase{"C:stage", "character not allowed"},
                                           PathCase{"Stages/\xc3\xa9t\xc3\xa9", "character not allowed"}));

struct ResourcesTest : DataTest::Fixture {
    int noteLoads = 0;
    ResourcesTest() {
        // Takes the place of the loader the base fixture registered for the same type and
        // extension.
        resources.RegisterLoader<Note>({".txt"}, [this](const ResourceRequest& r) {
            ++noteLoads;
            return std::make_shared<Note>(Note{std::string(r.path)});
        });
    }
};

TEST_F(ResourcesTest, CachesByPathAndAnswersTheSameObject) {
    auto first = resources.Load<Note>("Notes/first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "Notes/first");
    // The same pointer comes back and the count stays at 1, so the second request did not run the
    // loader.
    EXPECT_EQ(resources.Load<Note>("Notes/first"), first);
    EXPECT_EQ(noteLoads, 1);
    EXPECT_EQ(resources.PathOf(first.get()), "Notes/first");
    // Unload drops the cache entry but not the object, which first still holds. Its address
    // therefore cannot be reused, and the comparison below really shows a new load.
    resources.Unload("Notes/first");
    EXPECT_NE(resources.Load<Note>("Notes/first"), first);
    EXPECT_EQ(noteLoads, 2);
    EXPECT_TRUE(AllLines().empty());
}

TEST_F(ResourcesTest, MissingResourceLogsOneLineAndAnswersNull) {
    EXPECT_EQ(resources.Load<Note>("Notes/absent"), nullptr);
    // A file of another kind's extension is not this kind's resource.
    EXPECT_EQ(resources.Load<Note>("Notes/third"), nullptr);
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"resource not found: Notes/absent", "resource not found: Notes/third"}));
}

TEST_F(ResourcesTest, RefusedPathNeverReachesTheFileSystem) {
    // The asset root is Notes/, and "../Scenes/Root.json" does exist beside it.
    Resources inner(DataTest::AssetRoot() / "Notes", rt.GetLog());
    // Loaders belong to one Resources instance, so this second one needs its own registration.
    RegisterTemplateLoader(inner);
    // Shows that the file loads from the outer root, so the null answers below come from the
    // refusal and not from a missing file.
    ASSERT_NE(resources.Load<Template>("Scenes/Root"), nullptr);
    EXPECT_EQ(inner.Load<Template>("../Scenes/Root"), nullptr);
    EXPECT_FALSE(inner.Exists("../Scenes/Root"));
    const std::string absolute = (DataTest::AssetRoot() / "Scenes/Root").string();
    EXPECT_EQ(inner.Load<Template>(absolute), nullptr);
    auto errors = Lines(LogLevel::Error);
    // Three requests were refused but only the two loads logged an error; Exists answers false
    // without a message.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "resource path refused: \"../Scenes/Root\": '..' segment");
    EXPECT_NE(errors[1].find("absolute path"), std::string::npos);
}

TEST_F(ResourcesTest, FailingLoaderIsReportedAndNotCached) {
    int calls = 0;
    resources.RegisterLoader<Note>({".txt"}, [&calls](const ResourceRequest&) -> std::shared_ptr<Note> {
        // Fails on the first call only, so the second request can tell whether the failure was
        // remembered.
        if (++calls == 1) throw std::runtime_error("disk on fire");
        return std::make_shared<Note>();
    });
    EXPECT_EQ(resources.Load<Note>("Notes/first"), nullptr);
    EXPECT_TRUE(rt.GetLog().Contains("resource failed to load: Notes/first: disk on fire"));
    // A cached null would be returned here. The loader runs again instead, so a passing fault does
    // not block the resource for good.
    EXPECT_NE(resources.Load<Note>("Notes/first"), nullptr);
}

TEST_F(ResourcesTest, LoadAllListsOneFolderOfOneKindByName) {
    // The result is in order of name, which keeps it independent of the order in which the file
    // system lists the folder.
    auto notes = resources.LoadAll<Note>("Notes");
    ASSERT_EQ(notes.size(), 2u);  // third.json is a template; "we(ird)" could never be asked for by path
    EXPECT_EQ(notes[0]->text, "Notes/first");
    EXPECT_EQ(notes[1]->text, "Notes/second");
    EXPECT_EQ(resources.ListPaths<Template>("Notes"), (std::vector<std::string>{"Notes/third"}));
    // An absent folder gives an empty list, not an error value, and is logged like a missing
    // resource.
    EXPECT_TRUE(resources.LoadAll<Note>("Nothing").empty());
    EXPECT_TRUE(rt.GetLog().Contains("resource not found: Nothing"));
}

TEST_F(ResourcesTest, ExistsLooksAtEveryRegisteredKind) {
    EXPECT_TRUE(resources.Exists("Notes/first"));
    // Without a type, Exists tries the extensions of the registered kinds and so finds the .json
    // file. With a type it looks only for that kind.
    EXPECT_TRUE(resources.Exists("Notes/third"));
    EXPECT_TRUE(resources.Exists<Template>("Notes/third"));
    EXPECT_FALSE(resources.Exists<Note>("Notes/third"));
    EXPECT_FALSE(resources.Exists("Notes"));  // a folder is not a resource
    // Resource paths leave the extension out, so a full file name does not match.
    EXPECT_FALSE(resources.Exists("Notes/first.txt"));
}

}  // namespace
