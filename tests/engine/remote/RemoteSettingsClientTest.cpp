// The remote-settings stand-in: typed values from a settings file, defaults for everything else.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "engine/remote/RemoteSettingsClient.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using Engine::RemoteSettingsClient;

struct RemoteSettingsClientTest : ::testing::Test {
    PrefsTesting::TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder.Path() / "remote-settings.json";
    Engine::Log log;

    RemoteSettingsClientTest() {
        log.SetEcho(false);
        log.SetCapture(true);
    }
    // Replaces whatever an earlier call wrote, since WriteFile truncates. That lets one test load
    // several texts in turn through the same path.
    RemoteSettingsClient FromFile(const std::string& text) {
        PrefsTesting::WriteFile(file, text);
        return RemoteSettingsClient(file, log);
    }
};

TEST_F(RemoteSettingsClientTest, ValuesComeFromTheFileByKeyAndType) {
    auto client = FromFile(R"({"GameOrder": "orderB", "InterstitialInterval": 4, "IsReview": true,
                               "AndroidCpeStageNumbers": "10, 20"})");
    EXPECT_EQ(client.GetString("GameOrder"), "orderB");
    EXPECT_EQ(client.GetInt("InterstitialInterval"), 4);
    EXPECT_TRUE(client.GetBool("IsReview"));
    EXPECT_EQ(client.GetString("AndroidCpeStageNumbers"), "10, 20");
    // This key isn't in the file, so the caller's fallback comes back, and the empty log below
    // shows that a missing key is no error.
    EXPECT_EQ(client.GetString("TestName", "fallback"), "fallback");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteSettingsClientTest, AValueOfAnotherTypeOrRangeAnswersTheDefault) {
    // Reads are strict: the number 5 doesn't become "5", "5" doesn't become 5, 1 isn't true and
    // 2.5 isn't cut to 2. "big" and "small" lie one step outside the int range and must give the
    // default instead of wrapping, while "max" and "min" are the last values that fit.
    auto client = FromFile(R"({"s": 5, "i": "5", "b": 1, "f": 2.5, "big": 2147483648, "small": -2147483649,
                               "max": 2147483647, "min": -2147483648, "n": null})");
    EXPECT_EQ(client.GetString("s", "d"), "d");
    EXPECT_EQ(client.GetInt("i", -1), -1);
    EXPECT_FALSE(client.GetBool("b", false));
    EXPECT_EQ(client.GetInt("f", -1), -1);
    EXPECT_EQ(client.GetInt("big", -1), -1);
    EXPECT_EQ(client.GetInt("small", -1), -1);
    EXPECT_EQ(client.GetInt("max", -1), INT_MAX);
    EXPECT_EQ(client.GetInt("min", -1), INT_MIN);
    EXPECT_EQ(client.GetString("n", "d"), "d");
    // A null still counts as present, although reading it gives the default.
    EXPECT_TRUE(client.HasKey("n"));
}

TEST_F(RemoteSettingsClientTest, AMissingFileMeansNoValuesAndNoComplaint) {
    RemoteSettingsClient client(folder.Path() / "absent.json", log);
    // With no default passed, the answers are an empty string and 0.
    EXPECT_EQ(client.GetString("GameOrder"), "");
    EXPECT_EQ(client.GetInt("InterstitialInterval"), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RemoteSettingsClientTest, ABrokenFileIsLoggedOnceAndMeansNoValues) {
    // In order: an empty file, an object that is never closed, two valid JSON texts whose root is
    // no object, and an object followed by stray text. All five must leave the client without
    // values.
    for (const char* broken : {"", "{\"GameOrder\": \"x\"", "[1, 2]", "\"text\"", "{\"a\":1}{"}) {
        SCOPED_TRACE(broken);
        // Cleared for each text, so the count of 1 below belongs to this load alone. The two loads
        // don't add up.
        log.ClearLines();
        auto client = FromFile(broken);
        EXPECT_EQ(client.GetString("GameOrder", "d"), "d");
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("remote-settings.json"));
    }
}

TEST_F(RemoteSettingsClientTest, RecordingKeepsEveryReadWithItsAnswer) {
    // Built straight from a JSON object, so no file takes part.
    RemoteSettingsClient client(nlohmann::json{{"GameOrder", "orderB"}}, log);
    client.GetString("GameOrder");  // before recording: not kept
    client.SetRecording(true);
    client.GetString("GameOrder", "x");
    client.GetInt("InterstitialInterval", 7);
    client.GetBool("IsReview");
    // Three and not four, because the read made before SetRecording isn't added later. Answers are
    // kept as text whatever their kind: 7 becomes "7" and false becomes "false". fromSettings
    // tells a stored answer from a default, so "orderB" has it set although "x" was passed.
    ASSERT_EQ(client.Reads().size(), 3u);
    EXPECT_EQ(client.Reads()[0].key, "GameOrder");
    EXPECT_EQ(client.Reads()[0].value, "orderB");
    EXPECT_TRUE(client.Reads()[0].fromSettings);
    EXPECT_EQ(client.Reads()[1].kind, RemoteSettingsClient::ValueKind::Int);
    EXPECT_EQ(client.Reads()[1].value, "7");
    EXPECT_FALSE(client.Reads()[1].fromSettings);
    EXPECT_EQ(client.Reads()[2].value, "false");
}

}  // namespace
