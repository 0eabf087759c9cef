#pragma once
// A dark overlay with a turning spinner while a rewarded video loads; the back key
// cannot close it.
#include "platform/Routine.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Image;
}

namespace dino {

class PopupLoading : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupLoading";
    static constexpr float SpinDegreesPerSecond = -270;

    // Set by the template.
    platform::Image* RawImageBlock = nullptr;
    platform::Image* ImageLoading = nullptr;

    void Show() override;
    void Hide() override;
    void EscapeDo() override {}
    void OnDestroy() override { spin_.Dispose(); }

private:
    platform::Disposable spin_;
};

}  // namespace dino
