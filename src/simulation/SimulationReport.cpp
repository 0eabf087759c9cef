/*
 * Turns checkpoints into JSON rows and progress lines, and writes the finished document to disk.
 */
#include "simulation/SimulationReport.h"

#include <fmt/format.h>

#include "core/BigNumber.h"
#include "core/Common.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"

namespace dino::simulation {

// The level is passed in because a checkpoint holds only the kind, and finding its level takes the
// tables. Minutes are whole ones: frame 5400 falls in minute 1.
nlohmann::json SimulationReport::Row(const Checkpoint& c, int highestLevel) {
    // Made an object at the start so that no purchases give {} and not null.
    nlohmann::json purchases = nlohmann::json::object();
    for (const auto& [kind, times] : c.purchases) purchases[kind] = times;
    return {{"minute", c.frame / 3600},
            {"frame", c.frame},
            {"level", c.level},
            {"exp", c.exp},
            {"highestDinosaur", c.highest},
            {"highestLevel", highestLevel},
            {"money", c.money},
            {"moneyPerSecond", c.moneyPer},
            {"purchases", std::move(purchases)},
            {"runners", c.runners},
            {"laps", c.laps}};
}

std::string SimulationReport::Line(const Checkpoint& c) {
    // Frame 450000 is minute 125 and prints as 2:05. Amounts that do not parse print as zero.
    const int64_t minutes = c.frame / 3600;
    return fmt::format(
        "{:4d}:{:02d}  level {:2d}  highest {}  money {}  per second {}  {} purchases",
        minutes / 60, minutes % 60, c.level, c.highest.empty() ? "-" : c.highest,
        Common::BigNumberString(BigNumber::Parse(c.money).value_or(BigNumber(0)),
                                Notation::Standard),
        Common::BigNumberString(BigNumber::Parse(c.moneyPer).value_or(BigNumber(0)),
                                Notation::Standard),
        c.Purchases());
}

bool SimulationReport::Write(const std::filesystem::path& path, const nlohmann::json& document) {
    const platform::FileWrite written = platform::ReplaceFile(path, document.dump(2) + '\n');
    // A failure is logged here and returned, so the caller need only choose its exit code.
    if (!written.Ok())
        platform::Log::Error("Cannot write the simulation report: {}", written.error);
    return written.Ok();
}

}  // namespace dino::simulation
