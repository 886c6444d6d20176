#include "engine/prefs/FilePlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/prefs/PrefsFormat.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Far above any real preference file; a larger one is damage, not data.
constexpr std::size_t MaxFileBytes = 64u << 20;

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            if (_fd >= 0) ::close(_fd);
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now so that a failing close (a late write error) can be reported.
    bool Close() { return ::close(std::exchange(_fd, -1)) == 0; }

private:
    int _fd;
};

// An error text, or nothing on success.
using Failure = std::optional<std::string>;

// A staging name no other file has: "<base>.tmp-<pid>-<n>". Whatever already lies on disk under a
// staging name (a leftover of a killed save, a folder someone made) is never written through or
// waited on; `use` makes the file under the name and answers errno, EEXIST meaning try another.
template <class Use>
std::variant<fs::path, std::string> StageUnder(const fs::path& base, Use use) {
    static unsigned counter = 0;
    const auto salt = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%llx", static_cast<long>(::getpid()), salt + ++counter);
        fs::path candidate = base;
        candidate += suffix;
        const int error = use(candidate);
        if (error == 0) return candidate;
        if (error != EEXIST) return "cannot create " + Quoted(candidate) + ": " + ErrnoText(error);
    }
    return "cannot create a staging file beside " + Quoted(base) + ": every name is taken";
}

// Writes a new staging file beside `base` and answers it still open, its bytes in the page cache
// (so they outlive the process) but not yet flushed to the disk.
std::variant<FileDescriptor, std::string> WriteStaged(const fs::path& base, std::string_view bytes, fs::path& staged) {
    int fd = -1;
    auto named = StageUnder(base, [&](const fs::path& p) {
        fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd >= 0 ? 0 : errno;
    });
    if (auto* error = std::get_if<std::string>(&named)) return std::move(*error);
    staged = std::get<fs::path>(named);
    FileDescriptor file(fd);
    while (!bytes.empty()) {
        const auto n = ::write(file.Get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return "cannot write " + Quoted(staged) + ": " + ErrnoText(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return file;
}

Failure WriteDurably(const fs::path& base, std::string_view bytes, fs::path& staged) {
    auto written = WriteStaged(base, bytes, staged);
    if (auto* error = std::get_if<std::string>(&written)) return std::move(*error);
    auto& file = std::get<FileDescriptor>(written);
    if (::fsync(file.Get()) != 0) return "cannot flush " + Quoted(staged) + ": " + ErrnoText(errno);
    if (!file.Close()) return "cannot close " + Quoted(staged) + ": " + ErrnoText(errno);
    return std::nullopt;
}

Failure Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return "cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + ErrnoText(errno);
    return std::nullopt;
}

struct Missing {};
// There, but its bytes cannot be had (permissions, an I/O error, not a regular file): nothing says
// it is damaged, so it is left exactly as it is.
struct Unreadable {
    std::string reason;
};
using ReadResult = std::variant<Missing, std::string, Unreadable>;

ReadResult ReadWhole(const fs::path& path) {
    // Non-blocking, so that a FIFO or a device under the name cannot stall the open.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return Missing{};
        return Unreadable{"cannot open: " + ErrnoText(errno)};
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return Unreadable{"cannot read: " + ErrnoText(errno)};
    if (!S_ISREG(info.st_mode)) return Unreadable{"not a regular file"};
    std::string bytes;
    char chunk[16384];
    for (;;) {
        const auto n = ::read(file.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Unreadable{"cannot read: " + ErrnoText(errno)};
        }
        if (n == 0) return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > MaxFileBytes) return Unreadable{"larger than any preference file"};
    }
}

struct Loaded {
    PrefsTable table;
};
struct Bad {
    std::string reason;
};
using LoadResult = std::variant<Missing, Loaded, Bad, Unreadable>;

LoadResult LoadFile(const fs::path& path) {
    auto read = ReadWhole(path);
    if (std::holds_alternative<Missing>(read)) return Missing{};
    if (auto* u = std::get_if<Unreadable>(&read)) return std::move(*u);
    auto decoded = DecodePrefs(std::get<std::string>(read));
    if (auto* e = std::get_if<PrefsDecodeError>(&decoded)) return Bad{std::move(e->reason)};
    return Loaded{std::move(std::get<PrefsTable>(decoded))};
}

// Moves a bad file to the first free "<file>.corrupt-<n>" and says where, for the log line.
std::string MoveAside(const fs::path& path) {
    for (int n = 1; n < 10000; ++n) {
        fs::path aside = path;
        aside += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
        if (const auto failed = Rename(path, aside)) return "could not move it aside (" + *failed + ")";
        return "kept it as " + Quoted(aside);
    }
    return "could not move it aside (no free name)";
}

}  // namespace

// Makes saves durable off the caller's thread: the file's bytes, then the folder's renames. A save
// that comes while another waits replaces it (the older file is no longer the main file, so its
// bytes need never reach the disk); the one being flushed finishes first. The thread runs while
// there is work and until Drain.
class FilePlayerPrefs::Flusher {
public:
    struct Job {
        FileDescriptor file;
        fs::path path;    // what the file is called now, for messages
        fs::path folder;  // whose renames must last
        std::uint64_t generation = 0;
    };
    struct Problem {
        bool lostFile;  // the bytes may not be on the disk: the save must be made again
        std::string text;
    };

    explicit Flusher(SyncFunction sync) : _sync(std::move(sync)) {}
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;
    ~Flusher() { Drain(); }

    void Submit(Job job) {
        std::lock_guard lock(_mutex);
        _waiting = std::move(job);
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        _wake.notify_one();
    }

    // Returns once every submitted save is flushed (or failed) and the thread has ended.
    void Drain() {
        {
            std::lock_guard lock(_mutex);
            if (!_thread.joinable()) return;
            _stop = true;
            _wake.notify_one();
        }
        _thread.join();
        std::lock_guard lock(_mutex);
        _stop = false;
    }

    // The newest save whose bytes are known to be on the disk.
    std::uint64_t DurableGeneration() const {
        std::lock_guard lock(_mutex);
        return _durable;
    }

    std::vector<Problem> TakeProblems() {
        std::lock_guard lock(_mutex);
        return std::exchange(_problems, {});
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _waiting.has_value() || _stop; });
            if (!_waiting) return;
            Job job = std::move(*_waiting);
            _waiting.reset();
            lock.unlock();
            std::vector<Problem> problems;
            const bool durable = Flush(job, problems);
            lock.lock();
            if (durable) _durable = std::max(_durable, job.generation);
            for (auto& p : problems) _problems.push_back(std::move(p));
        }
    }

    // True when the file's bytes reached the disk.
    bool Flush(Job& job, std::vector<Problem>& problems) {
        if (const int error = _sync(job.file.Get())) {
            problems.push_back({true, "cannot flush " + Quoted(job.path) + ": " + ErrnoText(error)});
            return false;
        }
        if (!job.file.Close()) {
            problems.push_back({true, "cannot close " + Quoted(job.path) + ": " + ErrnoText(errno)});
            return false;
        }
        FileDescriptor dir(::open(job.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const int error = !dir.Valid() ? errno : _sync(dir.Get());
        if (error) problems.push_back({false, "cannot flush folder " + Quoted(job.folder) + ": " + ErrnoText(error)});
        return true;
    }

    const SyncFunction _sync;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::optional<Job> _waiting;
    bool _stop = false;
    std::uint64_t _durable = 0;
    std::vector<Problem> _problems;
    std::thread _thread;  // last, so that it starts after everything it reads
};

FilePlayerPrefs::FilePlayerPrefs(std::filesystem::path file, Log& log, SyncFunction sync)
    : _file(std::move(file)), _log(log) {
    if (!sync) sync = [](int fd) { return ::fsync(fd) == 0 ? 0 : errno; };
    _flusher = std::make_unique<Flusher>(std::move(sync));
    Load();
}

FilePlayerPrefs::~FilePlayerPrefs() {
    _flusher->Drain();
    ReportFlushProblems();
}

fs::path FilePlayerPrefs::WithSuffix(std::string_view suffix) const {
    fs::path p = _file;
    p += suffix;
    return p;
}

fs::path FilePlayerPrefs::BackupFile() const { return WithSuffix(".bak"); }

void FilePlayerPrefs::Load() {
    auto main = LoadFile(_file);
    if (auto* loaded = std::get_if<Loaded>(&main)) {
        ReplaceTable(std::move(loaded->table));
        _mainIsGood = true;
        MarkUnchanged();
        return;
    }
    const fs::path backup = BackupFile();
    auto fallback = LoadFile(backup);
    const bool mainMissing = std::holds_alternative<Missing>(main);
    if (mainMissing && std::holds_alternative<Missing>(fallback)) {
        MarkUnchanged();
        return;  // a fresh store
    }

    // Everything that happened goes into one line, so the player's support log tells the story.
    std::string line = "Preferences file " + Quoted(_file);
    if (mainMissing) {
        line += " is missing";
    } else if (auto* unreadable = std::get_if<Unreadable>(&main)) {
        // It may well be the newest save: never moved, never replaced, so nothing is lost once it
        // can be read again.
        _unreadable = true;
        line += " cannot be read (" + unreadable->reason +
                "); it is left as it is and will not be overwritten, so nothing played now is saved";
    } else {
        line += " is corrupt (" + std::get<Bad>(main).reason + "); " + MoveAside(_file);
    }

    bool restored = false;
    if (auto* loaded = std::get_if<Loaded>(&fallback)) {
        ReplaceTable(std::move(loaded->table));
        restored = true;
        line += "; loaded the last good copy " + Quoted(backup);
    } else if (auto* bad = std::get_if<Bad>(&fallback)) {
        line += "; its backup " + Quoted(backup) + " is corrupt too (" + bad->reason + "), " + MoveAside(backup) +
                "; starting with empty preferences";
    } else if (auto* unreadable = std::get_if<Unreadable>(&fallback)) {
        _backupUnreadable = true;
        line += "; its backup " + Quoted(backup) + " cannot be read either (" + unreadable->reason +
                ") and is left as it is; starting with empty preferences";
    } else {
        line += "; there is no backup, starting with empty preferences";
    }
    // The main file is gone or bad: the next Save must write it, even with nothing set.
    MarkChanged();
    if (restored && !_unreadable)
        _log.Warning(line);
    else
        _log.Error(line);
}

void FilePlayerPrefs::KeepBackupOfMain() {
    // The current main file becomes the backup by a hard link, so no byte of it is rewritten; where
    // links are not supported it is copied instead.
    if (_backupUnreadable) return;
    const fs::path base = WithSuffix(".bak");
    fs::path staged;
    Failure failed;
    auto linked = StageUnder(base, [&](const fs::path& p) { return ::link(_file.c_str(), p.c_str()) == 0 ? 0 : errno; });
    if (auto* path = std::get_if<fs::path>(&linked)) {
        staged = *path;
    } else {
        auto read = ReadWhole(_file);
        if (auto* bytes = std::get_if<std::string>(&read))
            failed = WriteDurably(base, *bytes, staged);
        else
            failed = "cannot read " + Quoted(_file);
    }
    if (!failed) failed = Rename(staged, BackupFile());
    if (failed) {
        if (!staged.empty()) ::unlink(staged.c_str());
        _log.Warning("Preferences: could not keep the last good copy: " + *failed);
    }
}

bool FilePlayerPrefs::ReportFlushProblems() {
    bool lost = false;
    for (auto& problem : _flusher->TakeProblems()) {
        if (problem.lostFile) {
            lost = true;
            _log.Error("Preferences written to " + Quoted(_file) + " may not be on the disk: " + problem.text +
                       "; they will be written again");
        } else {
            _log.Warning("Preferences saved, but " + problem.text);
        }
    }
    if (lost) MarkChanged();
    return lost;
}

bool FilePlayerPrefs::MainIsDurable() const { return _flusher->DurableGeneration() >= _mainGeneration; }

bool FilePlayerPrefs::Save() {
    const bool lost = ReportFlushProblems();
    if (!Changed()) return !lost;
    if (_unreadable) {
        if (!std::exchange(_refusalLogged, true))
            _log.Error("Not saving preferences: " + Quoted(_file) +
                       " could not be read at start and is kept as it is; fix its permissions and restart");
        return false;
    }

    const fs::path folder = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        _log.Error("Could not save preferences to " + Quoted(_file) + ": cannot create folder " + Quoted(folder) +
                   ": " + ec.message());
        return false;
    }

    // Only the writing and the renames happen here; they reach the page cache, which outlives the
    // process. The flushes to the disk are the flusher's.
    fs::path staged;
    auto written = WriteStaged(_file, EncodePrefs(Table()), staged);
    Failure failed;
    if (auto* error = std::get_if<std::string>(&written)) failed = std::move(*error);
    if (!failed) {
        // The backup is the last save known to be on the disk: until the main file's bytes are
        // flushed, a power loss could leave it empty, and the backup must not be that file too.
        if (_mainIsGood && MainIsDurable()) KeepBackupOfMain();
        failed = Rename(staged, _file);
    }
    if (failed) {
        if (!staged.empty()) ::unlink(staged.c_str());
        _log.Error("Could not save preferences to " + Quoted(_file) + ": " + *failed);
        return false;
    }
    _mainIsGood = true;
    _mainGeneration = ++_generations;
    MarkUnchanged();
    _flusher->Submit({std::move(std::get<FileDescriptor>(written)), _file, folder, _mainGeneration});
    return !lost;
}

bool FilePlayerPrefs::Flush() {
    bool ok = Save();
    _flusher->Drain();
    // A flush that failed leaves the save marked changed: one more try while the caller waits.
    if (ReportFlushProblems()) {
        ok = Save() && ok;
        _flusher->Drain();
        ok = !ReportFlushProblems() && ok;
    }
    return ok;
}

}  // namespace Engine
