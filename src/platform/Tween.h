#pragma once
// Tweens: presentation that moves, scales, turns and fades objects over time.
// Each tween belongs to a target object; when the object is destroyed its
// tweens end without calling back.
#include <cstdint>
#include <vector>

#include "platform/Action.h"
#include "platform/Ease.h"
#include "platform/Math.h"

namespace dino::platform {

class GameObject;
class Transform;
class RectTransform;
class TweenSystem;

class TweenRef {
public:
    TweenRef() = default;
    TweenRef(TweenSystem* s, uint64_t id) : system_(s), id_(id) {}
    TweenRef& SetEase(Ease ease);
    TweenRef& SetEase(const AnimationCurve& curve);  // the curve must outlive the tween
    TweenRef& SetDelay(float seconds);
    TweenRef& OnUpdate(Action<void()> fn);
    TweenRef& OnComplete(Action<void()> fn);
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t id() const { return id_; }

private:
    TweenSystem* system_ = nullptr;
    uint64_t id_ = 0;
};

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    static TweenSystem& Get();
    static bool Exists();

    TweenRef Move(Transform& t, Vec3 to, float duration);
    TweenRef LocalMove(Transform& t, Vec3 to, float duration);
    TweenRef MoveY(Transform& t, float to, float duration);
    TweenRef Scale(Transform& t, Vec3 to, float duration);
    TweenRef Scale(Transform& t, float to, float duration) {
        return Scale(t, Vec3{to, to, to}, duration);
    }
    TweenRef Rotate(Transform& t, float toZDegrees, float duration);
    TweenRef AnchorPosX(RectTransform& rt, float to, float duration);
    // With reduced motion the object holds still and its picture (sprite or image) dips
    // to half its alpha and back instead.
    TweenRef Shake(Transform& t, float duration, float strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
    // A number from..to over the duration, handed to the setter every frame.
    TweenRef To(GameObject& target, float from, float to, float duration,
                Action<void(float)> setter);
    // Fades anything with color()/SetColor(Color): sprites, images, texts.
    template <class Graphic>
    TweenRef Fade(Graphic& g, float toAlpha, float duration) {
        Graphic* p = &g;
        return To(g.gameObject(), g.color().a, toAlpha, duration, [p](float a) {
            Color c = p->color();
            c.a = a;
            p->SetColor(c);
        });
    }

    // Ends every tween of the target (with complete: jumps to the end and calls back).
    void Kill(const GameObject& target, bool complete = false);
    void Kill(uint64_t id, bool complete);
    bool IsActive(uint64_t id) const;
    size_t Count() const;

    void Update(float delta);
    void Compact();

    // For TweenRef.
    struct Tween;
    Tween* Find(uint64_t id);

    enum class Kind : uint8_t { Move, LocalMove, MoveY, Scale, Rotate, AnchorPosX, Shake, Float };
    struct Tween {
        uint64_t id;
        Kind kind;
        GameObject* target;
        Transform* transform;
        RectTransform* rect;
        Vec3 from, to, shakeOrigin;
        float duration, delay = 0;
        double elapsed = 0;
        Ease ease = Ease::OutQuad;
        const AnimationCurve* curve = nullptr;
        float strength = 0, randomness = 0;
        int vibrato = 0;
        bool fadeOut = false, started = false, done = false;
        // A shake under reduced motion: the object's alpha dips and comes back instead.
        bool pulse = false;
        Action<void(float)> setter;
        Action<void()> onUpdate, onComplete;
    };

private:
    TweenRef Add(Tween t);
    void Apply(Tween& t, float progress);
    void CaptureStart(Tween& t);

    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace dino::platform
