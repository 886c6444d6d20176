#pragma once
// Reads the "optout" parameter of the link that opened the app, at launch (before the consent step)
// and again whenever the app is resumed (the window regains focus): "1" stores tracking as not
// approved, any other value as approved, and either marks the consent decided. The running SDKs are
// not told; they take the stored choice at the next launch.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Named.h"

namespace Engine {
class LaunchLink;
class Log;
class PlayerPrefs;
}  // namespace Engine

namespace QZ::PTT {

class UrlParameterHandler final : public Engine::Named<UrlParameterHandler> {
public:
    static constexpr std::string_view TypeName = "UrlParameterHandler";
    static constexpr std::string_view OptoutKey = "optout";
    template <class F>
    void Fields(F&) {}

    // The value of a key of a query: pieces split at '&', each split at '='; only pieces of exactly
    // two parts count (no decoding, case-sensitive keys), and the last such piece of the key wins.
    static std::optional<std::string> FindParameter(std::string_view query, std::string_view key);
    // The whole check over a query text, on the given store and log.
    static void ApplyQuery(std::string_view query, Engine::PlayerPrefs& prefs, Engine::Log& log);

    void CheckUrlParameter();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace QZ::PTT
