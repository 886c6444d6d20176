// Saves never wait for the disk: the file is in place when Save returns (a crash of the process keeps
// it), the flushes run on a thread of their own, and the backup is always a save that reached the disk.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/prefs/FilePlayerPrefs.h"
#include "engine/prefs/PrefsFormat.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

namespace fs = std::filesystem;
using Engine::FilePlayerPrefs;

// Stands in for fsync: it can hold the flushing thread inside a flush, or fail like a dying disk.
// A flush asked for on the thread that made the store is noted and never held, so a save that waits
// for the disk shows up as a failed expectation rather than a hung test.
class FakeDisk {
public:
    FilePlayerPrefs::SyncFunction Sync() {
        return [this](int fd) { return Flush(fd); };
    }
    void Hold() {
        std::lock_guard lock(_mutex);
        _held = true;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _held = false;
        _changed.notify_all();
    }
    void FailWith(int error) {
        std::lock_guard lock(_mutex);
        _error = error;
    }
    // Waits until the flushing thread sits in a flush.
    void WaitUntilBusy() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting > 0; });
    }
    int Flushes() const {
        std::lock_guard lock(_mutex);
        return _flushes;
    }
    bool FlushedOnCallersThread() const {
        std::lock_guard lock(_mutex);
        return _onCaller;
    }

private:
    int Flush(int fd) {
        std::unique_lock lock(_mutex);
        ++_flushes;
        if (std::this_thread::get_id() == _caller) {
            _onCaller = true;
        } else {
            ++_waiting;
            _changed.notify_all();
            _changed.wait(lock, [this] { return !_held; });
            --_waiting;
        }
        if (_error) return _error;
        return ::fsync(fd) == 0 ? 0 : errno;
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    const std::thread::id _caller = std::this_thread::get_id();
    bool _held = false, _onCaller = false;
    int _error = 0, _flushes = 0, _waiting = 0;
};

int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& task : fs::directory_iterator("/proc/self/task")) ++n;
    return n;
}

class PrefsFlushTest : public testing::Test {
protected:
    PrefsFlushTest() {
        log.SetCapture(true);
        log.SetEcho(false);
    }
    std::unique_ptr<FilePlayerPrefs> Open() { return std::make_unique<FilePlayerPrefs>(file, log, disk.Sync()); }
    // What another process starting now would load.
    int OnDisk(const char* key) {
        Engine::Log quiet;
        quiet.SetEcho(false);
        return FilePlayerPrefs(file, quiet).GetInt(key, -1);
    }
    int InBackup(const char* key) {
        auto decoded = Engine::DecodePrefs(PrefsTesting::ReadFile(backup));
        const auto* table = std::get_if<Engine::PrefsTable>(&decoded);
        return table && table->contains(key) ? std::get<std::int32_t>(table->at(key)) : -1;
    }

    PrefsTesting::TempFolder folder;
    fs::path file = folder.Path() / "prefs.json";
    fs::path backup = PrefsTesting::WithSuffix(file, ".bak");
    FakeDisk disk;
    Engine::Log log;
};

TEST_F(PrefsFlushTest, SavesInQuickSuccessionAreInPlaceAtOnceAndOnDiskAfterTheFlush) {
    auto prefs = Open();
    disk.Hold();
    prefs->SetInt("coins", 1);
    ASSERT_TRUE(prefs->Save());
    disk.WaitUntilBusy();  // the disk is stuck on the first save
    for (int coins = 2; coins <= 10; ++coins) {
        prefs->SetInt("coins", coins);
        prefs->SetInt("stage", coins * 10);
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(OnDisk("coins"), coins) << "in place before the disk has it";
        EXPECT_EQ(OnDisk("stage"), coins * 10);
    }
    disk.Release();
    ASSERT_TRUE(prefs->Flush());
    EXPECT_FALSE(disk.FlushedOnCallersThread());
    // The first save's file and folder, then one file and folder for all that came while it waited.
    EXPECT_EQ(disk.Flushes(), 4);
    EXPECT_EQ(OnDisk("coins"), 10);
    EXPECT_EQ(OnDisk("stage"), 100);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

TEST_F(PrefsFlushTest, AProcessThatDiesRightAfterSaveKeepsTheSave) {
    {
        auto prefs = Open();
        prefs->SetInt("coins", 5);
        ASSERT_TRUE(prefs->Flush());
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk never finishes a flush, and the process ends without shutting the store down.
        auto prefs = std::make_unique<FilePlayerPrefs>(file, log, [](int) {
            ::pause();
            return 0;
        });
        prefs->SetInt("coins", 6);
        prefs->SetInt("stage", 3);
        const bool saved = prefs->Save();
        std::_Exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(OnDisk("coins"), 6);
    EXPECT_EQ(OnDisk("stage"), 3);
}

// A power loss may leave a file whose bytes were never flushed empty, so the backup the loader falls
// back to is never such a file: it moves on only once the save it takes is on the disk.
TEST_F(PrefsFlushTest, TheBackupIsAlwaysASaveThatReachedTheDisk) {
    auto prefs = Open();
    prefs->SetInt("stage", 1);
    ASSERT_TRUE(prefs->Flush());
    disk.Hold();
    prefs->SetInt("stage", 2);
    ASSERT_TRUE(prefs->Save());
    disk.WaitUntilBusy();
    for (int stage = 3; stage <= 4; ++stage) {
        prefs->SetInt("stage", stage);
        ASSERT_TRUE(prefs->Save());
        EXPECT_EQ(InBackup("stage"), 1) << "stage 2 is not on the disk yet";
    }
    disk.Release();
    ASSERT_TRUE(prefs->Flush());
    prefs->SetInt("stage", 5);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(InBackup("stage"), 4);
    EXPECT_EQ(OnDisk("stage"), 5);
}

TEST_F(PrefsFlushTest, TheFlushingThreadEndsAtFlushAndTheStoreWaitsForItWhenDropped) {
    const int before = ThreadCount();
    auto prefs = Open();
    prefs->SetInt("coins", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(ThreadCount(), before + 1);
    ASSERT_TRUE(prefs->Flush());
    EXPECT_EQ(ThreadCount(), before);

    // Dropped while the disk holds a flush: the store finishes it (file and folder) before it goes.
    disk.Hold();
    prefs->SetInt("coins", 2);
    ASSERT_TRUE(prefs->Save());
    disk.WaitUntilBusy();
    std::thread dropper([&] { prefs.reset(); });
    disk.Release();
    dropper.join();
    EXPECT_EQ(disk.Flushes(), 4);
    EXPECT_EQ(ThreadCount(), before);
    EXPECT_EQ(OnDisk("coins"), 2);
}

TEST_F(PrefsFlushTest, AFailingDiskIsReportedAndTheSaveIsWrittenAgain) {
    auto prefs = Open();
    prefs->SetInt("coins", 1);
    ASSERT_TRUE(prefs->Flush());
    disk.FailWith(EIO);
    prefs->SetInt("coins", 2);
    EXPECT_TRUE(prefs->Save()) << "the failure is not known yet";
    EXPECT_FALSE(prefs->Flush());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("'" + file.string() + "' may not be on the disk"));
    EXPECT_TRUE(log.Contains("Input/output error"));
    EXPECT_TRUE(prefs->HasUnsavedChanges());

    // A save that never reached the disk does not become the backup, and the disk back in order
    // gets the values written again without anything new to save.
    disk.FailWith(0);
    log.ClearLines();
    ASSERT_TRUE(prefs->Flush());
    EXPECT_FALSE(prefs->HasUnsavedChanges());
    EXPECT_EQ(InBackup("coins"), 1);
    EXPECT_EQ(OnDisk("coins"), 2);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
}

}  // namespace
