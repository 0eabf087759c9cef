// Saving and loading a late-game saved tree (15 places, 10 runners, 36 purchase
// records) through the preference-store slots, with both durability settings.
//   BM_SaveRoot        what a save costs the frame that makes it (its thread's processor
//                      time); the store's own thread commits behind it
//   BM_SaveRootLanded  a save and the wait for its commit: wall time, and the processor
//                      time of every thread of the program
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../tests/save/LateGameTree.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "save/DataFolder.h"
#include "save/EditorMaster.h"
#include "save/PlayerDataJson.h"
#include "save/RootMaster.h"

namespace {

using namespace dino;
using platform::SqlitePreferenceStore;

// A fresh data folder with its own database for one benchmark run.
class Scratch {
public:
    explicit Scratch(SqlitePreferenceStore::Sync sync) {
        // mkdtemp overwrites the six X characters in place and creates the directory under the
        // resulting name, so the pattern has to be a writable string and cannot be a literal.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dino-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        DataFolder::Set(folder_);
        // The database file lives inside the folder, so the store can be set up only once the
        // folder exists.
        platform::PreferenceStore::SetCurrent(std::make_unique<SqlitePreferenceStore>(
            folder_ / SqlitePreferenceStore::FileName, sync));
        platform::Log::SetQuiet(true);
    }
    ~Scratch() {
        // The store is replaced before the folder goes, so the database file is not deleted while
        // its store is still the current one.
        platform::PreferenceStore::ResetCurrent();
        DataFolder::Reset();
        std::filesystem::remove_all(folder_);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

SqlitePreferenceStore::Sync SyncOf(const benchmark::State& state) {
    // Reads the first benchmark argument, so a benchmark that calls this must be registered with
    // an Arg: 0 gives Normal, any other value Full.
    return state.range(0) ? SqlitePreferenceStore::Sync::Full : SqlitePreferenceStore::Sync::Normal;
}

void BM_SaveRoot(benchmark::State& state) {
    Scratch scratch(SyncOf(state));
    // Two different trees take turns, so no save is handed the tree of the save before it: i goes
    // 1, 2, 3 and picks trees[1], trees[0], trees[1].
    const PlayerData trees[2] = {testing_save::LateGameTree(1), testing_save::LateGameTree(2)};
    RootMaster master;
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(master.Save(trees[++i & 1]));
    state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_SaveRoot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SaveRootLanded(benchmark::State& state) {
    Scratch scratch(SyncOf(state));
    const PlayerData trees[2] = {testing_save::LateGameTree(1), testing_save::LateGameTree(2)};
    RootMaster master;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(master.Save(trees[++i & 1]));
        platform::PreferenceStore::Current()->Flush();
    }
    state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_SaveRootLanded)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void BM_LoadRoot(benchmark::State& state) {
    Scratch scratch(SyncOf(state));
    RootMaster master;
    // Gives Load a saved game to read; it runs before the loop and is not timed.
    master.Save(testing_save::LateGameTree(1));
    for (auto _ : state) benchmark::DoNotOptimize(master.Load());
}
BENCHMARK(BM_LoadRoot)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_SaveFile(benchmark::State& state) {
    // No Arg is registered for this benchmark, so the setting is written out instead of being
    // asked from SyncOf.
    Scratch scratch(SqlitePreferenceStore::Sync::Normal);
    EditorMaster master(scratch.Folder());
    const PlayerData tree = testing_save::LateGameTree(1);
    for (auto _ : state) benchmark::DoNotOptimize(master.Save(tree));
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMicrosecond);

void BM_Serialise(benchmark::State& state) {
    const PlayerData tree = testing_save::LateGameTree(1);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataJson::Write(tree));
    // Serialises once more after the timed loop, only to report the size.
    state.SetLabel(std::to_string(PlayerDataJson::Write(tree).size()) + " bytes");
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMicrosecond);

void BM_Parse(benchmark::State& state) {
    const std::string text = PlayerDataJson::Write(testing_save::LateGameTree(1));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerDataJson::Read(text, error));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
