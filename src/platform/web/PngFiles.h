#pragma once
// PNG files to and from the engine's pixels, without SDL_image: stb_image and
// stb_image_write (Debian's libstb-dev).
#include <cstdint>
#include <string>

#include "platform/IRenderer.h"

namespace dino::platform::web {

// !ok (logged) when the file is missing or not a picture.
Pixels LoadPng(const std::string& path);
// rows of width 32-bit ARGB pixels
bool SavePng(const std::string& path, const uint32_t* argb, int width, int height);

}  // namespace dino::platform::web
