/*
 * Takes a screenshot in a routine spread over several frames and passes the file to the share
 * sheet. The Share overload here starts Capture on the scheduler, and SharePopup supplies steps
 * that change a popup's looks before the picture and set them back after it. Failure to write and
 * a file that does not appear in time both end in the same toast.
 */
#include "popups/ShareControl.h"

#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "save/DataFolder.h"
#include "services/Toast.h"

namespace dino {

using platform::Log;

namespace {

// The built-in English sentence stands in when the table is missing or gives an empty text.
void TellNotShared() {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    const std::string text = table ? table->LocalizationText("Share_Failed") : std::string();
    Toast::Show(text.empty() ? "The picture could not be saved, so nothing was shared" : text);
}

// The paths and steps are taken by value because the routine outlives the call that started it.
// The sheet is a reference to the static sheet_, so the one set at the time of sharing is used.
platform::Routine Capture(std::filesystem::path pathName, std::string fileName,
                          ShareControl::Step before, ShareControl::Step after,
                          const ShareControl::ShareSheet& sheet) {
    if (before) before();
    co_await platform::NextFrame();
    // Only the last picture: whatever else has the name (a folder) stays, and the
    // write below fails on it.
    std::error_code ec;
    // symlink_status looks at a link itself, so a link is removed and its target is left alone.
    // The old picture has to go because the wait below accepts any regular file under the name as
    // the new one.
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(pathName, ec)) ||
        std::filesystem::is_symlink(std::filesystem::symlink_status(pathName, ec)))
        std::filesystem::remove(pathName, ec);
    co_await platform::NextFrame();
    // The frame now on screen (drawn with before's changes) goes into the file.
    const std::filesystem::path file = pathName.parent_path() / fileName;
    const bool written = platform::Engine::Get().renderer().SaveScreenshot(file.string());
    co_await platform::NextFrame();
    // Runs before the result is checked, so the popup gets its buttons back even when the write
    // failed.
    if (after) after();
    co_await platform::NextFrame();
    if (!written) {
        Log::Error("The picture to share could not be written to {}: not shared", file.string());
        TellNotShared();
        co_return;
    }
    // The file is looked for before the first wait, so one already there goes out at once.
    // Unscaled time keeps the limit at one second whatever the game's time scale; at 60 frames a
    // second that is about 60 looks.
    for (float waited = 0; waited < ShareControl::WAITING_TIME;
         waited += platform::Time::unscaledDeltaTime()) {
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) {
            if (sheet)
                sheet(file);
            else
                Log::Info("Share {0}", file.string());
            co_return;
        }
        co_await platform::NextFrame();
    }
    Log::Warning("Screenshot {0} not written in time: not shared", file.string());
    TellNotShared();
}

}  // namespace

std::filesystem::path ShareControl::PathName() {
    return DataFolder::Get() / SHARE_PHOTO_NAME;
}

void ShareControl::Share(std::filesystem::path pathName, std::string fileName, Step before,
                         Step after, platform::GameObject* owner) {
    platform::Scheduler::Get().Start(Capture(std::move(pathName), std::move(fileName),
                                             std::move(before), std::move(after), sheet_),
                                     "ShareControl.Share", owner);
}

void ShareControl::SharePopup(platform::GameObject& popup, platform::GameObject* logo,
                              platform::GameObject* shareButton,
                              platform::GameObject* closeButton) {
    const auto show = [](platform::GameObject* o, bool active) {
        if (o) o->SetActive(active);
    };
    // Both steps copy the pointers and the helper, since they run after SharePopup has returned.
    // The helper skips null objects.
    Share(
        [=] {
            show(logo, true);
            show(shareButton, false);
            show(closeButton, false);
        },
        [=] {
            show(logo, false);
            show(shareButton, true);
            show(closeButton, true);
        },
        &popup);
}

}  // namespace dino
