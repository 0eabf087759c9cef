#pragma once
// SDL events as engine input and application events.
#include "platform/IPlatform.h"

namespace dino::platform::sdl {

class SdlPlatform : public IPlatform {
public:
    SdlPlatform();
    void PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) override;
    double MonotonicSeconds() override;
    void SleepSeconds(double seconds) override;
    void WaitSeconds(double seconds) override;
    bool OpenURL(const std::string& url) override;
    bool SetClipboardText(const std::string& text) override;
    std::optional<std::string> GetClipboardText() override;

private:
    bool minimised_ = false;  // paused until the window comes back
};

}  // namespace dino::platform::sdl
