#pragma once
// The typed table behind both preference backends, and the store operations over it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/prefs/PlayerPrefs.h"

namespace Engine {

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "preferences store 32-bit ints and floats");

using PrefsValue = std::variant<std::int32_t, float, std::string>;
using PrefsTable = std::map<std::string, PrefsValue, std::less<>>;

// Implements every store operation over a PrefsTable; a backend adds only Save.
class TablePlayerPrefs : public PlayerPrefs {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    const PrefsTable& Table() const { return _table; }

protected:
    TablePlayerPrefs() = default;

    // Whether the table changed since the last MarkUnchanged.
    bool Changed() const { return _changed; }
    void MarkUnchanged() { _changed = false; }
    void MarkChanged() { _changed = true; }
    void ReplaceTable(PrefsTable table) { _table = std::move(table); }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, PrefsValue value);

    PrefsTable _table;
    bool _changed = false;
};

}  // namespace Engine
