#pragma once
// Preferences kept in one JSON file. Values live in memory and reach the disk at Save (the runtime
// also saves on pause and on quit). A save replaces the file atomically and keeps the previous good
// file as "<file>.bak"; a corrupt or torn file is moved aside as "<file>.corrupt-<n>", never deleted,
// and the backup is loaded instead.
// A file that is there but cannot be read (permissions, not a regular file) is left in place and
// never overwritten: Save then refuses, with a log line.
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsTable.h"

namespace Engine {

class FilePlayerPrefs final : public TablePlayerPrefs {
public:
    // Loads at once. A missing file (and no backup) is a fresh, empty store; the folder is not
    // created until the first Save.
    FilePlayerPrefs(std::filesystem::path file, Log& log);
    FilePlayerPrefs(const FilePlayerPrefs&) = delete;
    FilePlayerPrefs& operator=(const FilePlayerPrefs&) = delete;

    bool Save() override;

    bool HasUnsavedChanges() const { return Changed(); }
    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path BackupFile() const;

private:
    void Load();
    std::filesystem::path WithSuffix(std::string_view suffix) const;
    void KeepBackupOfMain();

    std::filesystem::path _file;
    Log& _log;
    // The main file holds a save that loads, so it may become the backup at the next Save.
    bool _mainIsGood = false;
    // A file that is there but could not be read is never replaced (see Load).
    bool _unreadable = false;
    bool _backupUnreadable = false;
    bool _refusalLogged = false;
};

}  // namespace Engine
