/*
 * Turns JSON text into a PopupScaleAsset. Keyframes are checked in order and the first bad one
 * ends the parse, so a partly filled curve is never returned.
 */
#include "assets/PopupScaleAsset.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <vector>

namespace dino {

std::unique_ptr<PopupScaleAsset> PopupScaleAsset::Parse(std::string name, std::string_view text,
                                                        std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the text is not a JSON object document";
        return nullptr;
    }
    auto curve = root.find("PopupScale");
    if (curve == root.end() || !curve->is_array() || curve->empty()) {
        error = "member \"PopupScale\" should be a non-empty array of keyframes";
        return nullptr;
    }
    std::vector<platform::AnimationCurve::Key> keys;
    for (size_t i = 0; i < curve->size(); ++i) {
        const auto& k = (*curve)[i];
        float field[4] = {0, 0, 0, 0};
        const char* names[4] = {"time", "value", "inTangent", "outTangent"};
        for (int f = 0; f < 4; ++f) {
            // Each later test asks is_object first, so a keyframe that is not an object fails at
            // "time". A tangent that is present but not a number is refused as well.
            auto it = k.is_object() ? k.find(names[f]) : k.end();
            // Tangents may be left out (flat); time and value may not.
            if (k.is_object() && it == k.end() && f >= 2) continue;
            if (!k.is_object() || it == k.end() || !it->is_number()) {
                error = fmt::format("member \"PopupScale\"[{}].{} should be a number", i, names[f]);
                return nullptr;
            }
            field[f] = it->get<float>();
        }
        // Equal times are refused too: 0, 0.2, 0.2 fails at index 2. The first keyframe may have
        // any time.
        if (!keys.empty() && field[0] <= keys.back().time) {
            error = fmt::format(
                "member \"PopupScale\"[{}].time should be later than the key before", i);
            return nullptr;
        }
        keys.push_back({field[0], field[1], field[2], field[3]});
    }
    return std::make_unique<PopupScaleAsset>(std::move(name),
                                             platform::AnimationCurve(std::move(keys)));
}

}  // namespace dino
