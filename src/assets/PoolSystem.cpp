/*
 * Hands out named objects and takes them back. A request gets the oldest parked instance or a
 * newly loaded one, and either way outer_ records its id and name; Recover uses that entry to find
 * the list to park it in. The entries point at the keys of pools_, so a key must not be erased
 * while one refers to it.
 */
#include "assets/PoolSystem.h"

#include <algorithm>

#include "assets/ResourceStation.h"

namespace dino {

using platform::GameObject;
using platform::Log;

namespace {
// Parked or handed-out instances of one kind, and of all kinds, that fit without a new
// buffer; more only grow the lists once.
constexpr size_t ParkedRoom = 32;
constexpr size_t OutRoom = 128;
}  // namespace

std::unordered_map<std::string, std::vector<GameObject*>, TableKeyHash, std::equal_to<>>::iterator
PoolSystem::PoolOf(std::string_view objName) {
    auto it = pools_.find(objName);
    if (it != pools_.end()) return it;
    if (outer_.capacity() < OutRoom) outer_.reserve(OutRoom);
    // Growing the map may invalidate iterators but leaves its keys in place, so the pointers in
    // outer_ stay good.
    it = pools_.emplace(std::string(objName), Parked{}).first;
    it->second.reserve(ParkedRoom);
    return it;
}

GameObject* PoolSystem::GetInstance(Bundle bundle, std::string_view objName,
                                    std::string_view /*extension*/, platform::Transform* parent) {
    auto it = PoolOf(objName);
    if (!it->second.empty()) return &TakeOut(it->first, it->second, parent);
    GameObject* instance = ResourceStation::Instance().LoadInstance(bundle, objName, parent);
    if (instance == nullptr) return nullptr;
    outer_.push_back({instance->id(), &it->first});
    return instance;
}

GameObject& PoolSystem::TakeOut(const std::string& name, Parked& parked,
                                platform::Transform* parent) {
    GameObject& instance = *parked.front();
    instance.transform().SetParent(parent, false);
    instance.SetActive(true);
    parked.erase(parked.begin());
    outer_.push_back({instance.id(), &name});
    return instance;
}

void PoolSystem::Prewarm(Bundle bundle, std::string_view objName, int count) {
    auto it = PoolOf(objName);
    const std::string& name = it->first;
    // Comparing addresses is enough, because every entry points at the one key of its pool.
    const auto out = std::count_if(outer_.begin(), outer_.end(),
                                   [&name](const Out& o) { return o.name == &name; });
    // Counts both kinds: with 2 parked, 1 handed out and a count of 5, two more are made.
    for (auto made = static_cast<int>(it->second.size() + out); made < count; ++made) {
        GameObject* instance =
            ResourceStation::Instance().LoadInstance(bundle, objName, &transform());
        if (instance == nullptr) return;
        instance->SetActive(false);
        it->second.push_back(instance);
    }
}

void PoolSystem::Recover(GameObject* instance) {
    if (instance == nullptr) {
        Log::Error("revover is not exist!!!");
        return;
    }
    auto out = std::find_if(outer_.begin(), outer_.end(),
                            [id = instance->id()](const Out& o) { return o.id == id; });
    if (out != outer_.end()) {
        // Read before the last entry overwrites this one to close the gap.
        const std::string* name = out->name;
        *out = outer_.back();
        outer_.pop_back();
        instance->transform().SetParent(&transform(), false);
        pools_.find(*name)->second.push_back(instance);
    } else {
        // A second Recover of the same instance also ends here, as its entry is gone, so it is not
        // parked twice.
        Log::Error("{0} does not belong pool object", instance->name());
    }
    instance->SetActive(false);
}

}  // namespace dino
