/*
 * Wraps a preference store and builds the prefixed keys that its keyed operations use.
 */
#include "frame/prefs/UniquePlayerPrefs.h"

#include <utility>

namespace SDM {

UniquePlayerPrefs::UniquePlayerPrefs(std::shared_ptr<Engine::PlayerPrefs> prefs, std::string keyPrefix)
    : _prefs(std::move(prefs)), _keyPrefix(std::move(keyPrefix)) {}

// The shared pointer is built on an empty owner, so it points at the store without counting
// references and never deletes it.
UniquePlayerPrefs::UniquePlayerPrefs(Engine::PlayerPrefs& prefs, std::string keyPrefix)
    : UniquePlayerPrefs(std::shared_ptr<Engine::PlayerPrefs>(std::shared_ptr<void>(), &prefs), std::move(keyPrefix)) {}

std::string UniquePlayerPrefs::ApplyKeyPrefix(std::string_view key) const {
    std::string prefixed;
    prefixed.reserve(_keyPrefix.size() + key.size());
    prefixed.append(_keyPrefix).append(key);
    return prefixed;
}

}  // namespace SDM
