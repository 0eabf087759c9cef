#pragma once
// The background decorations in ascending bit order, each with its place in the world
// and its template name.
#include <array>
#include <string_view>

#include "platform/Math.h"
#include "save/SaveEnums.h"

namespace dino {

class aFDAttribute {
public:
    constexpr aFDAttribute(eFeatureDeco value, std::string_view name, platform::Vec2 position)
        : value_(value), name_(name), position_(position) {}
    constexpr eFeatureDeco Value() const { return value_; }
    constexpr std::string_view Name() const { return name_; }
    constexpr platform::Vec2 Position() const { return position_; }

    // The attribute of a single decoration; false for None and for combined bits.
    static bool Retrieve(eFeatureDeco value, aFDAttribute& output);
    static platform::Vec2 GetPosition(eFeatureDeco value);

private:
    eFeatureDeco value_;
    std::string_view name_;
    platform::Vec2 position_;
};

inline constexpr std::array<aFDAttribute, 8> FeatureDecos{{
    {eFeatureDeco::TrackLand, "TrackLand", {0, 0}},
    {eFeatureDeco::Endline, "Endline", {-4.375f, -2.2f}},
    {eFeatureDeco::Shed, "Shed", {4.4f, 4.2f}},
    {eFeatureDeco::Tree, "Tree", {-4.43f, 7.85f}},
    {eFeatureDeco::Trilobite, "Trilobite", {3.05f, 8.11f}},
    {eFeatureDeco::Egg, "Egg", {-5.44f, 5.39f}},
    {eFeatureDeco::Volcanic, "Volcanic", {5.36f, -6.53f}},
    {eFeatureDeco::Pool, "Pool", {-5.83f, 7.47f}},
}};

inline bool aFDAttribute::Retrieve(eFeatureDeco value, aFDAttribute& output) {
    for (const aFDAttribute& a : FeatureDecos)
        if (a.Value() == value) {
            output = a;
            return true;
        }
    return false;
}

inline platform::Vec2 aFDAttribute::GetPosition(eFeatureDeco value) {
    aFDAttribute a{eFeatureDeco::None, "None", {0, 0}};
    return Retrieve(value, a) ? a.Position() : platform::Vec2{0, 0};
}

}  // namespace dino
