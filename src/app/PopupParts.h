#pragma once
// The pieces every popup template is made of: the dimmed root, the cream panel, its
// header, its close button, wide labelled buttons and body text.
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace dino::platform {
class Button;
}

namespace dino::ui {

// A full-screen popup: a dim backdrop that takes every touch, and its root.
platform::GameObject& PopupRoot(const char* name, platform::Transform* parent, float dim = 0.62f);
platform::GameObject& Panel(platform::Transform& parent, const char* sprite, platform::Vec2 size,
                            platform::Vec2 position = {0, 0});
platform::GameObject& Header(platform::Transform& panel, const char* textId, float y);
platform::Button& CloseButton(platform::Transform& panel);
// A wide button with a label.
platform::Button& WideButton(platform::Transform& parent, const char* name, const char* sprite,
                             const char* textId, platform::Vec2 position,
                             platform::Vec2 size = {400, 156});
platform::Text& Body(platform::Transform& panel, const char* textId, platform::Vec2 position,
                     platform::Vec2 size);

}  // namespace dino::ui
