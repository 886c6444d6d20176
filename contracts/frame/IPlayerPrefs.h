/*
 * Typed key-value access behind an abstract class. Reads are const and carry a default from the
 * caller, so a read alone can't tell a missing key from one stored with that same value; HasKey is
 * there for that.
 */
#pragma once
// The preference store. The implementation prefixes every key it is given.
#include <string>
#include <string_view>

namespace SDM {

class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    virtual void DeleteAll() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void Save() = 0;
};

}  // namespace SDM
