#pragma once
// The desktop's local notifications: the schedule and the badge are kept in a JSON
// file of the user data folder (Notifications.json), where a player, a desktop
// helper or a test can read what would be shown and when:
//   {"badge": 0, "scheduled": [{"id", "time", "title", "text", "profile", "badge"}]}
#include <filesystem>

#include "services/ILocalNotifications.h"

namespace dino {

class DesktopNotifications : public ILocalNotifications {
public:
    static constexpr const char* FileName = "Notifications.json";

    explicit DesktopNotifications(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads the kept schedule; a file that does not read is logged and replaced.
    void Initialize() override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    int GetBadge() const override { return badge_; }
    void SetBadge(int badge) override;

    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    const std::filesystem::path& file() const { return file_; }

    // The file's text as the schedule; false (and nothing changed) when it does not read.
    static bool Parse(const std::string& text, std::vector<LocalNotification>& scheduled,
                      int& badge, std::string& error);

private:
    void Write() const;

    std::filesystem::path file_;
    std::vector<LocalNotification> scheduled_;
    int badge_ = 0;
};

}  // namespace dino
