#pragma once
// Shows the saved game as a save code and puts it on the clipboard: the player pastes
// it somewhere safe, or into the game on another computer. Opened from the options.
#include <string>

#include "ui/GUIBase.h"

namespace dino::platform {
class Button;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class PopupExport : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupExport";
    // Characters of the code shown at each end of its preview.
    static constexpr size_t PreviewHead = 24;
    static constexpr size_t PreviewTail = 8;

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::Text* TextCode = nullptr;
    platform::Text* TextSummary = nullptr;
    platform::Text* TextInfo = nullptr;
    platform::Button* ButtonCopy = nullptr;
    platform::Button* ButtonClose = nullptr;

    const std::string& Code() const { return code_; }

    void Start() override;
    void Show() override;
    void Copy();
    void Close();

private:
    std::string code_;
};

}  // namespace dino
