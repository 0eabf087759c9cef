/*
 * Builds the binary key that tells text pictures apart.
 */
#include "platform/TextCache.h"

#include <cstring>

namespace dino::platform {

namespace {

void AppendInt(std::string& out, int value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

}  // namespace

void TextKey(std::string& out, std::string_view font, int px, std::string_view line, int outline) {
    out.clear();
    AppendInt(out, px);
    AppendInt(out, outline);
    // Without the length, font "ab" with line "c" would share a key with font "a" and line "bc".
    AppendInt(out, static_cast<int>(font.size()));
    out.append(font);
    out.append(line);
}

}  // namespace dino::platform
