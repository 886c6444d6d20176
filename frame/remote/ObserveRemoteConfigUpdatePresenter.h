#pragma once
// Placed in a scene: when it is created after a fetch that timed out, it asks for the remote
// settings again.
#include <memory>
#include <string_view>

#include "contracts/frame/IRemoteConfig.h"
#include "engine/core/Component.h"

namespace VCT::Presenter {

class ObserveRemoteConfigUpdatePresenter final : public Engine::Component {
public:
    static constexpr std::string_view TypeName = "ObserveRemoteConfigUpdatePresenter";
    template <class F>
    void Fields(F&) {}

    void Inject(Engine::DI::Container& container) override;

private:
    void Awake() override;

    std::shared_ptr<Core::Domain::IRemoteConfig> _remoteConfig;
};

}  // namespace VCT::Presenter
