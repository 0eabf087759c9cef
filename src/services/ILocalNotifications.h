#pragma once
// The platform's local-notification service as the game uses it.
#include <string>
#include <vector>

#include "platform/WallClock.h"

namespace dino {

struct LocalNotification {
    int id = 0;
    platform::DateTime fireTime;  // local time
    std::string title;
    std::string text;
    std::string profile;
    int badge = 0;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual void Initialize() = 0;
    // A notification with an id already scheduled replaces it.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual int GetBadge() const = 0;
    virtual void SetBadge(int badge) = 0;
};

}  // namespace dino
