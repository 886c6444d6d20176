#include "engine/prefs/FilePlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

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
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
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

Failure WriteDurably(const fs::path& path, std::string_view bytes) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!file.Valid()) return "cannot create " + Quoted(path) + ": " + ErrnoText(errno);
    while (!bytes.empty()) {
        const auto n = ::write(file.Get(), bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return "cannot write " + Quoted(path) + ": " + ErrnoText(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(file.Get()) != 0) return "cannot flush " + Quoted(path) + ": " + ErrnoText(errno);
    if (!file.Close()) return "cannot close " + Quoted(path) + ": " + ErrnoText(errno);
    return std::nullopt;
}

// Makes the renames in a folder durable.
Failure SyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.Valid()) return "cannot open folder " + Quoted(folder) + ": " + ErrnoText(errno);
    if (::fsync(dir.Get()) != 0) return "cannot flush folder " + Quoted(folder) + ": " + ErrnoText(errno);
    return std::nullopt;
}

// A leftover staging file may still be a hard link to a good save; writing through it would
// truncate that save, so it is unlinked first.
Failure RemoveStale(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return "cannot remove " + Quoted(path) + ": " + ErrnoText(errno);
    return std::nullopt;
}

Failure Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        return "cannot rename " + Quoted(from) + " to " + Quoted(to) + ": " + ErrnoText(errno);
    return std::nullopt;
}

struct Missing {};
struct Unreadable {
    std::string reason;
};
using ReadResult = std::variant<Missing, std::string, Unreadable>;

ReadResult ReadWhole(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return Missing{};
        return Unreadable{"cannot open: " + ErrnoText(errno)};
    }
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
using LoadResult = std::variant<Missing, Loaded, Bad>;

LoadResult LoadFile(const fs::path& path) {
    auto read = ReadWhole(path);
    if (std::holds_alternative<Missing>(read)) return Missing{};
    if (auto* u = std::get_if<Unreadable>(&read)) return Bad{std::move(u->reason)};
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

FilePlayerPrefs::FilePlayerPrefs(std::filesystem::path file, Log& log) : _file(std::move(file)), _log(log) { Load(); }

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
    if (mainMissing)
        line += " is missing";
    else
        line += " is corrupt (" + std::get<Bad>(main).reason + "); " + MoveAside(_file);

    bool restored = false;
    if (auto* loaded = std::get_if<Loaded>(&fallback)) {
        ReplaceTable(std::move(loaded->table));
        restored = true;
        line += "; loaded the last good copy " + Quoted(backup);
    } else if (auto* bad = std::get_if<Bad>(&fallback)) {
        line += "; its backup " + Quoted(backup) + " is corrupt too (" + bad->reason + "), " + MoveAside(backup) +
                "; starting with empty preferences";
    } else {
        line += "; there is no backup, starting with empty preferences";
    }
    // The main file is gone or bad: the next Save must write it, even with nothing set.
    MarkChanged();
    if (restored)
        _log.Warning(line);
    else
        _log.Error(line);
}

void FilePlayerPrefs::KeepBackupOfMain() {
    // The current main file becomes the backup by a hard link, so no byte of it is rewritten; where
    // links are not supported it is copied instead.
    const fs::path staged = WithSuffix(".bak.tmp");
    Failure failed = RemoveStale(staged);
    if (!failed && ::link(_file.c_str(), staged.c_str()) != 0) {
        auto read = ReadWhole(_file);
        if (auto* bytes = std::get_if<std::string>(&read))
            failed = WriteDurably(staged, *bytes);
        else
            failed = "cannot read " + Quoted(_file);
    }
    if (!failed) failed = Rename(staged, BackupFile());
    if (failed) {
        ::unlink(staged.c_str());
        _log.Warning("Preferences: could not keep the last good copy: " + *failed);
    }
}

bool FilePlayerPrefs::Save() {
    if (!Changed()) return true;

    const fs::path folder = _file.has_parent_path() ? _file.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        _log.Error("Could not save preferences to " + Quoted(_file) + ": cannot create folder " + Quoted(folder) +
                   ": " + ec.message());
        return false;
    }

    const fs::path staged = WithSuffix(".tmp");
    Failure failed = RemoveStale(staged);
    if (!failed) failed = WriteDurably(staged, EncodePrefs(Table()));
    if (!failed) {
        if (_mainIsGood) KeepBackupOfMain();
        failed = Rename(staged, _file);
    }
    if (failed) {
        ::unlink(staged.c_str());
        _log.Error("Could not save preferences to " + Quoted(_file) + ": " + *failed);
        return false;
    }
    _mainIsGood = true;
    MarkUnchanged();
    // The new file is complete either way; a failed folder sync only weakens it against power loss.
    if (const auto notSynced = SyncFolder(folder)) _log.Warning("Preferences saved, but " + *notSynced);
    return true;
}

}  // namespace Engine
