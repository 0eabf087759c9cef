#pragma once
// What an autoplay run leaves behind: a progress line every game-minute (game time,
// level, highest dinosaur, money, money per second) and, at the end, one JSON
// document with those rows, the speed of the run, what the bot did and what the
// invariant checks found.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dino::autoplay {

struct MinuteRow {
    int minute = 0;
    int level = 0;
    std::string highest;  // the highest dinosaur's kind, empty before the first
    int highestLevel = 0;
    std::string money;       // plain decimal text
    std::string moneyPer;    // per second, plain decimal text
    std::string moneyShort;  // as the screen shows it
    std::string moneyPerShort;
};

class AutoplayReport {
public:
    // progress: where the minute lines go (none when null).
    explicit AutoplayReport(std::FILE* progress) : progress_(progress) {}

    // Reads the game's values now; false when the game scene is not up.
    static bool Read(int minute, MinuteRow& row);
    void AddMinute(const MinuteRow& row);
    const std::vector<MinuteRow>& rows() const { return rows_; }
    static std::string FormatLine(const MinuteRow& row);

    // The document: the given summary with the rows added under "minutes".
    nlohmann::json Document(nlohmann::json summary) const;
    // Written whole to a sibling file first, then moved over the target.
    static bool Write(const std::filesystem::path& path, const nlohmann::json& document);

private:
    std::FILE* progress_;
    std::vector<MinuteRow> rows_;
};

}  // namespace dino::autoplay
