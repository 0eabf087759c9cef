#pragma once
// The bot's finger: the pointer events it queues reach the engine through the
// platform, on the same path as a player's mouse, after the real platform's own
// events (a window's close button still works while the bot plays).
#include <memory>
#include <vector>

#include "platform/IPlatform.h"

namespace dino::autoplay {

class BotInput : public platform::IPlatform {
public:
    explicit BotInput(std::unique_ptr<platform::IPlatform> inner);

    void Push(platform::InputEvent e) { input_.push_back(e); }
    void Push(platform::AppEvent e) { app_.push_back(e); }

    void PollEvents(std::vector<platform::InputEvent>& input,
                    std::vector<platform::AppEvent>& app) override;
    double MonotonicSeconds() override { return inner_->MonotonicSeconds(); }
    void SleepSeconds(double seconds) override { inner_->SleepSeconds(seconds); }
    bool OpenURL(const std::string& url) override { return inner_->OpenURL(url); }
    bool SetClipboardText(const std::string& text) override {
        return inner_->SetClipboardText(text);
    }
    std::optional<std::string> GetClipboardText() override { return inner_->GetClipboardText(); }
    platform::Rect SafeArea(platform::Vec2 screen) override { return inner_->SafeArea(screen); }
    bool CanLeave() override { return inner_->CanLeave(); }
    bool Leave() override { return inner_->Leave(); }

private:
    std::unique_ptr<platform::IPlatform> inner_;
    std::vector<platform::InputEvent> input_;
    std::vector<platform::AppEvent> app_;
};

}  // namespace dino::autoplay
