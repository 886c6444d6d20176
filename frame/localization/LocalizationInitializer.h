#pragma once
// Placed in "Root": kept across scene loads, it applies the locale rule once when it starts.
#include <memory>
#include <string_view>
#include <utility>

#include "contracts/frame/ILocalization.h"
#include "engine/core/Named.h"

namespace Core::Presenter {

class LocalizationInitializer final : public Engine::Named<LocalizationInitializer> {
public:
    static constexpr std::string_view TypeName = "LocalizationInitializer";
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;
    void SetLocalization(std::shared_ptr<Domain::ILocalization> localization) { _localization = std::move(localization); }

    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<Domain::ILocalization> _localization;
};

}  // namespace Core::Presenter
