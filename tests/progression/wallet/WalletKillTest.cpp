// Coins paid are on disk when AddCoin returns: a process killed right after it keeps them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "progression/wallet/WalletDomain.h"
#include "tests/progression/ProgressionTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using Core::Domain::WalletDomain;

// Child side: pays one coin after another and reports each balance once AddCoin has returned.
[[noreturn]] void PayUntilKilled(const std::filesystem::path& file, int reportFd) {
    Engine::Log log;
    log.SetEcho(false);
    auto prefs = std::make_shared<Engine::FilePlayerPrefs>(file, log);
    WalletDomain wallet(prefs, ProgressionTesting::Borrow(log));
    for (;;) {
        wallet.AddCoin(1);
        const int coin = wallet.Coin();
        if (::write(reportFd, &coin, sizeof coin) != static_cast<ssize_t>(sizeof coin)) ::_exit(4);
    }
}

TEST(WalletKillTest, CoinsReportedPaidSurviveSigkill) {
    TestSupport::TempDir dir("vc-wallet-kill");
    const auto file = dir / "prefs.json";
    int previous = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            PayUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        // Let a few payments through, then kill the child right after one it reported.
        int reported = 0, coin = 0;
        for (int i = 0; i < 3 + round; ++i) {
            ASSERT_EQ(::read(fds[0], &coin, sizeof coin), static_cast<ssize_t>(sizeof coin));
            reported = coin;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the paying child stopped by itself";
        while (::read(fds[0], &coin, sizeof coin) == static_cast<ssize_t>(sizeof coin)) reported = coin;
        ::close(fds[0]);

        Engine::Log log;
        log.SetEcho(false);
        log.SetCapture(true);
        auto prefs = std::make_shared<Engine::FilePlayerPrefs>(file, log);
        const int loaded = WalletDomain(prefs, ProgressionTesting::Borrow(log)).Coin();
        EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
        // Every reported payment is there; at most the one in flight at the kill is there besides.
        EXPECT_GE(loaded, reported);
        EXPECT_LE(loaded, reported + 1);
        EXPECT_GT(loaded, previous);
        previous = loaded;
    }
}

}  // namespace
