/*
 * Holds the schedule and badge in memory and rewrites the whole file after each change. Initialize
 * has to come before the first Schedule, CancelAll or SetBadge: each of them writes what is in
 * memory, so entries not yet read would be lost from the file. A failed write is logged and the
 * memory keeps the change, which the next successful write then stores.
 */
#include "services/DesktopNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"

namespace dino {

using nlohmann::json;
using platform::Log;

namespace {

// A few reminders of a few short lines each; far more is no schedule the game wrote.
constexpr size_t MaxFileBytes = 256 * 1024;

}  // namespace

// Collects into locals and hands them over after the last check, so one bad entry rejects the
// whole text. A missing "scheduled" or "badge" is no error: {} reads as an empty schedule with
// badge 0.
bool DesktopNotifications::Parse(const std::string& text, std::vector<LocalNotification>& scheduled,
                                 int& badge, std::string& error) {
    // With exceptions turned off by the false argument, malformed text yields a discarded value,
    // which the next test catches.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    std::vector<LocalNotification> read;
    const auto list = doc.find("scheduled");
    if (list != doc.end()) {
        if (!list->is_array()) {
            error = "\"scheduled\" is not a list";
            return false;
        }
        for (const json& item : *list) {
            LocalNotification n;
            // The const operator[] needs an existing key and get throws on a wrong type, so both
            // are checked first. An id written as "2" or 2.0 is refused.
            if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() ||
                !item.contains("time") || !item["time"].is_string()) {
                error = "a notification without an id or a time";
                return false;
            }
            n.id = item["id"].get<int>();
            const auto time = platform::DateTime::Parse(item["time"].get<std::string>());
            if (!time) {
                error = "a notification time that does not read";
                return false;
            }
            n.fireTime = *time;
            // The remaining fields are optional: one that is absent or of the wrong type keeps its
            // default, an empty string or 0.
            if (item.contains("title") && item["title"].is_string())
                n.title = item["title"].get<std::string>();
            if (item.contains("text") && item["text"].is_string())
                n.text = item["text"].get<std::string>();
            if (item.contains("profile") && item["profile"].is_string())
                n.profile = item["profile"].get<std::string>();
            if (item.contains("badge") && item["badge"].is_number_integer())
                n.badge = item["badge"].get<int>();
            read.push_back(std::move(n));
        }
    }
    int readBadge = 0;
    if (const auto b = doc.find("badge"); b != doc.end()) {
        if (!b->is_number_integer()) {
            error = "\"badge\" is not a whole number";
            return false;
        }
        readBadge = b->get<int>();
    }
    scheduled = std::move(read);
    badge = readBadge;
    return true;
}

void DesktopNotifications::Initialize() {
    const platform::FileRead read = platform::ReadSmallFile(file_, MaxFileBytes);
    // A read that fails, as on a first run without a file, leaves the current schedule alone and
    // logs nothing.
    if (!read.Ok()) return;
    std::string error;
    if (!Parse(read.text, scheduled_, badge_, error))
        Log::Warning("{}: {}; the schedule starts empty", file_.string(), error);
}

void DesktopNotifications::Schedule(const LocalNotification& notification) {
    // Erasing first keeps ids unique; a rescheduled notification moves to the end of the list.
    std::erase_if(scheduled_, [&](const LocalNotification& n) { return n.id == notification.id; });
    scheduled_.push_back(notification);
    Write();
}

void DesktopNotifications::CancelAll() {
    scheduled_.clear();
    Write();
}

void DesktopNotifications::SetBadge(int badge) {
    badge_ = badge;
    Write();
}

void DesktopNotifications::Write() const {
    json list = json::array();
    for (const LocalNotification& n : scheduled_)
        list.push_back({{"id", n.id},
                        {"time", n.fireTime.ToIso8601()},
                        {"title", n.title},
                        {"text", n.text},
                        {"profile", n.profile},
                        {"badge", n.badge}});
    const json doc = {{"badge", badge_}, {"scheduled", std::move(list)}};
    // Passing ec keeps a file-system error from throwing. It is not read, because the check after
    // ReplaceFile does the reporting.
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default
    // handler would throw out of Schedule or SetBadge.
    const platform::FileWrite written = platform::ReplaceFile(
        file_, doc.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
    if (!written.Ok()) Log::Warning("Cannot write the notification schedule: {}", written.error);
}

}  // namespace dino
