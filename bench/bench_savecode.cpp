// The save code of a late-game tree: writing it, reading it back, and refusing what a
// player may paste instead (ten megabytes of text, binary junk, a code of a newer
// version, a code cut short). Each refusal must come well within a second.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "../tests/save/LateGameTree.h"
#include "platform/Log.h"
#include "save/SaveCode.h"

namespace {

using namespace dino;

const std::string& LateCode() {
    static const std::string code = SaveCode::Write(testing_save::LateGameTree(0));
    return code;
}

void BM_WriteLateGame(benchmark::State& state) {
    const PlayerData tree = testing_save::LateGameTree(0);
    for (auto _ : state) benchmark::DoNotOptimize(SaveCode::Write(tree));
}
BENCHMARK(BM_WriteLateGame)->Unit(benchmark::kMillisecond);

void BM_ReadLateGame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SaveCode::Read(LateCode()));
}
BENCHMARK(BM_ReadLateGame)->Unit(benchmark::kMillisecond);

void Refuse(benchmark::State& state, const std::string& text) {
    platform::Log::SetQuiet(true);
    for (auto _ : state) {
        const SaveCodeRead read = SaveCode::Read(text);
        if (read.data) state.SkipWithError("a bad paste was read");
        benchmark::DoNotOptimize(read);
    }
}

void BM_RefuseTenMegabytes(benchmark::State& state) {
    Refuse(state, std::string(10 << 20, 'A'));
}
BENCHMARK(BM_RefuseTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_RefuseBinaryJunk(benchmark::State& state) {
    std::mt19937 random(3);
    std::string junk(SaveCode::MaxLength, '\0');
    for (char& c : junk) c = static_cast<char>(random());
    Refuse(state, junk);
}
BENCHMARK(BM_RefuseBinaryJunk)->Unit(benchmark::kMillisecond);

void BM_RefuseNewerVersion(benchmark::State& state) {
    std::string newer = LateCode();
    newer.replace(0, 10, "DINOLAPS-2");
    Refuse(state, newer);
}
BENCHMARK(BM_RefuseNewerVersion)->Unit(benchmark::kMillisecond);

void BM_RefuseTruncated(benchmark::State& state) {
    Refuse(state, LateCode().substr(0, LateCode().size() - 100));
}
BENCHMARK(BM_RefuseTruncated)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
