#pragma once
// The operating system as the engine sees it: input and application events,
// a monotonic clock for pacing, links.
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace dino::platform {

enum class Key { Unknown, Escape, Space, F11, F12 };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type;
    Vec2 position{};  // screen pixels, top-left origin
    Key key = Key::Unknown;
};

enum class AppEvent { Pause, Resume, FocusGained, FocusLost, Quit };

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual void PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) = 0;
    // Seconds from an arbitrary start, for frame pacing in real time.
    virtual double MonotonicSeconds() = 0;
    virtual void SleepSeconds(double seconds) = 0;
    // Sleeps as SleepSeconds, but returns early when input arrives; an infinite wait
    // lasts until it does (only a platform with input may be asked for one).
    virtual void WaitSeconds(double seconds) { SleepSeconds(seconds); }
    virtual bool OpenURL(const std::string& url) = 0;
    // Whether the system has an app store where this game can be rated and others
    // found; the desktop and the browser have none.
    virtual bool HasAppStore() const { return false; }
    // Puts text on the desktop's clipboard; false when there is none.
    virtual bool SetClipboardText(const std::string& /*text*/) { return false; }
    // The text on the desktop's clipboard; nullopt when there is none or it holds no text.
    virtual std::optional<std::string> GetClipboardText() { return std::nullopt; }
    // Hands a file to the system's share sheet (the browser's: a download named title);
    // false when there is none and the game shows where the file is instead.
    virtual bool ShareFile(const std::string& /*path*/, const std::string& /*title*/) {
        return false;
    }
    // The part of the screen clear of notches, rounded corners and system bars, in screen
    // pixels (top-left origin); the whole screen where nothing covers it.
    virtual Rect SafeArea(Vec2 screen) { return {0, 0, screen.x, screen.y}; }
    // Whether the player can leave the game from inside it: a window closes; a web page
    // can only go back to the page before it, where there is one.
    virtual bool CanLeave() { return true; }
    // Leaves in the platform's own way: true when the platform does it (a page going
    // back in the browser's history, the game running on, saved, in case the player
    // comes back); false when the engine's loop is to end (a window).
    virtual bool Leave() { return false; }
};

// Events come from a queue the owner fills: the harness and the headless runs.
class ScriptedPlatform : public IPlatform {
public:
    void Push(InputEvent e) { input_.push_back(e); }
    void Push(AppEvent e) { app_.push_back(e); }
    void PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) override {
        input.insert(input.end(), input_.begin(), input_.end());
        app.insert(app.end(), app_.begin(), app_.end());
        input_.clear();
        app_.clear();
    }
    double MonotonicSeconds() override { return clock_; }
    void SleepSeconds(double s) override { clock_ += s; }
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool SetClipboardText(const std::string& text) override {
        clipboard = text;
        return true;
    }
    std::optional<std::string> GetClipboardText() override { return clipboard; }
    bool HasAppStore() const override { return appStore; }
    std::vector<std::string> opened;
    bool appStore = false;
    std::string clipboard;

private:
    std::vector<InputEvent> input_;
    std::vector<AppEvent> app_;
    double clock_ = 0;
};

}  // namespace dino::platform
