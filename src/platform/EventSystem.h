#pragma once
// Routes the pointer: a press goes to the topmost object under it that has a
// pointer handler, UI before world; drag, end-drag and up go to the object that
// was pressed. On release: up, then click (only when no drag began), then end-drag.
#include <vector>

#include "platform/Component.h"
#include "platform/IPlatform.h"

namespace dino::platform {

class UiLayout;

class EventSystem {
public:
    // Movement in screen pixels before a press becomes a drag.
    void SetDragThreshold(float pixels) { threshold_ = pixels; }

    void Process(const std::vector<InputEvent>& events, UiLayout& ui, Vec2 screen);
    // The object under a screen point that would receive a press, or null.
    GameObject* Raycast(Vec2 screen, UiLayout& ui);
    GameObject* pressed() const { return pressed_; }
    bool dragging() const { return data_.dragging; }
    void Forget(const GameObject& object);
    void Reset();

private:
    void Down(Vec2 pos, UiLayout& ui);
    void Move(Vec2 pos);
    void Up(Vec2 pos);
    template <class Fn>
    void Send(GameObject* target, Fn fn);
    GameObject* RaycastWorld(Vec2 screen);

    float threshold_ = 10;
    GameObject* pressed_ = nullptr;
    PointerEventData data_;
    bool down_ = false;
    std::vector<IPointerHandler*> handlers_;
    struct Hit {
        int layer, order;
        uint64_t seq;
        GameObject* object;
    };
    std::vector<Hit> hits_;
};

// First object from o upwards that has an enabled pointer handler.
GameObject* FindPointerHandlerObject(GameObject* o);

}  // namespace dino::platform
