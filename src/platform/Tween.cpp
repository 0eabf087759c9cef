/*
 * Animates transforms, anchored positions, picture alpha and caller-supplied floats over time. The
 * starters build a Tween and append it to one vector; Update advances each live entry, captures
 * its start once the delay is over, applies the eased value and runs the callbacks. Finished,
 * killed or orphaned entries are just marked done, so indices stay valid during the walk, and
 * Compact removes them later. A TweenRef holds an id rather than a pointer to its entry, because
 * the vector can move; Find turns the id back into the entry. One TweenSystem may live at a time.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/ReducedMotion.h"
#include "platform/SpriteRenderer.h"

namespace dino::platform {
namespace {
TweenSystem* g_tweens = nullptr;

// The alpha of the object's picture: its sprite, else its image or text; -1 without one.
float PictureAlpha(GameObject& o) {
    if (const auto* s = o.GetComponent<SpriteRenderer>()) return s->color().a;
    if (const auto* g = o.GetComponent<Graphic>()) return g->color().a;
    return -1;
}

void SetPictureAlpha(GameObject& o, float a) {
    if (auto* s = o.GetComponent<SpriteRenderer>()) {
        Color c = s->color();
        c.a = a;
        s->SetColor(c);
    } else if (auto* g = o.GetComponent<Graphic>()) {
        Color c = g->color();
        c.a = a;
        g->SetColor(c);
    }
}
}  // namespace

TweenRef& TweenRef::SetEase(Ease ease) {
    if (auto* t = system_ ? system_->Find(id_) : nullptr) {
        t->ease = ease;
        t->curve = nullptr;
    }
    return *this;
}
TweenRef& TweenRef::SetEase(const AnimationCurve& curve) {
    // Only the address is kept, so the curve must outlive the tween. While set, it wins over ease
    // in Apply.
    if (auto* t = system_ ? system_->Find(id_) : nullptr) t->curve = &curve;
    return *this;
}
TweenRef& TweenRef::SetDelay(float seconds) {
    if (auto* t = system_ ? system_->Find(id_) : nullptr) t->delay = seconds;
    return *this;
}
TweenRef& TweenRef::OnUpdate(Action<void()> fn) {
    if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onUpdate = std::move(fn);
    return *this;
}
TweenRef& TweenRef::OnComplete(Action<void()> fn) {
    if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onComplete = std::move(fn);
    return *this;
}
void TweenRef::Kill(bool complete) {
    // A handle may outlive its system, so the pointer is compared with the live one before it is
    // used; Exists comes first because Get asserts.
    if (system_ && TweenSystem::Exists() && &TweenSystem::Get() == system_)
        system_->Kill(id_, complete);
}
bool TweenRef::IsActive() const {
    return system_ && TweenSystem::Exists() && &TweenSystem::Get() == system_ &&
           system_->IsActive(id_);
}

TweenSystem::TweenSystem() {
    assert(!g_tweens);
    g_tweens = this;
    tweens_.reserve(256);
}
TweenSystem::~TweenSystem() {
    g_tweens = nullptr;
}
TweenSystem& TweenSystem::Get() {
    assert(g_tweens && "no engine running");
    return *g_tweens;
}
bool TweenSystem::Exists() {
    return g_tweens != nullptr;
}

// Binary search, which works because Add appends rising ids and Compact keeps the order. A done
// tween counts as gone, so a late handle finds nothing. The pointer holds only until the next Add
// or Compact.
TweenSystem::Tween* TweenSystem::Find(uint64_t id) {
    auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                               [](const Tween& t, uint64_t v) { return t.id < v; });
    return it != tweens_.end() && it->id == id && !it->done ? &*it : nullptr;
}

TweenRef TweenSystem::Add(Tween t) {
    t.id = nextId_++;
    tweens_.push_back(std::move(t));
    return {this, tweens_.back().id};
}

static TweenSystem::Tween Make(TweenSystem::Kind kind, Transform& tr, float duration) {
    TweenSystem::Tween t{};
    t.kind = kind;
    t.transform = &tr;
    t.target = &tr.gameObject();
    t.duration = duration;
    t.ease = Ease::OutQuad;
    return t;
}

TweenRef TweenSystem::Move(Transform& tr, Vec3 to, float d) {
    Tween t = Make(Kind::Move, tr, d);
    t.to = to;
    return Add(std::move(t));
}
TweenRef TweenSystem::LocalMove(Transform& tr, Vec3 to, float d) {
    Tween t = Make(Kind::LocalMove, tr, d);
    t.to = to;
    return Add(std::move(t));
}
TweenRef TweenSystem::MoveY(Transform& tr, float to, float d) {
    Tween t = Make(Kind::MoveY, tr, d);
    t.to = {0, to, 0};
    return Add(std::move(t));
}
TweenRef TweenSystem::Scale(Transform& tr, Vec3 to, float d) {
    Tween t = Make(Kind::Scale, tr, d);
    t.to = to;
    return Add(std::move(t));
}
// The angle is lerped as plain degrees, with no wrap: from 350 to 10 it turns back through 340
// degrees.
TweenRef TweenSystem::Rotate(Transform& tr, float toZ, float d) {
    Tween t = Make(Kind::Rotate, tr, d);
    t.to = {0, 0, toZ};
    return Add(std::move(t));
}
TweenRef TweenSystem::AnchorPosX(RectTransform& rt, float to, float d) {
    Tween t = Make(Kind::AnchorPosX, rt.transform(), d);
    t.rect = &rt;
    t.to = {to, 0, 0};
    return Add(std::move(t));
}
TweenRef TweenSystem::Shake(Transform& tr, float d, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    Tween t = Make(Kind::Shake, tr, d);
    // Held still, it keeps its time so that whatever waits on it still waits.
    t.pulse = ReducedMotion::On();
    t.strength = t.pulse ? 0.0f : strength;
    t.vibrato = std::max(1, vibrato);
    t.randomness = randomness;
    t.fadeOut = fadeOut;
    t.ease = Ease::Linear;
    return Add(std::move(t));
}
TweenRef TweenSystem::To(GameObject& target, float from, float to, float d,
                         Action<void(float)> setter) {
    Tween t{};
    t.kind = Kind::Float;
    t.target = &target;
    t.transform = &target.transform();
    t.duration = d;
    t.from = {from, 0, 0};
    t.to = {to, 0, 0};
    t.setter = std::move(setter);
    t.started = true;  // the start value is given
    return Add(std::move(t));
}

// Runs when the delay ends or on a completing Kill, not at creation, so a delayed tween starts
// from wherever the object is by then.
void TweenSystem::CaptureStart(Tween& t) {
    t.started = true;
    switch (t.kind) {
        case Kind::Move:
            t.from = t.transform->position();
            break;
        case Kind::LocalMove:
            t.from = t.transform->localPosition();
            break;
        case Kind::MoveY:
            t.from = t.transform->position();
            break;
        case Kind::Scale:
            t.from = t.transform->localScale();
            break;
        case Kind::Rotate:
            t.from = {0, 0, t.transform->localEulerZ()};
            break;
        case Kind::AnchorPosX:
            t.from = {t.rect->anchoredPosition().x, 0, 0};
            break;
        case Kind::Shake:
            t.shakeOrigin = t.transform->localPosition();
            // -1 here marks an object without a picture, which the pulse then leaves alone.
            t.from = {PictureAlpha(t.transform->gameObject()), 0, 0};
            break;
        case Kind::Float:
            break;
    }
}

void TweenSystem::Apply(Tween& t, float p) {
    const float e = t.curve ? t.curve->Evaluate(p) : Evaluate(t.ease, p);
    switch (t.kind) {
        case Kind::Move:
            t.transform->SetPosition(Lerp(t.from, t.to, e));
            break;
        case Kind::LocalMove:
            t.transform->SetLocalPosition(Lerp(t.from, t.to, e));
            break;
        case Kind::MoveY: {
            // Read afresh so that x and z stay free for other movers.
            Vec3 pos = t.transform->position();
            pos.y = Lerp(t.from.y, t.to.y, e);
            t.transform->SetPosition(pos);
            break;
        }
        case Kind::Scale:
            t.transform->SetLocalScale(Lerp(t.from, t.to, e));
            break;
        case Kind::Rotate:
            t.transform->SetLocalEulerZ(Lerp(t.from.z, t.to.z, e));
            break;
        case Kind::AnchorPosX: {
            Vec2 a = t.rect->anchoredPosition();
            a.x = Lerp(t.from.x, t.to.x, e);
            t.rect->SetAnchoredPosition(a);
            break;
        }
        case Kind::Shake: {
            if (t.pulse) {
                // The alpha dips to half midway and comes back: from 0.8 it is about 0.4 at p =
                // 0.5. At p = 1 the saved value is used as it is, since the sine of a rounded pi
                // is not exactly zero.
                if (t.from.x >= 0)
                    SetPictureAlpha(t.transform->gameObject(),
                                    t.from.x * (p >= 1 ? 1 : 1 - 0.5f * std::sin(p * 3.14159265f)));
                break;
            }
            if (p >= 1) {
                // Ends exactly on the captured spot; any other local move made meanwhile is
                // overwritten.
                t.transform->SetLocalPosition(t.shakeOrigin);
                break;
            }
            // Works from p, not e, so easing has no effect on a shake. Strength 0.4 with fadeOut
            // gives 0.3 at p = 0.25.
            const float amp = t.strength * (t.fadeOut ? 1 - p : 1);
            // The direction advances half a turn per vibrato, with up to randomness degrees of
            // jitter either way: vibrato 10 makes five turns.
            const float angle = Random::Range(-t.randomness, t.randomness) * 3.14159265f / 180.0f +
                                p * t.vibrato * 3.14159265f;
            t.transform->SetLocalPosition(t.shakeOrigin +
                                          Vec3{std::cos(angle) * amp, std::sin(angle) * amp, 0});
            break;
        }
        case Kind::Float:
            if (t.setter) t.setter(Lerp(t.from.x, t.to.x, e));
            break;
    }
}

void TweenSystem::Update(float delta) {
    // Tweens added during the walk start next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].done) continue;
        Tween& t = tweens_[i];
        // The object must still be in memory here, even when destroyed. Its tween ends without
        // onComplete.
        if (t.target->destroyed()) {
            t.done = true;
            continue;
        }
        t.elapsed += delta;
        if (t.elapsed < t.delay) continue;
        if (!t.started) CaptureStart(t);
        const double run = t.elapsed - t.delay;
        // Small tolerance: frame steps of 1/60 s must finish a 0.5 s tween on frame 30.
        const bool finished = t.duration <= 0 || run >= t.duration - 1e-6;
        const float p = finished ? 1.0f : static_cast<float>(run / t.duration);
        Apply(t, p);
        // Callbacks may add tweens (moving the vector): copy them out first.
        if (tweens_[i].onUpdate) {
            Action<void()> fn = tweens_[i].onUpdate;
            fn();
        }
        // onUpdate may have killed this tween, so done is checked again before onComplete. The
        // entry is indexed anew because t dangles once the vector has moved.
        if (finished && !tweens_[i].done) {
            tweens_[i].done = true;
            Action<void()> fn = std::move(tweens_[i].onComplete);
            if (fn) fn();
        }
    }
}

void TweenSystem::Kill(uint64_t id, bool complete) {
    Tween* t = Find(id);
    if (!t) return;
    if (complete) {
        // A tween still in its delay has no start yet; without this a shake would end at an origin
        // that was never captured.
        if (!t->started) CaptureStart(*t);
        Apply(*t, 1.0f);
        t->done = true;
        Action<void()> fn = std::move(t->onComplete);
        if (fn) fn();
    } else {
        // A pulse gives its picture back its alpha; a shake stays where it was.
        if (t->pulse && t->started) Apply(*t, 1.0f);
        t->done = true;
    }
}

void TweenSystem::Kill(const GameObject& target, bool complete) {
    // The size is read at each step, so tweens for this target that a completion callback adds are
    // killed too.
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (!tweens_[i].done && tweens_[i].target == &target) Kill(tweens_[i].id, complete);
}

bool TweenSystem::IsActive(uint64_t id) const {
    // Find only reads, hence the cast. A tween waiting out its delay counts as active.
    return const_cast<TweenSystem*>(this)->Find(id) != nullptr;
}

size_t TweenSystem::Count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done; }));
}

// Must not run inside Update's walk, where it would shift the entries under the index and leave
// count too large. remove_if keeps the id order that Find relies on.
void TweenSystem::Compact() {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }),
        tweens_.end());
}

}  // namespace dino::platform
