#pragma once
// Told whether any runner is on the track.
namespace dino {

class IHaveDinosaurRunObserver {
public:
    virtual ~IHaveDinosaurRunObserver() = default;
    virtual void RefreshHaveDinosaurRun(bool haveDinosaurRun) = 0;
};

class IHaveDinosaurRunSubject {
public:
    virtual ~IHaveDinosaurRunSubject() = default;
    virtual void RegisterHaveDinosaurRun(IHaveDinosaurRunObserver* observer) = 0;
    virtual void NotifyHaveDinosaurRun() = 0;
};

}  // namespace dino
