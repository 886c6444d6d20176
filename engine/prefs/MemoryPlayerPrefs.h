#pragma once
// In-memory preferences for tests: nothing reaches a disk; Save only counts.
#include "engine/prefs/PrefsTable.h"

namespace Engine {

class MemoryPlayerPrefs final : public TablePlayerPrefs {
public:
    bool Save() override {
        ++_saveCount;
        MarkUnchanged();
        return true;
    }
    int SaveCount() const { return _saveCount; }
    // Whether anything was set or deleted since the last Save.
    bool HasUnsavedChanges() const { return Changed(); }

private:
    int _saveCount = 0;
};

}  // namespace Engine
