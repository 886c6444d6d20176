#pragma once
// The engine's key-value store for the player's data. A key holds one value of one type: reading it
// as another type answers the default, and setting it with another type replaces it.
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    virtual ~PlayerPrefs() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // True when every value set so far is kept: in the file, where a crash of the process cannot
    // undo it (or, for a store without a disk, in memory).
    virtual bool Save() = 0;
    // Saves and waits until the saves are on the disk itself, safe from a power loss too.
    virtual bool Flush() { return Save(); }

protected:
    PlayerPrefs() = default;
    PlayerPrefs(const PlayerPrefs&) = default;
    PlayerPrefs& operator=(const PlayerPrefs&) = default;
};

}  // namespace Engine
