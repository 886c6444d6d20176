#pragma once
// How many times the app has been launched.

namespace Core::Domain {

class ILaunchCounter {
public:
    virtual ~ILaunchCounter() = default;

    virtual int LaunchCount() const = 0;
};

}  // namespace Core::Domain
