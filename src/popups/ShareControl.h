#pragma once
// Takes a screenshot of the current screen into the data folder and hands the file
// to the share sheet. before and after run around the capture (to show a logo and
// hide buttons, say). A picture that could not be written, or does not appear within
// a second, is not shared, and a toast says so.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Action.h"

namespace dino::platform {
class GameObject;
}

namespace dino {

class ShareControl {
public:
    static constexpr const char* SHARE_PHOTO_NAME = "ScreenShot.png";
    static constexpr float WAITING_TIME = 1;
    using Step = platform::Action<void()>;
    // The platform's share sheet; without one the shared file is only logged.
    using ShareSheet = std::function<void(const std::filesystem::path& file)>;

    static std::filesystem::path PathName();
    static void SetShareSheet(ShareSheet sheet) { sheet_ = std::move(sheet); }

    static void Share() { Share(nullptr, nullptr); }
    // The capture stops when owner (if any) is destroyed: the steps may touch its objects.
    static void Share(Step before, Step after, platform::GameObject* owner = nullptr) {
        Share(PathName(), SHARE_PHOTO_NAME, std::move(before), std::move(after), owner);
    }
    static void Share(std::filesystem::path pathName, std::string fileName, Step before, Step after,
                      platform::GameObject* owner = nullptr);
    // A popup's picture: its logo shown and its two buttons hidden for the capture,
    // then the other way round. The buttons may be null; all belong to popup.
    static void SharePopup(platform::GameObject& popup, platform::GameObject* logo,
                           platform::GameObject* shareButton, platform::GameObject* closeButton);

private:
    static inline ShareSheet sheet_;
};

}  // namespace dino
