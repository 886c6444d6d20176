#pragma once
// The engine's preference store seen through a fixed key prefix: every keyed operation works on
// prefix + key, with no separator. Only the stage progress goes through it.
#include <memory>
#include <string>
#include <string_view>

#include "contracts/frame/IPlayerPrefs.h"
#include "engine/prefs/PlayerPrefs.h"

namespace SDM {

class UniquePlayerPrefs final : public IPlayerPrefs {
public:
    UniquePlayerPrefs(std::shared_ptr<Engine::PlayerPrefs> prefs, std::string keyPrefix);
    // Over a store owned elsewhere (the app's, or a test's); it must outlive this object.
    UniquePlayerPrefs(Engine::PlayerPrefs& prefs, std::string keyPrefix);

    std::string ApplyKeyPrefix(std::string_view key) const;

    // Erases the whole store, unprefixed keys included.
    void DeleteAll() override { _prefs->DeleteAll(); }
    void DeleteKey(std::string_view key) override { _prefs->DeleteKey(ApplyKeyPrefix(key)); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _prefs->GetFloat(ApplyKeyPrefix(key), defaultValue);
    }
    void SetFloat(std::string_view key, float value) override { _prefs->SetFloat(ApplyKeyPrefix(key), value); }
    int GetInt(std::string_view key, int defaultValue) const override {
        return _prefs->GetInt(ApplyKeyPrefix(key), defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _prefs->SetInt(ApplyKeyPrefix(key), value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _prefs->GetString(ApplyKeyPrefix(key), defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override {
        _prefs->SetString(ApplyKeyPrefix(key), value);
    }
    bool HasKey(std::string_view key) const override { return _prefs->HasKey(ApplyKeyPrefix(key)); }
    // The store reports its own write failures in the log.
    void Save() override { _prefs->Save(); }

private:
    std::shared_ptr<Engine::PlayerPrefs> _prefs;
    const std::string _keyPrefix;
};

}  // namespace SDM
