#pragma once
// A short message on a pill near the bottom of the screen, above everything, that
// fades after a few seconds. A new toast replaces the one showing.
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {
class GameObject;
class Image;
class Text;
}  // namespace dino::platform

namespace dino {

class Toast : public platform::Behaviour {
public:
    static constexpr int CanvasOrder = 31000;
    static constexpr const char* ObjectName = "Toast";
    static constexpr double Seconds = 2.5;
    static constexpr double FadeSeconds = 0.4;

    static Toast& Show(std::string text);
    const std::string& text() const;

private:
    void Tick();
    void Paint(float alpha);
    static void Dismiss(platform::GameObject& toast);

    platform::Image* pill_ = nullptr;
    platform::Text* label_ = nullptr;
    platform::Disposable tick_;
    double elapsed_ = 0;
};

}  // namespace dino
