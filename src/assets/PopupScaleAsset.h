#pragma once
// The tuning asset "AnimationCurve": the curve that popups scale in by.
#include <memory>
#include <string>
#include <string_view>

#include "assets/Asset.h"
#include "platform/Ease.h"

namespace dino {

class PopupScaleAsset : public Asset {
public:
    PopupScaleAsset(std::string name, platform::AnimationCurve curve)
        : Asset(std::move(name)), PopupScale(std::move(curve)) {}

    // {"PopupScale": [{"time", "value", "inTangent", "outTangent"}, ...]}, times rising.
    // Null, with the reason in error, for any other text.
    static std::unique_ptr<PopupScaleAsset> Parse(std::string name, std::string_view text,
                                                  std::string& error);

    const platform::AnimationCurve PopupScale;
};

}  // namespace dino
