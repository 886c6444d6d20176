#pragma once
// Preferences kept in one JSON file. Values live in memory and reach the file at Save (the runtime
// also flushes on pause and on quit). A save writes a new file and renames it over the old one before
// it returns, so a crash of the process right after keeps it; a background thread then flushes it to
// the disk, so the caller never waits for the disk. The last save known to be on the disk is kept as
// "<file>.bak"; a corrupt or torn file is moved aside as "<file>.corrupt-<n>", never deleted, and the
// backup is loaded instead.
// A file that is there but cannot be read (permissions, not a regular file) is left in place and
// never overwritten: Save then refuses, with a log line.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTable.h"

namespace Engine {

class FilePlayerPrefs final : public TablePlayerPrefs {
public:
    // Flushes an open file or folder to the disk; answers 0 or an errno value. fsync by default.
    using SyncFunction = std::function<int(int fd)>;

    // Loads at once. A missing file (and no backup) is a fresh, empty store; the folder is not
    // created until the first Save.
    FilePlayerPrefs(std::filesystem::path file, Log& log, SyncFunction sync = {});
    FilePlayerPrefs(const FilePlayerPrefs&) = delete;
    FilePlayerPrefs& operator=(const FilePlayerPrefs&) = delete;
    // Waits for the flush in progress; unsaved values are not saved.
    ~FilePlayerPrefs() override;

    // Writes the file in place without waiting for the disk. False when it cannot be written, or when
    // an earlier save turned out not to have reached the disk (logged; it is written again).
    bool Save() override;
    // Saves, then waits until every save is on the disk and the flushing thread has ended.
    bool Flush() override;

    bool HasUnsavedChanges() const { return Changed(); }
    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path BackupFile() const;

private:
    void Load();
    std::filesystem::path WithSuffix(std::string_view suffix) const;
    void KeepBackupOfMain();
    bool MainIsDurable() const;
    // Logs what the flusher met since the last call; true when a save may not be on the disk.
    bool ReportFlushProblems();

    class Flusher;

    std::filesystem::path _file;
    Log& _log;
    // The main file holds a save that loads, so it may become the backup at the next Save.
    bool _mainIsGood = false;
    // A file that is there but could not be read is never replaced (see Load).
    bool _unreadable = false;
    bool _backupUnreadable = false;
    bool _refusalLogged = false;
    // Saves are numbered; the main file holds _mainGeneration (0: the file found at start).
    std::uint64_t _generations = 0;
    std::uint64_t _mainGeneration = 0;
    std::unique_ptr<Flusher> _flusher;
};

}  // namespace Engine
