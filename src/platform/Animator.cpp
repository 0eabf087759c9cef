/*
 * Plays one named clip at a time and writes its frame or pose to the object. Play picks the clip
 * and records the object's rest pose, Advance moves the time on, and ApplyPose works out the
 * picture for that time. Poses are applied to the recorded rest values, not to the current ones,
 * so they do not add up from frame to frame. The rest pose is therefore put back before another
 * state is recorded and when the object is disabled.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReducedMotion.h"
#include "platform/SpriteRenderer.h"

namespace dino::platform {

namespace {

// A pose under reduced motion: no shift, turn or growth; growing from small (or shrinking
// away) becomes a fade in (or out). A pose at scale 0 stays hidden at scale 0, so a hidden
// picture keeps out of the way of touches.
Pose Calm(Pose p) {
    // The mean size of x and y drives the fade: scale 0.5 becomes half the alpha at full size,
    // while 1.2 is capped at 1 and changes nothing.
    const float grown = (std::abs(p.scale.x) + std::abs(p.scale.y)) / 2;
    p.alpha *= std::min(grown, 1.0f);
    p.offset = {};
    p.turn = 0;
    p.scale = grown <= 0.001f ? Vec3{0, 0, 0} : Vec3{1, 1, 1};
    return p;
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
    const std::string name = clip.name;
    for (auto& c : clips_)
        if (c.name == name) {
            // Replaced in its own slot, so current_ stays valid and a running state goes on with
            // the new clip at its present time.
            c = std::move(clip);
            return;
        }
    // A copy, because currentState returns a reference into clips_, which push_back may move.
    const std::string currentName = currentState();
    clips_.push_back(std::move(clip));
    // The vector may have moved: find the current clip again.
    current_ = nullptr;
    for (auto& c : clips_)
        if (c.name == currentName) current_ = &c;
}

bool Animator::HasState(const std::string& name) const {
    for (const auto& c : clips_)
        if (c.name == name) return true;
    return false;
}

void Animator::CaptureRest() {
    Transform& t = transform();
    restPosition_ = t.localPosition();
    restScale_ = t.localScale();
    restTurn_ = t.localEulerZ();
    if (auto* s = Sprite())
        restAlpha_ = s->color().a;
    else if (auto* g = gameObject().GetComponent<Graphic>())
        restAlpha_ = g->color().a;
    restCaptured_ = true;
}

void Animator::Play(const std::string& name) {
    for (const auto& c : clips_) {
        if (c.name != name) continue;
        // A new state starts from the rest pose, not from the last state's pose.
        if (current_ && current_->pose && restCaptured_) RestorePose();
        current_ = &c;
        time_ = 0;
        // Comes after the restore above; otherwise the last state's shift and fade would be taken
        // for the rest pose.
        if (c.pose) CaptureRest();
        ApplyPose();
        return;
    }
    Log::Warning("Animator on {}: no state \"{}\"", gameObject().name(), name);
}

void Animator::Advance(float delta) {
    if (!current_) return;
    time_ += delta * speed_;
    if (!current_->loop && time_ >= current_->length) {
        // Held at the end so that the last frame or pose is shown exactly. Time beyond the end is
        // dropped: the next state starts at 0, and without one the clip stays on its last picture.
        time_ = current_->length;
        ApplyPose();
        if (!current_->next.empty()) Play(current_->next);
        return;
    }
    ApplyPose();
}

SpriteRenderer* Animator::Sprite() {
    if (!sprite_) sprite_ = gameObject().GetComponent<SpriteRenderer>();
    return sprite_;
}

void Animator::ApplyPose() {
    const AnimationClip& c = *current_;
    if (!c.frames.empty()) {
        float t = c.length > 0 ? time_ / c.length : 0;
        // Keeps the part within the current round: at 2.6 seconds of a one-second clip with four
        // frames, 0.6 * 4 = 2.4 picks frame 2.
        if (c.loop) t -= std::floor(t);
        size_t i = static_cast<size_t>(t * static_cast<float>(c.frames.size()));
        // A clip that has ended has t = 1, which would index one past the last frame.
        if (i >= c.frames.size()) i = c.frames.size() - 1;
        if (auto* s = Sprite())
            s->SetSprite(c.frames[i]);
        else if (auto* img = gameObject().GetComponent<Image>())
            img->SetSprite(c.frames[i]);
    }
    if (c.pose) {
        // The pose gets the time unwrapped, even in a looping clip, so its function has to repeat
        // by itself.
        const Pose p = ReducedMotion::On() ? Calm(c.pose(time_)) : c.pose(time_);
        Transform& t = transform();
        t.SetLocalPosition(restPosition_ + p.offset);
        t.SetLocalScale(Vec3::Scale(restScale_, p.scale));
        t.SetLocalEulerZ(restTurn_ + p.turn);
        if (auto* s = Sprite()) {
            Color col = s->color();
            col.a = restAlpha_ * p.alpha;
            s->SetColor(col);
        } else if (auto* g = gameObject().GetComponent<Graphic>()) {
            Color col = g->color();
            col.a = restAlpha_ * p.alpha;
            g->SetColor(col);
        }
    }
}

void Animator::RestorePose() {
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalScale(restScale_);
    transform().SetLocalEulerZ(restTurn_);
    if (auto* s = Sprite()) {
        Color col = s->color();
        col.a = restAlpha_;
        s->SetColor(col);
    } else if (auto* g = gameObject().GetComponent<Graphic>()) {
        Color col = g->color();
        col.a = restAlpha_;
        g->SetColor(col);
    }
}

// The state and its time are kept, so a later Advance carries on from where it stopped.
void Animator::OnDisable() {
    // Parked objects come back in their rest pose.
    if (current_ && current_->pose && restCaptured_) RestorePose();
}

}  // namespace dino::platform
