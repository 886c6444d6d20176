#pragma once
// The comeback notification: scheduling, clearing and the report on return.

namespace Core::Domain {

class INotification {
public:
    virtual ~INotification() = default;

    virtual void ClearNotifications() = 0;
    virtual void RegisterNotifications() = 0;
    virtual void OnResume() = 0;
};

}  // namespace Core::Domain
