/*
 * Runs one whole simulated game with a SteadyBot and reports on it. Play advances in steps of a
 * game-hour, each followed by a progress line, and the checkpoints gathered on the way become the
 * report's rows. The result is an exit code: 1 if the tables do not load or the report cannot be
 * written, otherwise 0.
 */
#include "simulation/SimulationSession.h"

#include <chrono>

#include "data/DinosaurTable.h"
#include "model/GameModel.h"
#include "simulation/Simulation.h"
#include "simulation/SimulationReport.h"
#include "simulation/SteadyBot.h"

namespace dino::simulation {

int RunSession(const SessionOptions& options) {
    Simulation game(
        {.seed = options.seed, .assetsRoot = options.assetsRoot, .watchAds = options.watchAds});
    if (!game.Ready()) return 1;
    SteadyBot bot(options.watchAds);
    // Cut to whole frames: 1.5 hours give 324000.
    const auto frames = static_cast<int64_t>(options.hours * 3600 * Simulation::FramesPerSecond);
    if (options.progress)
        std::fprintf(options.progress, "simulate: %.2f game-hours, seed %llu\n", options.hours,
                     static_cast<unsigned long long>(options.seed));
    // Taken after the tables have loaded, so the speed covers play and progress output only.
    const auto started = std::chrono::steady_clock::now();
    constexpr int64_t Hour = 60 * Simulation::FramesPerMinute;
    for (int64_t at = 0; at < frames;) {
        // Play takes an absolute frame, not a length. The last step is shortened to the end:
        // 324000 frames are played to 216000, then to 324000. With zero hours the loop does not
        // run.
        at = std::min(frames, at + Hour);
        game.Play(bot, at);
        if (options.progress)
            std::fprintf(options.progress, "%s\n",
                         SimulationReport::Line(game.CheckpointNow()).c_str());
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double gameSeconds = static_cast<double>(frames) / Simulation::FramesPerSecond;
    if (options.progress)
        std::fprintf(options.progress,
                     "simulate: %.1f game-minutes in %.3f s (%.0fx real time), %lld laps\n",
                     gameSeconds / 60, wall, wall > 0 ? gameSeconds / wall : 0.0,
                     static_cast<long long>(game.laps()));
    // No report path is a success, not an error.
    if (options.reportPath.empty()) return 0;
    nlohmann::json actions = nlohmann::json::object();
    // Starts at 1 to pass over the enum's first value; Count is only the bound.
    for (int i = 1; i < static_cast<int>(BotAction::Count); ++i)
        actions[BotActionName(static_cast<BotAction>(i))] =
            bot.choices().count(static_cast<BotAction>(i));
    nlohmann::json minutes = nlohmann::json::array();
    const DinosaurTable& table = game.tables();
    // One row for each checkpoint, so 1.5 hours give 90. Without a highest kind the level is 0 and
    // the table is not asked.
    for (const Checkpoint& c : game.checkpoints())
        minutes.push_back(SimulationReport::Row(c, c.highest.empty() ? 0 : table.Level(c.highest)));
    const nlohmann::json document = {{"simulation", true},
                                     {"seed", options.seed},
                                     {"hours", options.hours},
                                     {"frames", frames},
                                     {"gameSeconds", gameSeconds},
                                     {"wallSeconds", wall},
                                     {"speedUp", wall > 0 ? gameSeconds / wall : 0.0},
                                     {"laps", game.laps()},
                                     {"actions", std::move(actions)},
                                     {"minutes", std::move(minutes)}};
    return SimulationReport::Write(options.reportPath, document) ? 0 : 1;
}

}  // namespace dino::simulation
