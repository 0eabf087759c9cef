#pragma once
// Components and behaviours: what a scene object is made of.
#include "platform/Math.h"

namespace dino::platform {

class GameObject;
class Transform;
class BoxCollider2D;

class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

// A component with an enabled flag and life-cycle hooks. Awake runs when the
// component is added, OnEnable when it becomes active and enabled, Start before
// the first frame in which it is active and enabled, OnDestroy when its object is
// destroyed at the end of a frame.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool started_ = false;
};

struct PointerEventData {
    Vec2 position;       // screen pixels, y down
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event
    Vec3 worldPosition;  // position through the main camera
    bool dragging = false;
    GameObject* pointerPress = nullptr;
};

// Touch handlers. The event system sends them to the topmost object under the
// finger that has one; drag, end-drag and up go to the object that was pressed.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(PointerEventData& /*e*/) {}
    virtual void OnPointerUp(PointerEventData& /*e*/) {}
    virtual void OnPointerClick(PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(PointerEventData& /*e*/) {}
    virtual void OnDrag(PointerEventData& /*e*/) {}
    virtual void OnEndDrag(PointerEventData& /*e*/) {}
};

}  // namespace dino::platform
