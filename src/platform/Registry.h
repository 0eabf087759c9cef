#pragma once
// Every live component of a built-in kind, in creation order, so that engine
// systems walk them without searching the scene.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dino::platform {

template <class T>
class Registered {
    using List = std::vector<Registered*>;

public:
    // The entries are cast to T only when read: while the base registers in its
    // constructor (and leaves in its destructor) the T around it does not exist.
    class View {
    public:
        class Iterator {
        public:
            explicit Iterator(typename List::const_iterator it) : it_(it) {}
            T* operator*() const { return static_cast<T*>(*it_); }
            Iterator& operator++() {
                ++it_;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return it_ != o.it_; }

        private:
            typename List::const_iterator it_;
        };
        explicit View(const List& list) : list_(&list) {}
        Iterator begin() const { return Iterator(list_->begin()); }
        Iterator end() const { return Iterator(list_->end()); }
        size_t size() const { return list_->size(); }
        bool empty() const { return list_->empty(); }
        T* operator[](size_t i) const { return static_cast<T*>((*list_)[i]); }

    private:
        const List* list_;
    };

    static View All() { return View(Entries()); }
    uint64_t creationSeq() const { return seq_; }

protected:
    Registered() : seq_(NextSeq()++) { Entries().push_back(this); }
    ~Registered() {
        auto& l = Entries();
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

private:
    static List& Entries() {
        static List list;
        return list;
    }
    static uint64_t& NextSeq() {
        static uint64_t seq = 0;
        return seq;
    }
    uint64_t seq_;
};

}  // namespace dino::platform
