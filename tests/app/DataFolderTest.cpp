// A data folder the game cannot keep progress in stops the game at start, saying why, instead of
// letting the player play on progress that lives only in memory.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/prefs/DataDirectory.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// What a finished run left behind. An exit code of -1 means that the process did not exit by
// itself, for example because a signal ended it.
struct Outcome {
    int exitCode = -1;
    std::string stderrText;
};

// Runs the game headless for one frame with `dataDir`, as an ordinary user when `unprivileged`
// (root may write anywhere, so a read-only folder only shows for other users).
Outcome RunGame(const fs::path& dataDir, const fs::path& scratch, bool unprivileged) {
    const fs::path errors = scratch / "stderr.txt";
    const std::string binary = std::string(VC_BINARY_DIR) + "/vellumcrest";
    const std::string dir = dataDir.string();
    // The path strings are built before the fork, so the child only has to redirect its stderr,
    // change its user and start the program.
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // Codes 120 to 122 mark a child that never became the game. They differ from the 0 and 3
        // the tests expect, so a failed setup cannot pass for an answer of the game.
        if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(120);
        // The group has to go first: once the user is no longer root, setgid would be refused. A
        // test that is not run by root skips both calls, as it is an ordinary user already.
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(121);
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--frames", "1", "--data-dir", dir.c_str(), nullptr);
        ::_exit(122);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Read only after waitpid has returned, when the child has written all it had to say.
    std::ifstream in(errors);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// One kind of unusable folder. The name also becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct BadFolder {
    const char* name;
    // Called inside the test, once the scratch folder exists, and may create files there.
    std::function<fs::path(const fs::path& scratch)> make;  // answers the --data-dir
    bool unprivileged;
    const char* why;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of the bytes of
// the struct.
void PrintTo(const BadFolder& c, std::ostream* os) { *os << c.name; }

class DataFolderTest : public testing::TestWithParam<BadFolder> {};

TEST_P(DataFolderTest, TheGameRefusesToStartAndSaysWhy) {
    TestSupport::TempDir scratch("vc-datafolder");
    // A child that has given up root must still be able to enter this folder and create stderr.txt
    // in it; otherwise it would exit with 120.
    fs::permissions(scratch.Path(), fs::perms::all);
    const fs::path dataDir = GetParam().make(scratch.Path());
    // Asks the check directly, in this process. For the read-only folder that is skipped under
    // root, who could write there anyway; the child run below covers that case.
    if (!GetParam().unprivileged || ::geteuid() != 0) {
        EXPECT_NE(Engine::DataDirectoryProblem(dataDir).find(GetParam().why), std::string::npos)
            << Engine::DataDirectoryProblem(dataDir);
    }
    const Outcome run = RunGame(dataDir, scratch.Path(), GetParam().unprivileged);
    EXPECT_EQ(run.exitCode, 3) << run.stderrText;
    EXPECT_NE(run.stderrText.find("Your progress cannot be saved: the data folder '" + dataDir.string()),
              std::string::npos)
        << run.stderrText;
    EXPECT_NE(run.stderrText.find(GetParam().why), std::string::npos) << run.stderrText;
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderTest,
    testing::Values(
        BadFolder{"RegularFile",
                  [](const fs::path& s) {
                      std::ofstream(s / "file") << "not a folder";
                      return s / "file";
                  },
                  false, "is not a folder"},
        BadFolder{"UnderARegularFile",
                  [](const fs::path& s) {
                      std::ofstream(s / "file") << "not a folder";
                      // Cannot be created, because its parent is a regular file; the reason given
                      // is the same as for the file itself.
                      return s / "file" / "deeper";
                  },
                  false, "is not a folder"},
        BadFolder{"ReadOnlyFolder",
                  [](const fs::path& s) {
                      fs::create_directory(s / "locked");
                      // Everyone may read and enter the folder and nobody may write, which is mode
                      // 0555.
                      fs::permissions(s / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                        fs::perms::group_read | fs::perms::others_read |
                                                        fs::perms::group_exec | fs::perms::others_exec);
                      return s / "locked";
                  },
                  true, "cannot be written"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFolder, AFolderThatCanBeCreatedOrWrittenIsUsable) {
    TestSupport::TempDir scratch("vc-datafolder");
    EXPECT_EQ(Engine::DataDirectoryProblem(scratch.Path()), "");
    // Neither "new" nor "deeper" exists at this point, so a path missing several levels counts as
    // usable; an empty answer means no problem.
    EXPECT_EQ(Engine::DataDirectoryProblem(scratch / "new" / "deeper"), "");
    const Outcome run = RunGame(scratch / "new", scratch.Path(), false);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
}

}  // namespace
