#pragma once
// The end of start-up: the game root tells the loading screen to hide.
namespace dino {

class IInitialObserver {
public:
    virtual ~IInitialObserver() = default;
    virtual void OnInitialEnd() = 0;
};

class IInitialSubject {
public:
    virtual ~IInitialSubject() = default;
    virtual void Register(IInitialObserver* observer) = 0;
    virtual void NotifyEnd() = 0;
};

}  // namespace dino
