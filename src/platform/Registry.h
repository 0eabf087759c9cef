#pragma once
// Every live component of a built-in kind, in creation order, so that engine
// systems walk them without searching the scene.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace dino::platform {

template <class T>
class Registered {
public:
    static const std::vector<T*>& All() { return List(); }

protected:
    Registered() {
        seq_ = NextSeq()++;
        List().push_back(static_cast<T*>(this));
    }
    ~Registered() {
        auto& l = List();
        l.erase(std::remove(l.begin(), l.end(), static_cast<T*>(this)), l.end());
    }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;

public:
    uint64_t creationSeq() const { return seq_; }

private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
    static uint64_t& NextSeq() {
        static uint64_t seq = 0;
        return seq;
    }
    uint64_t seq_;
};

}  // namespace dino::platform
