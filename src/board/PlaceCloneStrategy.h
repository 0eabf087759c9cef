#pragma once
// How the board lays its places out: one strategy for level 1, one for levels 2 to 7,
// one from level 8 on. Positions and scales are local to the board object.
#include <array>
#include <memory>

#include "platform/Math.h"

namespace dino {

class Place;
class PlaceGroup;

class IPlaceCloneStrategy {
public:
    explicit IPlaceCloneStrategy(PlaceGroup& placeGroup) : PlaceGroup_(placeGroup) {}
    virtual ~IPlaceCloneStrategy() = default;
    // Creates and lays out every place of the current level (start-up).
    virtual void RecoverPlace() = 0;
    // Adds the place of a level just reached.
    virtual void AddPlace() = 0;

protected:
    // A new place from the "Place" template, appended to the board; null when the
    // template cannot be instanced.
    Place* ClonePlace();
    PlaceGroup& placeGroup() const { return PlaceGroup_; }

private:
    PlaceGroup& PlaceGroup_;
};

class PlaceCloneStrategyContext {
public:
    void SetStrategy(std::unique_ptr<IPlaceCloneStrategy> strategy) {
        PlaceCloneStrategy = std::move(strategy);
    }
    void RecoverPlace() {
        if (PlaceCloneStrategy) PlaceCloneStrategy->RecoverPlace();
    }
    void AddPlace() {
        if (PlaceCloneStrategy) PlaceCloneStrategy->AddPlace();
    }

    std::unique_ptr<IPlaceCloneStrategy> PlaceCloneStrategy;
};

class PlaceCloneLv1 : public IPlaceCloneStrategy {
public:
    static constexpr float SpaceX = 3.0f;
    static constexpr float SpaceY = 4.0f;

    using IPlaceCloneStrategy::IPlaceCloneStrategy;
    void RecoverPlace() override;
    void AddPlace() override {}
};

class PlaceCloneLv2_7 : public IPlaceCloneStrategy {
public:
    static constexpr std::array<platform::Vec2, 6> Starts{
        {{-1.75f, -3.1f}, {-1.75f, -3.1f}, {-1.5f, -4}, {-1.5f, -4}, {-1.5f, -4}, {-1.5f, -4}}};
    static constexpr std::array<platform::Vec2, 6> Spaces{
        {{3.5f, 3.1f}, {3.5f, 3.1f}, {3, 2.5f}, {3, 2.5f}, {3, 2}, {3, 2}}};
    static constexpr std::array<float, 6> Scales{1.0f, 1.0f, 0.9f, 0.9f, 0.8f, 0.8f};

    PlaceCloneLv2_7(PlaceGroup& placeGroup, int level);
    void RecoverPlace() override;
    void AddPlace() override;

    const int AddPlaceCount;

private:
    void Layout(Place& place, int index) const;
    int level_;
};

class PlaceCloneLv8_More : public IPlaceCloneStrategy {
public:
    PlaceCloneLv8_More(PlaceGroup& placeGroup, int level);
    void RecoverPlace() override;
    void AddPlace() override;

    const int AddPlaceCount;

private:
    void Layout() const;
    int level_;
};

}  // namespace dino
