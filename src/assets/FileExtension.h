#pragma once
// File extensions of catalogue addresses. Templates and atlases are not single files
// on disk (templates are code, an atlas is a folder); their extensions only name them.
#include <string_view>

namespace dino {

struct FileExtension {
    static constexpr std::string_view Json = ".json";
    static constexpr std::string_view PNG = ".png";
    static constexpr std::string_view JPG = ".jpg";
    static constexpr std::string_view Audio_wav = ".wav";
    static constexpr std::string_view Audio_mp3 = ".mp3";
    static constexpr std::string_view Font = ".ttf";
    static constexpr std::string_view Template = ".template";
    static constexpr std::string_view SpriteAtlas = ".spriteatlas";
    static constexpr std::string_view Material = ".mat";
    static constexpr std::string_view TuningAsset = ".json";
};

}  // namespace dino
