#pragma once
// The browser as the engine sees it: the page's touch, mouse and keys on the game's
// canvas, the page being hidden and shown, the browser's back button, the clock,
// links and downloads. Browser events arrive between frames through the functions
// the page calls (exported from WebPlatform.cpp) and wait in a queue for the frame.
#include <string>
#include <vector>

#include "platform/IPlatform.h"

namespace dino::platform::web {

class WebPlatform final : public IPlatform {
public:
    // Listens on the page's canvas (Module.canvas) and the page.
    WebPlatform();
    ~WebPlatform() override;

    void PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) override;
    double MonotonicSeconds() override;
    // The page cannot sleep: its frames come from the browser.
    void SleepSeconds(double) override {}
    bool OpenURL(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    bool ShareFile(const std::string& path, const std::string& title) override;
    // Clear of the notch and the home bar, as the page measures them (web/screen.js).
    Rect SafeArea(Vec2 screen) override;
    // A page can go back to the page it was opened from, and only where there is one.
    bool CanLeave() override;
    bool Leave() override;

    // Called by the page's listeners.
    static void Push(InputEvent event);
    static void Push(AppEvent event);
    // Whether input came since the last poll: the next animation frame draws at once.
    static bool InputWaiting();
};

}  // namespace dino::platform::web
