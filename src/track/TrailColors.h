#pragma once
// The colours of the runners' speed trails: each runner on the track takes one that
// no other runner has and gives it back when it leaves; with all of them taken a
// runner's trail is black.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace dino {

class TrailColors {
public:
    static constexpr std::array<std::string_view, 10> Palette{
        "FF3232", "FFEA00", "FFF600", "2AFF00", "00FF9C",
        "5CFFF5", "259BFF", "4D5EFF", "CC00FF", "FE82FF"};
    static constexpr std::string_view None = "000000";

    std::string Take();
    void Give(const std::string& color);
    // The colours no runner holds.
    const std::vector<std::string>& free() const { return free_; }

private:
    std::vector<std::string> free_{Palette.begin(), Palette.end()};
};

}  // namespace dino
