/*
 * Converts between PNG files and pixels packed as 32-bit ARGB, with alpha in the top byte. stb
 * works on bytes in R, G, B, A order, so both directions repack every pixel. Saving encodes the
 * whole picture in memory before ReplaceFile is called, so a failed encoding leaves the target
 * path untouched.
 */
#include "platform/web/PngFiles.h"

#include <string>
#include <vector>

#include "platform/FileWrite.h"
#include "platform/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace dino::platform::web {

Pixels LoadPng(const std::string& path) {
    Pixels out;
    int w = 0, h = 0, channels = 0;
    // Asking for 4 channels makes stb expand grey and RGB pictures to RGBA, which the fixed step
    // of 4 bytes below relies on; channels gets the file's own count.
    stbi_uc* rgba = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!rgba) {
        Log::Error("Cannot load image {}: {}", path, stbi_failure_reason());
        return out;
    }
    out.width = w;
    out.height = h;
    out.argb.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < out.argb.size(); ++i) {
        const stbi_uc* p = rgba + i * 4;
        // Bytes 10 20 30 FF (hex) become 0xFF102030.
        out.argb[i] = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                      static_cast<uint32_t>(p[1]) << 8 | p[2];
    }
    stbi_image_free(rgba);
    out.ok = w > 0 && h > 0;
    return out;
}

bool SavePng(const std::string& path, const uint32_t* argb, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size() / 4; ++i) {
        const uint32_t c = argb[i];
        rgba[i * 4] = static_cast<uint8_t>(c >> 16);
        rgba[i * 4 + 1] = static_cast<uint8_t>(c >> 8);
        rgba[i * 4 + 2] = static_cast<uint8_t>(c);
        rgba[i * 4 + 3] = static_cast<uint8_t>(c >> 24);
    }
    std::string png;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches the string
    // through context.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4) == 0)
        return false;
    const FileWrite written = ReplaceFile(path, png);
    if (!written.Ok()) Log::Error("Cannot save the picture: {}", written.error);
    return written.Ok();
}

}  // namespace dino::platform::web
