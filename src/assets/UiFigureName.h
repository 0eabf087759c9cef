#pragma once
// The DinosaurAnimate bundle holds two figures per dinosaur picture: the world figure
// under the picture's own name, and the figure the UI draws (the popups) under this one.
#include <string>
#include <string_view>

namespace dino {

inline std::string UiFigureName(std::string_view asset) {
    return std::string(asset) + "_UI";
}

}  // namespace dino
