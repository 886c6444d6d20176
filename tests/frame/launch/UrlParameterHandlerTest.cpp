// The launch link's query: which texts store a choice, which change nothing, and what is logged.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/LaunchLink.h"
#include "engine/prefs/MemoryPlayerPrefs.h"
#include "frame/launch/PrivacyTrackingConsentPrefs.h"
#include "frame/launch/UrlParameterHandler.h"

namespace {

using QZ::PTT::PrivacyTrackingConsentPrefs;
using QZ::PTT::UrlParameterHandler;

struct QueryCase {
    const char* query;
    // The opposite of the parameter: optout=1 gives false.
    std::optional<bool> approved;  // nothing: the stored flags are left alone
};

TEST(LaunchQuery, OnlyAWholeOptoutPairDecidesTheConsent) {
    // Only the exact value "1" refuses; any other value, even an empty one, approves. A piece
    // counts only with the exact lower-case name and a single "=", and the last piece that counts
    // wins. So "optout=1&optout=0" approves, while "optout=%31" approves because its value stays
    // the three characters "%31".
    const QueryCase cases[] = {
        {"a=1&optout=1", false},
        {"optout=0", true},
        {"optout=yes", true},
        {"optout=", true},
        {"optout", std::nullopt},
        {"a=1&b=2", std::nullopt},
        {"optout=1&optout=0", true},
        {"optout=0&optout=1", false},
        {"optout=1=2", std::nullopt},
        {"optout=1&optout=1=2", false},  // the broken piece does not count, the earlier one stays
        {"OPTOUT=1", std::nullopt},
        {"optout=%31", true},  // no decoding
        {"&&optout=1&", false},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const QueryCase& c : cases) {
        // New preferences and a new log for each case, so a flag or line left by an earlier query
        // cannot pass for this one's result.
        Engine::MemoryPlayerPrefs prefs;
        Engine::Log log;
        log.SetCapture(true);
        log.SetEcho(false);
        UrlParameterHandler::ApplyQuery(c.query, prefs, log);
        SCOPED_TRACE(c.query);
        if (c.approved) {
            EXPECT_TRUE(PrivacyTrackingConsentPrefs::ConsentDialogShown(prefs));
            EXPECT_EQ(PrivacyTrackingConsentPrefs::TrackingApproved(prefs), *c.approved);
            // The default of -1 tells a missing key from a stored 0.
            EXPECT_EQ(prefs.GetInt(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey, -1), *c.approved ? 1 : 0);
            EXPECT_TRUE(log.Contains(*c.approved ? "#QZL: Optin" : "#QZL: Optout"));
            EXPECT_GE(prefs.SaveCount(), 2) << "each flag is saved when written";
        } else {
            // The keys themselves must be absent; a stored default would count as a change.
            EXPECT_FALSE(prefs.HasKey(PrivacyTrackingConsentPrefs::TrackingApprovedPlayerPrefsKey));
            EXPECT_FALSE(prefs.HasKey(PrivacyTrackingConsentPrefs::ConsentDialogShownPlayerPrefsKey));
        }
        // True for the empty query too, as nothing is found in it. The check below works both
        // ways: a query with text must log something and a blank one nothing.
        const bool blank = std::string(c.query).find_first_not_of(' ') == std::string::npos;
        EXPECT_EQ(log.Lines().empty(), blank) << "a link is logged; no link logs nothing";
    }
}

TEST(LaunchQuery, ControlCharactersAreLoggedEscaped) {
    Engine::MemoryPlayerPrefs prefs;
    Engine::Log log;
    log.SetCapture(true);
    log.SetEcho(false);
    // Split at "&", the first piece is an "a" parameter holding a line break, a look-alike log
    // line and an escape character. Only the second piece, optout=0, decides the consent.
    UrlParameterHandler::ApplyQuery("a=1\n#QZL: Optout\x1b[2J&optout=0", prefs, log);
    ASSERT_FALSE(log.Lines().empty());
    const std::string& line = log.Lines().front().text;
    EXPECT_NE(line.find("#QZL: URLスキーム起動 : "), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    for (const Engine::LogLine& l : log.Lines())
        EXPECT_FALSE(l.text.starts_with("#QZL: Optout")) << "a forged log line in the query stays inside the escaped text";
    // A raw line break in the query must not add a third entry.
    EXPECT_EQ(log.Lines().size(), 2u);  // the link and "#QZL: Optin"
    EXPECT_TRUE(PrivacyTrackingConsentPrefs::TrackingApproved(prefs));
}

// Neither the "?" nor a fragment from "#" on belongs to the query. A link without "?" gives an
// empty one, which ApplyQuery treats as no link at all.
TEST(LaunchQuery, TheLinkGivesItsQueryOnly) {
    EXPECT_EQ(Engine::LaunchLink("vellumcrest://open?a=1&optout=1").Query(), "a=1&optout=1");
    EXPECT_EQ(Engine::LaunchLink("vellumcrest://open?optout=1#top").Query(), "optout=1");
    EXPECT_EQ(Engine::LaunchLink("vellumcrest://open").Query(), "");
    EXPECT_EQ(Engine::LaunchLink("").Query(), "");
}

}  // namespace
