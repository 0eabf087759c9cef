#pragma once
// The observer pair of the player data service.
namespace dino {

struct PlayerData;

class IPlayerDataObserver {
public:
    // Leaves the service's list, so that a dying observer is never called.
    virtual ~IPlayerDataObserver();
    // The unlocked decorations changed.
    virtual void OnChange() = 0;
    // The saved game has just been loaded (the tutorial takes its step and tips here).
    virtual void OnLoaded(const PlayerData&) {}
};

class IPlayerDataSubject {
public:
    virtual ~IPlayerDataSubject() = default;
    virtual void Register(IPlayerDataObserver* observer) = 0;
    virtual void UnRegister(IPlayerDataObserver* observer) = 0;
    virtual void NotifyChange() = 0;
};

}  // namespace dino
