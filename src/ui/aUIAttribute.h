#pragma once
// The popup class and asset name that each popup id carries.
#include <optional>
#include <string_view>

#include "ui/eUI.h"

namespace dino {

struct aUIAttribute {
    std::string_view classType;  // the popup class's name (its ClassName)
    std::string_view name;       // the asset name of its template

    static bool Retrieve(eUI value, aUIAttribute& attribute);
    static std::optional<std::string_view> GetClassType(eUI value);
    static std::optional<std::string_view> GetFileName(eUI value);
    // The first id, in ascending order, whose class is classType; None if there is none.
    static eUI GetUIClassType(std::string_view classType);
};

}  // namespace dino
