/*
 * Stores a callable of any fitting type inside the object and reaches it through a table of four
 * functions made for that type. Construction fills the buffer and picks the table; copy, move,
 * call and destroy then go through it. A null ops_ is the one mark of an empty Action, and the
 * buffer holds a live object exactly while ops_ is set.
 */
#pragma once
// A callable with inline storage: never allocates, so callbacks can be made and
// dropped inside the frame loop. Captures larger than the buffer fail to compile.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace dino::platform {

template <class Sig, size_t Capacity = 48>
class Action;

template <class R, class... Args, size_t Capacity>
class Action<R(Args...), Capacity> {
public:
    Action() = default;
    Action(std::nullptr_t) {}  // NOLINT
    // Without this condition, copying a non-const Action would pick this template over the copy
    // constructor and try to store an Action inside itself.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Action>>>
    Action(F&& f) {  // NOLINT: implicit, like std::function
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "capture too large for Action");
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        new (buffer_) Fn(std::forward<F>(f));
        // Set after the callable is built, so a constructor that throws leaves no table pointing
        // at a dead buffer.
        ops_ = &OpsFor<Fn>;
    }
    Action(const Action& o) { CopyFrom(o); }
    Action(Action&& o) noexcept { MoveFrom(o); }
    Action& operator=(const Action& o) {
        // Self-assignment would otherwise destroy the callable before copying from it.
        if (this != &o) {
            Clear();
            CopyFrom(o);
        }
        return *this;
    }
    Action& operator=(Action&& o) noexcept {
        if (this != &o) {
            Clear();
            MoveFrom(o);
        }
        return *this;
    }
    ~Action() { Clear(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Must not be called while empty, as ops_ is used unchecked; test with operator bool first.
    // The const_cast lets a const Action run a callable that changes its own captures.
    R operator()(Args... args) const {
        return ops_->call(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
    }
    void Clear() {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        R (*call)(void*, Args&&...);
        void (*copy)(void* dst, const void* src);
        // Moves and also destroys the source's callable, which is why MoveFrom just nulls the
        // source's ops_ and never calls destroy on it.
        void (*move)(void* dst, void* src);
        void (*destroy)(void*);
    };
    template <class Fn>
    static constexpr Ops OpsFor = {
        [](void* p, Args&&... a) -> R { return (*static_cast<Fn*>(p))(std::forward<Args>(a)...); },
        [](void* d, const void* s) { new (d) Fn(*static_cast<const Fn*>(s)); },
        [](void* d, void* s) {
            new (d) Fn(std::move(*static_cast<Fn*>(s)));
            static_cast<Fn*>(s)->~Fn();
        },
        [](void* p) { static_cast<Fn*>(p)->~Fn(); },
    };
    void CopyFrom(const Action& o) {
        if (o.ops_) o.ops_->copy(buffer_, o.buffer_);
        ops_ = o.ops_;
    }
    void MoveFrom(Action& o) {
        if (o.ops_) o.ops_->move(buffer_, o.buffer_);
        ops_ = o.ops_;
        o.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace dino::platform
