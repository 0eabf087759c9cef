#pragma once
// Moves a UI element to an anchored y of the screen-ratio table, keeping its x.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace dino {

inline void SetAnchoredY(platform::RectTransform* rt, float y) {
    if (rt) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

inline void SetAnchoredY(platform::Component* c, float y) {
    if (c) SetAnchoredY(c->gameObject().GetComponent<platform::RectTransform>(), y);
}

}  // namespace dino
