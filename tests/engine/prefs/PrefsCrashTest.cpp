// A process killed in the middle of saving must leave one whole save behind, never a mix of two and
// never less than the last save that finished.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

// Long enough that a save spans several pages, and tied to the generation it belongs to.
std::string LongText(int generation) {
    std::string text;
    const std::string piece = std::to_string(generation) + ";";
    while (text.size() < 20000) text += piece;
    return text;
}

// Child side: saves generation after generation, reporting each finished Save on the pipe.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int reportFd) {
    Engine::Log log;
    log.SetEcho(false);
    log.SetCapture(true);
    Engine::FilePlayerPrefs prefs(file, log);
    if (!log.Lines().empty()) ::_exit(3);
    for (int n = prefs.GetInt("a") + 1;; ++n) {
        // Keys written in an order that a half-written file would split.
        prefs.SetInt("a", n);
        prefs.SetString("long", LongText(n));
        prefs.SetInt("b", n);
        prefs.SetFloat("f", static_cast<float>(n));
        prefs.SetInt("c", n);
        if (!prefs.Save()) ::_exit(2);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
    }
}

// The last generation the child reported as saved, or 0.
int LastReported(int readFd) {
    int last = 0, n = 0;
    while (::read(readFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

TEST(PrefsCrashTest, KilledWhileSavingLeavesOneWholeSave) {
    PrefsTesting::TempFolder folder;
    const auto file = folder.Path() / "prefs.json";
    Engine::Random random(20240607);
    int loaded = 0;  // generation found after the previous round

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        // Most rounds let one save finish first, so the kill lands among saves and not mostly in
        // the child's start; the others may kill it before any save.
        int firstReport = 0;
        if (round % 3 != 0) {
            ASSERT_EQ(::read(fds[0], &firstReport, sizeof firstReport), static_cast<ssize_t>(sizeof firstReport));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20001)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        const int reported = std::max(firstReport, LastReported(fds[0]));
        ::close(fds[0]);

        Engine::Log log;
        log.SetEcho(false);
        log.SetCapture(true);
        const Engine::FilePlayerPrefs prefs(file, log);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;

        const int a = prefs.GetInt("a", 0);
        EXPECT_EQ(prefs.GetInt("b", 0), a);
        EXPECT_EQ(prefs.GetInt("c", 0), a);
        EXPECT_EQ(prefs.GetFloat("f", 0.0f), static_cast<float>(a));
        EXPECT_EQ(prefs.GetString("long"), a == 0 ? std::string() : LongText(a));
        // At least what finished; at most the one save that may have landed just before the kill.
        EXPECT_GE(a, std::max(reported, loaded));
        EXPECT_LE(a, std::max(reported, loaded) + 1);
        loaded = a;
    }
    EXPECT_GT(loaded, 0) << "no save ever finished, so nothing was tested";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
}

}  // namespace
