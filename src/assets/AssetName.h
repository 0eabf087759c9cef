#pragma once
// Names that become part of a catalogue address. Only plain file names are allowed, so
// that no request can reach outside the bundle's folder.
#include <string_view>

namespace dino {

inline bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

}  // namespace dino
