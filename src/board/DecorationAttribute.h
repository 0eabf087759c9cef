#pragma once
// The background decorations in ascending bit order, each with its place in the world
// and its template name.
#include <array>
#include <string_view>

#include "platform/Math.h"
#include "save/SaveEnums.h"

namespace dino {

class DecorationAttribute {
public:
    constexpr DecorationAttribute(FeatureDeco value, std::string_view name, platform::Vec2 position)
        : value_(value), name_(name), position_(position) {}
    constexpr FeatureDeco Value() const { return value_; }
    constexpr std::string_view Name() const { return name_; }
    constexpr platform::Vec2 Position() const { return position_; }

    // The attribute of a single decoration; false for None and for combined bits.
    static bool Retrieve(FeatureDeco value, DecorationAttribute& output);
    static platform::Vec2 GetPosition(FeatureDeco value);
    // The decoration of a template or object name; false for any other name.
    static bool FromName(std::string_view name, FeatureDeco& output);

private:
    FeatureDeco value_;
    std::string_view name_;
    platform::Vec2 position_;
};

inline constexpr std::array<DecorationAttribute, 8> DecorationAttributes{{
    {FeatureDeco::TrackLand, "TrackLand", {0, 0}},
    {FeatureDeco::Endline, "Endline", {-4.375f, -2.2f}},
    {FeatureDeco::Shed, "Shed", {4.4f, 4.2f}},
    {FeatureDeco::Tree, "Tree", {-4.43f, 7.85f}},
    {FeatureDeco::Trilobite, "Trilobite", {3.05f, 8.11f}},
    {FeatureDeco::Egg, "Egg", {-5.44f, 5.39f}},
    {FeatureDeco::Volcanic, "Volcanic", {5.36f, -6.53f}},
    {FeatureDeco::Pool, "Pool", {-5.83f, 7.47f}},
}};

inline bool DecorationAttribute::Retrieve(FeatureDeco value, DecorationAttribute& output) {
    for (const DecorationAttribute& a : DecorationAttributes)
        if (a.Value() == value) {
            output = a;
            return true;
        }
    return false;
}

inline platform::Vec2 DecorationAttribute::GetPosition(FeatureDeco value) {
    DecorationAttribute a{FeatureDeco::None, "None", {0, 0}};
    return Retrieve(value, a) ? a.Position() : platform::Vec2{0, 0};
}

inline bool DecorationAttribute::FromName(std::string_view name, FeatureDeco& output) {
    for (const DecorationAttribute& a : DecorationAttributes)
        if (a.Name() == name) {
            output = a.Value();
            return true;
        }
    return false;
}

}  // namespace dino
