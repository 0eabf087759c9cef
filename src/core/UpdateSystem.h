/*
 * Objects that implement IUpdate register with UpdateSystem, which asks each one at its turn
 * whether it is both active and enabled before ticking it.
 */
#pragma once
// The frame tick: every registered object's UpdateDo(), last registered first.
#include <vector>

#include "core/SceneSingleton.h"
#include "platform/Routine.h"

namespace dino {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual bool IsEnable() const = 0;
    virtual bool IsActive() const = 0;
    virtual void UpdateDo() = 0;
};

class UpdateSystem : public SceneSingleton<UpdateSystem> {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddToList(IUpdate* u);
    void RemoveFromList(IUpdate* u);
    bool Contains(const IUpdate* u) const;
    size_t Count() const;
    void UpdateDo();

private:
    // Not owned: an object has to be removed before it is destroyed, or the next walk would follow
    // a dangling pointer.
    std::vector<IUpdate*> updates;
    platform::Disposable subscription_;
    bool ticking_ = false;
    bool removedDuringTick_ = false;
};

}  // namespace dino
