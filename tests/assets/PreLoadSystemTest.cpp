/*
 * Runs the start-up preload frame by frame and checks what reaches the station's caches, how the
 * time budget spreads the work, and how an empty catalogue differs from a broken table. A test
 * picks its asset root first, then registers a template, then starts the preload and runs frames
 * until the flag is set. The template matters: the station's final check fails without at least
 * one, so tests that expect success register it themselves.
 */
#include <filesystem>

#include "AssetTestSupport.h"
#include "assets/AtlasStation.h"
#include "assets/PopupScaleAsset.h"
#include "assets/PreLoadSystem.h"
#include "assets/SpriteAtlas.h"
#include "platform/FrameBudget.h"
#include "support/SteppedClock.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::Log;

class PreLoadSystemTest : public AssetFixture {
protected:
    // Only starts the work; the caller has to run frames before anything can be expected in the
    // caches.
    void StartPreload() {
        auto& loading = GameObject::Create("SceneLoaderAsync");
        loading.AddComponent<PreLoadSystem>().Preload(budget);
    }
    // Frames until preloaded, or -1 after maxFrames.
    int FramesUntilPreloaded(int maxFrames) {
        // Counts from 1, so a preload that completes in the first frame returns 1. A result of -1
        // does not tell a retrying preload from a stopped one; tests read Failure() and the log
        // for that.
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (PreLoadSystem::Preloaded()) return i;
        }
        return -1;
    }
    platform::FrameBudget budget;
};

TEST_F(PreLoadSystemTest, EmptyCatalogueRepeatsLoggingTheCountsAndNeverFinishes) {
    TempCatalogue empty(false);
    UseRoot(empty.root());
    StartPreload();

    EXPECT_EQ(FramesUntilPreloaded(200), -1);
    // The check runs again and again over the 200 frames, and Failure() stays empty: an empty
    // catalogue is retried, not treated as an error that ends the start-up.
    EXPECT_GE(Log::Count("Preload check failed: assets = 0, templates = 0, tables = 0"), 3);
    EXPECT_TRUE(PreLoadSystem::Failure().empty());
}

TEST_F(PreLoadSystemTest, FillsEveryCache) {
    RegisterCounted(Bundle::Game, "Place");
    RegisterCounted(Bundle::Particle, "ParticleEarn");
    StartPreload();

    ASSERT_GT(FramesUntilPreloaded(120), 0);

    EXPECT_EQ(Log::Count("Preload check failed"), 0);
    const char* keys[] = {"Table_DinosaurTable",
                          "Sound_AddMoney",
                          "BGM_Common",
                          "Font_Default",
                          "TuningAsset_AnimationCurve",
                          "DinosaurSpriteAtlas_DinosaurSpriteAtlas",
                          "PhotoAtlas_PropsAtlas"};
    // One key per kind of asset, read through the common base type, so only presence under the key
    // is checked here.
    for (const char* key : keys) EXPECT_NE(station().GetAssetFromPool<Asset>(key), nullptr) << key;
    EXPECT_NE(station().GetTemplateFromPool("Game_Place"), nullptr);
    EXPECT_NE(station().GetTemplateFromPool("Particle_ParticleEarn"), nullptr);
    EXPECT_EQ(station().tableCount(), 8u);
    EXPECT_EQ(built, 0);  // preloading does not instantiate

    const auto* curve = station().GetAssetFromPool<PopupScaleAsset>("TuningAsset_AnimationCurve");
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(curve->PopupScale.Evaluate(1.0f), 1.0f, 1e-5);
    // Scene sprites were rasterised during the preload, not on first use.
    const int textures = TextureCount();
    // A sprite rasterised on demand would add a texture, so an unchanged count shows that it was
    // ready.
    EXPECT_NE(AtlasStation::Instance().GetSceneSprite("ui/Logo"), nullptr);
    EXPECT_EQ(TextureCount(), textures);
}

// The clock decides how many steps a frame takes: all of them when they cost nothing,
// one a frame when each overruns the 12 ms, three when each takes 4 ms. What is loaded
// is the same every time.
TEST_F(PreLoadSystemTest, TakesAsManyStepsAFrameAsFitInTheBudget) {
    struct Run {
        double secondsPerReading;
        int frames = 0;
        size_t assets = 0, templates = 0, tables = 0;
    };
    // Only the clock step is given; the other fields keep their zeros until the run fills them in.
    Run runs[] = {{0.0}, {0.004}, {0.02}};
    for (Run& run : runs) {
        // Start builds a new engine and resets the singletons, so no run finds the caches of the
        // one before. It also goes back to the test catalogue.
        Start({1080, 1920}, std::make_unique<SteppedClockPlatform>(run.secondsPerReading));
        RegisterCounted(Bundle::Game, "Place");
        StartPreload();
        run.frames = FramesUntilPreloaded(200);
        ASSERT_GT(run.frames, 0) << run.secondsPerReading;
        run.assets = station().assetCount();
        run.templates = station().templateCount();
        run.tables = station().tableCount();
    }
    const Run &instant = runs[0], &fourMs = runs[1], &overrun = runs[2];
    EXPECT_EQ(instant.frames, 1);
    // One step a frame, as many frames as there are bundles and atlases.
    EXPECT_GT(overrun.frames, 15);
    // Overrunning steps run one a frame, so that frame count is the number of steps. With 20
    // steps, three a frame need 7 frames, inside the allowed 6 to 8; the slack covers rounding and
    // a last partly filled frame.
    EXPECT_GE(fourMs.frames, overrun.frames / 3);
    EXPECT_LE(fourMs.frames, overrun.frames / 3 + 2);
    for (const Run* run : {&fourMs, &overrun}) {
        EXPECT_EQ(run->assets, instant.assets);
        EXPECT_EQ(run->templates, instant.templates);
        EXPECT_EQ(run->tables, instant.tables);
    }
}

TEST_F(PreLoadSystemTest, TableThatDoesNotLoadStopsTheStartUpInsteadOfRetrying) {
    TempCatalogue catalogue;
    // Overwrites one table in the temporary copy, leaving the rest of the catalogue intact, so the
    // failure can only come from this file.
    catalogue.Write("tables/ShopTable.json", R"({ "Dinosaur1_1": { "Stage": 1, "Cost": 100 } })");
    UseRoot(catalogue.root());
    RegisterCounted(Bundle::Game, "Place");
    StartPreload();

    EXPECT_EQ(FramesUntilPreloaded(200), -1);
    EXPECT_NE(PreLoadSystem::Failure().find("ShopTable"), std::string::npos);
    EXPECT_TRUE(Log::Contains("tables/ShopTable.json does not load"));
    EXPECT_TRUE(Log::Contains("field \"Cost\""));
    // The final check never ran, which sets this case apart from the empty catalogue: the preload
    // stopped at the table and kept the reason in Failure().
    EXPECT_EQ(Log::Count("Preload check failed"), 0);
}

TEST_F(PreLoadSystemTest, ResetForTheNextTestClearsTheFlag) {
    RegisterCounted(Bundle::Game, "Place");
    StartPreload();
    ASSERT_GT(FramesUntilPreloaded(120), 0);

    // The flag is read without an object, so if the reset left it set, the next test would take
    // its own preload as done before it began.
    SingletonRegistry::ResetAll();

    EXPECT_FALSE(PreLoadSystem::Preloaded());
}

// The shipped catalogue, whatever is committed: everything loads through the null
// renderer, every SVG is rasterised exactly once and every font key is served.
TEST_F(PreLoadSystemTest, RealCatalogueLoadsCompletely) {
    UseRoot(DINO_SOURCE_ASSETS);
    RegisterCounted(Bundle::Game, "Place");  // the scene builders' templates stand in here
    StartPreload();

    ASSERT_GT(FramesUntilPreloaded(600), 0) << PreLoadSystem::Failure();

    int svgs = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DINO_SOURCE_ASSETS))
        if (e.path().extension() == ".svg") ++svgs;
    // Equality catches both mistakes: an SVG left out lowers the texture count, one rasterised
    // twice raises it.
    EXPECT_EQ(TextureCount(), svgs);
    EXPECT_EQ(Log::Count("skipped"), 0);
    for (Bundle atlas : {Bundle::DinosaurSpriteAtlas, Bundle::BackgroundIconAtlas,
                         Bundle::PropsAtlas, Bundle::PhotoAtlas}) {
        // Each atlas is looked up under its own bundle, as in "PropsAtlas_PropsAtlas", since atlas
        // bundles share a folder and one atlas can sit under several keys.
        const auto* a =
            station().GetAssetFromPool<SpriteAtlas>(ResourceStation::Key(atlas, BundleName(atlas)));
        ASSERT_NE(a, nullptr) << BundleName(atlas);
        EXPECT_FALSE(a->sprites().empty()) << BundleName(atlas);
    }
    // These are the keys under which the renderer knows the fonts; a font with none of its files
    // installed would be absent.
    for (const char* key : {"VAG-Rundschrift-D_47301", "VAG-Rundschrift-D_47301 SDF",
                            "GenJyuuGothic-P-Bold", "FZHei", "Default"})
        EXPECT_TRUE(renderer->HasFont(key)) << key;
    EXPECT_NE(station().GetAssetFromPool<AudioClip>("Sound_AddMoney"), nullptr);
    EXPECT_NE(station().GetAssetFromPool<PopupScaleAsset>("TuningAsset_AnimationCurve"), nullptr);
}

}  // namespace
}  // namespace dino::test
