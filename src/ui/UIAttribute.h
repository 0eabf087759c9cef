#pragma once
// The popup class and asset name that each popup id carries.
#include <optional>
#include <string_view>

#include "ui/UI.h"

namespace dino {

struct UIAttribute {
    std::string_view classType;  // the popup class's name (its ClassName)
    std::string_view name;       // the asset name of its template

    static bool Retrieve(UI value, UIAttribute& attribute);
    static std::optional<std::string_view> GetClassType(UI value);
    static std::optional<std::string_view> GetFileName(UI value);
    // The first id, in ascending order, whose class is classType; None if there is none.
    static UI GetUIClassType(std::string_view classType);
};

}  // namespace dino
