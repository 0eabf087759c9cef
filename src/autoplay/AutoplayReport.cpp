/*
 * Collects rows of game values and turns them into text lines and a JSON document. Read fills a
 * row from the live game, AddMinute stores and prints it, and at the end Document joins the stored
 * rows to a summary that Write puts on disk. The lines use the shortened money text, the document
 * the full one.
 */
#include "autoplay/AutoplayReport.h"

#include "app/GameSystem.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "economy/ValueSystem.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"
#include "save/PlayerDataSystem.h"

namespace dino::autoplay {

// On false the row is left untouched; the start-up test comes first so that no values are read
// from a game still loading.
bool AutoplayReport::Read(int minute, MinuteRow& row) {
    if (!GameSystem::HasInstance() || GameSystem::Instance().startupStep() < 6) return false;
    const ValueSystem& values = ValueSystem::Instance();
    row.minute = minute;
    row.level = values.Level();
    row.highest = PlayerDataSystem::Instance().GetMaxDinosaur();
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    // 0 stands for no table, no dinosaur yet or a kind the table does not hold.
    row.highestLevel = table && !row.highest.empty() && table->ContainsKey(row.highest)
                           ? table->Level(row.highest)
                           : 0;
    row.money = values.Money().ToString();
    row.moneyPer = values.MoneyPer().ToString();
    row.moneyShort = Common::BigNumberString(values.Money());
    row.moneyPerShort = Common::BigNumberString(values.MoneyPer());
    return true;
}

std::string AutoplayReport::FormatLine(const MinuteRow& row) {
    // Minute 125 prints as 2:05, padded on the left to keep the columns in line.
    return fmt::format("{:3d}:{:02d}  level {:2d}  highest {} (level {})  money {}  per second {}",
                       row.minute / 60, row.minute % 60, row.level,
                       row.highest.empty() ? "-" : row.highest, row.highestLevel, row.moneyShort,
                       row.moneyPerShort);
}

void AutoplayReport::AddMinute(const MinuteRow& row) {
    rows_.push_back(row);
    if (progress_) {
        std::fprintf(progress_, "%s\n", FormatLine(row).c_str());
        // Flushed per line, so that progress shows at once even through a pipe.
        std::fflush(progress_);
    }
}

nlohmann::json AutoplayReport::Document(nlohmann::json summary) const {
    nlohmann::json minutes = nlohmann::json::array();
    for (const MinuteRow& r : rows_)
        minutes.push_back({{"minute", r.minute},
                           {"level", r.level},
                           {"highestDinosaur", r.highest},
                           {"highestLevel", r.highestLevel},
                           {"money", r.money},
                           {"moneyPerSecond", r.moneyPer}});
    summary["minutes"] = std::move(minutes);
    return summary;
}

bool AutoplayReport::Write(const std::filesystem::path& path, const nlohmann::json& document) {
    const platform::FileWrite written = platform::ReplaceFile(path, document.dump(2) + '\n');
    if (!written.Ok()) platform::Log::Error("Cannot write the autoplay report: {}", written.error);
    return written.Ok();
}

}  // namespace dino::autoplay
