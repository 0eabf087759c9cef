#pragma once
// While the saved game cannot be written (a read-only or full disk), a card at the
// top of the screen says so: the player keeps playing from what was read, knowing
// that nothing is kept. A tap hides it; it comes back when saving fails again after
// it had worked.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {
class GameObject;
class Text;
}  // namespace dino::platform

namespace dino {

class SaveNotice : public platform::Behaviour, public platform::IPointerHandler {
public:
    static constexpr int CanvasOrder = 20000;  // above the popups, below a toast
    static constexpr const char* ObjectName = "SaveNotice";

    // The notice of the game scene, hidden until saving fails.
    static SaveNotice& Build();

    void OnPointerClick(platform::PointerEventData& e) override;
    bool IsShown() const;
    platform::GameObject* card() const { return card_; }

private:
    void Tick();
    void Fill();

    platform::GameObject* card_ = nullptr;
    platform::Text* title_ = nullptr;
    platform::Text* body_ = nullptr;
    platform::Disposable tick_;
    bool dismissed_ = false;
};

}  // namespace dino
