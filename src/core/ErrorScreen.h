#pragma once
// Shown instead of the game when neither save slot can be read: says what
// happened and where the data is, and lets the player quit. Nothing is written,
// so the player's data stays as it was for a later version or for support.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace dino {

class SaveErrorScreen : public platform::Behaviour, public platform::IPointerHandler {
public:
    // Builds the screen on a new top canvas, texts in the device language.
    static SaveErrorScreen& Show(const std::vector<std::string>& dataLocations);

    void OnPointerClick(platform::PointerEventData& e) override;
    platform::GameObject* quitButton() const { return quit_; }

private:
    platform::GameObject* quit_ = nullptr;
};

}  // namespace dino
