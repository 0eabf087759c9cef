#pragma once
// What the atlas needs from an SVG sprite before rasterising it: the canvas size of
// the root element's viewBox, and an optional pivot written on the root element as
// data-pivot="x y" (canvas units from the top left, as the art list gives pivots).
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace dino {

struct SvgHeader {
    platform::Vec2 viewBoxSize;
    std::optional<platform::Vec2> pivot;  // 0..1 from the lower-left corner

    // Null, with the reason in error, when the root element or its viewBox is missing
    // or is not four numbers with a positive width and height.
    static std::optional<SvgHeader> Parse(std::string_view svg, std::string& error);
};

}  // namespace dino
