#pragma once
// Reminds an absent player to come back: leaving the game schedules three local
// notifications 24, 48 and 96 hours ahead, each with a different localized text;
// coming back cancels them all and clears the badge.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/ILocalNotifications.h"

namespace dino {

class NotificationSystem : public Singleton<NotificationSystem> {
public:
    static constexpr const char* notificationProfile_default = "default";
    static constexpr const char* notificationProfile_other = "others";
    static constexpr int FirstId = 2;
    static constexpr int HoursAhead[3] = {24, 48, 96};
    static constexpr const char* LeaveKeys[6] = {"Push_Leave1", "Push_Leave2", "Push_Leave3",
                                                 "Push_Leave4", "Push_Leave5", "Push_Leave6"};

    // The desktop service in the user data folder.
    NotificationSystem();

    bool IsInit = false;
    // The notification title: the localized "AppName".
    std::string Title;

    static void Init();
    static void DoPush();
    static void CancelPush();
    // A uniform index into a non-empty list.
    static int GetRandomIndex(const std::vector<std::string>& list);

private:
    std::unique_ptr<ILocalNotifications> service_;
};

}  // namespace dino
