#pragma once
// A list of observers without duplicates, told in registration order. An observer
// may leave (or another may join) while being told: the leaver's slot is emptied and
// swept after the walk, a newcomer is first told next time.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace dino {

template <class Observer>
class ObserverList {
public:
    void Add(Observer* observer) {
        if (observer == nullptr || Contains(observer)) return;
        observers_.push_back(observer);
    }
    void Remove(Observer* observer) {
        auto it = std::find(observers_.begin(), observers_.end(), observer);
        if (it == observers_.end()) return;
        if (depth_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            observers_.erase(it);
        }
    }
    bool Contains(const Observer* observer) const {
        return std::find(observers_.begin(), observers_.end(), observer) != observers_.end();
    }
    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(observers_.begin(), observers_.end(), [](auto* o) { return o; }));
    }

    template <class Call>
    void Notify(Call&& call) {
        ++depth_;
        const size_t count = observers_.size();
        for (size_t i = 0; i < count; ++i)
            if (Observer* o = observers_[i]) call(*o);
        if (--depth_ == 0 && holes_) {
            std::erase(observers_, nullptr);
            holes_ = false;
        }
    }

private:
    std::vector<Observer*> observers_;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace dino
