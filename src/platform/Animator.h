#pragma once
// Named animation states on an object. A clip is a list of frames (sprites
// shown on the object's SpriteRenderer or Image) and/or a procedural pose
// (offset, scale, turn, alpha as functions of time), played at a speed; a clip
// that does not loop may hand over to a next state when it ends.
#include <string>
#include <vector>

#include "platform/Action.h"
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/Sprite.h"

namespace dino::platform {

class SpriteRenderer;

struct Pose {
    Vec3 offset{};        // added to the rest position
    Vec3 scale{1, 1, 1};  // multiplies the rest scale
    float turn = 0;       // degrees added to the rest rotation
    float alpha = 1;      // multiplies the colour's alpha at rest
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<const Sprite*> frames;
    Action<Pose(float t)> pose;  // t in seconds since the state began
    std::string next;            // state after a clip that does not loop
};

class Animator : public Behaviour, public Registered<Animator> {
public:
    void AddClip(AnimationClip clip);
    bool HasState(const std::string& name) const;
    // Starts the state from its beginning; unknown names are logged and ignored.
    void Play(const std::string& name);
    const std::string& currentState() const { return current_ ? current_->name : empty_; }
    bool IsInState(const std::string& name) const { return currentState() == name; }
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    void Advance(float delta);
    void OnDisable() override;

private:
    // The object's sprite renderer, kept once found (components stay until the object
    // goes): a pose is applied every frame.
    SpriteRenderer* Sprite();
    void ApplyPose();
    void RestorePose();
    void CaptureRest();
    std::vector<AnimationClip> clips_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    Vec3 restPosition_{}, restScale_{1, 1, 1};
    float restTurn_ = 0, restAlpha_ = 1;
    bool restCaptured_ = false;
    SpriteRenderer* sprite_ = nullptr;
    static inline const std::string empty_{};
};

}  // namespace dino::platform
