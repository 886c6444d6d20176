#pragma once
// The remote settings, with their local values until a fetch says otherwise.
#include <string>
#include <vector>

#include "engine/Forward.h"

namespace Core::Domain {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual bool ConfigFetchCompleted() const = 0;
    virtual std::string PlayingOrderFileName() const = 0;
    virtual int InterstitialInterval() const = 0;
    virtual bool TimeOut() const = 0;
    virtual std::vector<int> CpeStageNumbers() const = 0;
    virtual void FetchRemoteConfig() = 0;
    virtual Engine::Rx::Observable<std::string> ObservableAbTestSegmentName() const = 0;
};

}  // namespace Core::Domain
