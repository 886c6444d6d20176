/*
 * Answers reads from one ordered map and sends the setters through a single write path that
 * decides whether anything changed. A write that compares equal, or a delete that finds nothing,
 * leaves the changed flag alone. Nothing here lowers that flag; the backend does, through
 * MarkUnchanged.
 */
#include "engine/prefs/PrefsTable.h"

namespace Engine {

// Null means either no such key or a value of another type, so the getters answer the default in
// both cases.
template <class T>
const T* TablePlayerPrefs::Find(std::string_view key) const {
    const auto it = _table.find(key);
    return it == _table.end() ? nullptr : std::get_if<T>(&it->second);
}

// Variants holding different types compare unequal, so int 1 over float 1.0 replaces the value. A
// NaN never equals itself, so storing one again counts as a change.
void TablePlayerPrefs::Put(std::string_view key, PrefsValue value) {
    const auto it = _table.find(key);
    if (it == _table.end())
        _table.emplace(std::string(key), std::move(value));
    else if (it->second == value)
        return;  // the same value again (a flag set at every start) costs no write to disk
    else
        it->second = std::move(value);
    _changed = true;
}

int TablePlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    const auto* v = Find<std::int32_t>(key);
    return v ? *v : defaultValue;
}

void TablePlayerPrefs::SetInt(std::string_view key, int value) { Put(key, std::int32_t{value}); }

float TablePlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find<float>(key);
    return v ? *v : defaultValue;
}

void TablePlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }

std::string TablePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void TablePlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool TablePlayerPrefs::HasKey(std::string_view key) const { return _table.find(key) != _table.end(); }

void TablePlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = _table.find(key);
    if (it == _table.end()) return;
    _table.erase(it);
    _changed = true;
}

void TablePlayerPrefs::DeleteAll() {
    if (_table.empty()) return;
    _table.clear();
    _changed = true;
}

}  // namespace Engine
