/*
 * Turns localized texts into reminders and hands them to a replaceable notification service. Init
 * has to succeed first: until it sets IsInit, DoPush and CancelPush return without doing anything.
 * DoPush draws its texts without putting them back, while CancelPush clears both the schedule and
 * the badge.
 */
#include "services/NotificationSystem.h"

#include <algorithm>

#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/LocalizationTable.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "save/DataFolder.h"
#include "services/DesktopNotifications.h"

namespace dino {

using platform::Log;

NotificationSystem::NotificationSystem()
    : service_(std::make_unique<DesktopNotifications>(DataFolder::Get() /
                                                      DesktopNotifications::FileName)) {}

void NotificationSystem::Init() {
    NotificationSystem& self = Instance();
    self.service_->Initialize();
    const LocalizationTable* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!table) {
        Log::Error("NotificationSystem: no localization table; no reminders this run");
        return;
    }
    self.Title = table->LocalizationText("AppName");
    self.IsInit = true;
    // Must follow the line that sets IsInit, or CancelPush would return early and leave the
    // reminders of an earlier run scheduled.
    CancelPush();
}

void NotificationSystem::CancelPush() {
    NotificationSystem& self = Instance();
    if (!self.IsInit) return;
    self.service_->CancelAll();
    self.service_->SetBadge(0);
}

void NotificationSystem::DoPush() {
    NotificationSystem& self = Instance();
    if (!self.IsInit) return;
    const LocalizationTable* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!table) return;
    std::vector<std::string> texts;
    for (const char* key : LeaveKeys) texts.push_back(table->LocalizationText(key));
    const platform::DateTime now = Common::Now();
    for (int i = 0; i < 3 && !texts.empty(); ++i) {
        const int index = GetRandomIndex(texts);
        LocalNotification n;
        // Ids run 2, 3, 4 on each call, so a repeated DoPush replaces its earlier reminders
        // instead of adding more.
        n.id = FirstId + i;
        n.fireTime = now.AddSeconds(HoursAhead[i] * 3600.0);
        n.title = self.Title;
        n.text = texts[static_cast<size_t>(index)];
        n.profile = notificationProfile_other;
        n.badge = self.service_->GetBadge() + 1;
        self.service_->Schedule(n);
        // The first equal entry goes, so that a text is not drawn twice.
        texts.erase(std::find(texts.begin(), texts.end(), n.text));
    }
}

int NotificationSystem::GetRandomIndex(const std::vector<std::string>& list) {
    const int count = static_cast<int>(list.size());
    // The clamp keeps the index inside the list: with six texts it lies in 0 to 5. An empty list
    // would make the upper limit -1, which is why DoPush tests for emptiness before it draws.
    return Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
}

}  // namespace dino
