/*
 * Loads the game's bundles in a coroutine that hands each one to ResourceStation by its kind of
 * contents and awaits the frame budget between steps. Preload starts the SVG workers first, then
 * the coroutine, so pictures can be rasterised while the earlier bundles load. Game tables are
 * parsed only once the cache check passes, because they read the texts that the Table step cached.
 * The outcome is left in two statics, preloaded and failure_, which outlive the component.
 */
#include "assets/PreLoadSystem.h"

#include "assets/AtlasStation.h"
#include "assets/GameTables.h"
#include "assets/PopupScaleAsset.h"
#include "assets/ResourceStation.h"
#include "assets/SvgPrefetch.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;
using platform::NextFrame;

namespace {

// Chooses the type that a bundle's files must have: PreLoadAsset casts to it and skips, with a
// warning, a file of another type.
enum class Contents { Templates, Texts, Tuning, Audio, Fonts, Atlases };

struct Step {
    Bundle bundle;
    Contents contents;
};

// Atlases come last, which gives the workers started in Preload the most time to get ahead of
// them.
constexpr Step PreloadOrder[] = {
    {Bundle::Tutorial, Contents::Templates},
    {Bundle::Game, Contents::Templates},
    {Bundle::UI, Contents::Templates},
    {Bundle::Element, Contents::Templates},
    {Bundle::Particle, Contents::Templates},
    {Bundle::Background, Contents::Templates},
    {Bundle::BoxAnimate, Contents::Templates},
    {Bundle::DinosaurAnimate, Contents::Templates},
    {Bundle::DinosaurRunAnimate, Contents::Templates},
    {Bundle::Table, Contents::Texts},
    {Bundle::TuningAsset, Contents::Tuning},
    {Bundle::BGM, Contents::Audio},
    {Bundle::Sound, Contents::Audio},
    {Bundle::Font, Contents::Fonts},
    {Bundle::DinosaurSpriteAtlas, Contents::Atlases},
    {Bundle::BackgroundIconAtlas, Contents::Atlases},
    {Bundle::PropsAtlas, Contents::Atlases},
    {Bundle::PhotoAtlas, Contents::Atlases},
};

// Loads a whole bundle in one call without giving the frame back, which is why Run takes the atlas
// bundles one location at a time.
void PreloadBundle(const Step& step) {
    auto& station = ResourceStation::Instance();
    switch (step.contents) {
        case Contents::Templates:
            station.asyncPreLoadAllTemplates(step.bundle);
            break;
        case Contents::Texts:
            station.asyncPreLoadAllAsset<TextAsset>(step.bundle);
            break;
        case Contents::Tuning:
            // The base class as the requested type lets tuning files of differing asset classes
            // through the cast.
            station.asyncPreLoadAllAsset<Asset>(step.bundle);
            break;
        case Contents::Audio:
            station.asyncPreLoadAllAsset<AudioClip>(step.bundle);
            break;
        case Contents::Fonts:
            station.asyncPreLoadAllAsset<FontAsset>(step.bundle);
            break;
        case Contents::Atlases:
            station.asyncPreLoadAllAsset<SpriteAtlas>(step.bundle);
            break;
    }
}

}  // namespace

// Static, as the state it clears belongs to the class and not to one component.
void PreLoadSystem::Reset() {
    preloaded = false;
    failure_.clear();
}

void PreLoadSystem::Preload(platform::FrameBudget& budget) {
    // A local static is initialised once, so Reset is registered a single time however often
    // Preload is called.
    static const bool registered = (SingletonRegistry::Add(&PreLoadSystem::Reset), true);
    (void)registered;
    // The earlier run is dropped before budget_ changes, and budget_ is set before the new run
    // starts, since Run dereferences it.
    routine_.Dispose();
    budget_ = &budget;
    const std::filesystem::path root = ResourceStation::AssetRootPath();
    SvgPrefetch::Instance().Start(platform::Engine::Get().renderer(),
                                  {root / "atlases", root / "sprites"});
    routine_ = platform::Scheduler::Get().Start(Run(), "PreLoadSystem.Preload", &gameObject());
}

platform::Routine PreLoadSystem::Run() {
    for (int attempt = 1;; ++attempt) {
        for (const Step& step : PreloadOrder) {
            if (step.contents != Contents::Atlases) {
                PreloadBundle(step);
                co_await budget_->NextStep();
                continue;
            }
            for (const auto& location :
                 ResourceStation::Instance().GetResourceLocations(step.bundle)) {
                // The list of locations is a temporary that the range-for keeps alive in the
                // coroutine's frame, so location stays valid across the await.
                ResourceStation::Instance().PreLoadAsset<SpriteAtlas>(step.bundle, location);
                co_await budget_->NextStep();
            }
        }
        for (const auto& location : AtlasStation::Instance().SceneAtlasLocations()) {
            AtlasStation::Instance().PreloadSceneAtlas(location);
            co_await budget_->NextStep();
        }
        // One cached asset and one cached template are enough to pass; a single file that failed
        // to load does not cause another attempt.
        if (ResourceStation::Instance().Check()) break;
        Log::Warning("Preload attempt {} found nothing to load; starting again", attempt);
        // A whole frame, whatever the budget: an empty catalogue costs no time, and
        // retrying it at once would never let the frame end.
        co_await NextFrame();
    }
    // The first table that fails ends the run, leaving preloaded false and the later tables
    // untried.
    for (std::string_view table : GameTableNames()) {
        if (!LoadGameTable(table)) {
            failure_ = fmt::format("The game table {} could not be loaded", table);
            Log::Error("{}; the game does not start", failure_);
            co_return;
        }
    }
    const auto& station = ResourceStation::Instance();
    Log::Info("Preloaded: assets = {0}, templates = {1}, tables = {2}", station.assetCount(),
              station.templateCount(), station.tableCount());
    // Set last, so whoever sees Preloaded() true finds every game table already parsed.
    preloaded = true;
}

}  // namespace dino
