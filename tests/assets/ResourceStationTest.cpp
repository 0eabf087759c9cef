/*
 * Checks how the resource station turns a bundle and a name into a cache key and an address,
 * answers from its pool and otherwise goes to the loader. The loader's request count is the main
 * probe: unchanged means the pool answered, and zero means a bad name was turned away first.
 * Templates are cached factories that run once per instance, which the fixture's counter makes
 * visible. Log text is checked as well, because a failed load returns just a null pointer.
 */
#include <filesystem>

#include "AssetTestSupport.h"
#include "assets/SpriteAtlas.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::Log;

// Needs neither engine nor asset root: keys and folders are computed from the bundle and name
// alone.
TEST(ResourceStationKeys, KeysAreBundleUnderscoreNameAndFoldersFollowTheLayout) {
    struct Case {
        Bundle bundle;
        const char* name;
        const char* key;
    } cases[] = {
        {Bundle::Sound, "AddMoney", "Sound_AddMoney"},
        {Bundle::Table, "DinosaurTable", "Table_DinosaurTable"},
        {Bundle::DinosaurSpriteAtlas, "DinosaurSpriteAtlas",
         "DinosaurSpriteAtlas_DinosaurSpriteAtlas"},
        {Bundle::DinosaurRunAnimate, "Dino01_Run", "DinosaurRunAnimate_Dino01_Run"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResourceStation::Key(c.bundle, c.name), c.key);

    // Music and sound are two subfolders of one music folder.
    EXPECT_EQ(ResourceStation::BundleFullPath(Bundle::BGM), "music/bgm/");
    EXPECT_EQ(ResourceStation::BundleFullPath(Bundle::Sound), "music/sound/");
    // The atlas bundles share one folder; the template bundles each have their own.
    for (Bundle b : AllBundles) {
        // Comparing two booleans checks both directions: an atlas bundle must live in "atlases/",
        // and no other bundle may.
        EXPECT_EQ(IsAtlasBundle(b), ResourceStation::BundleFullPath(b) == "atlases/")
            << BundleName(b);
        // Each bundle outside the atlas group is compared with all the others, so two of them
        // sharing a folder, or one moving into the atlas folder, fails here. Pairs starting from
        // an atlas bundle are skipped because sharing is their rule.
        for (Bundle other : AllBundles) {
            if (b != other && !IsAtlasBundle(b)) {
                EXPECT_NE(ResourceStation::BundleFullPath(b),
                          ResourceStation::BundleFullPath(other));
            }
        }
    }
}

class ResourceStationTest : public AssetFixture {};

TEST_F(ResourceStationTest, PreloadedClipIsServedWithoutTheLoader) {
    station().asyncPreLoadAllAsset<AudioClip>(Bundle::Sound);
    // Taken after the preload, which may make requests of its own; only the lookup below must add
    // none.
    const int requests = station().loader().requests();

    const AudioClip* clip =
        station().LoadAsset<AudioClip>(Bundle::Sound, "AddMoney", FileExtension::Audio_wav);

    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(station().loader().requests(), requests);
    // This text is logged when a key is not in the pool, so its absence confirms a hit.
    EXPECT_FALSE(Log::Contains("NOT EXIST"));
    EXPECT_EQ(clip->name(), "AddMoney");
    EXPECT_TRUE(std::filesystem::path(clip->path()).is_absolute());
    // The recorded size is compared with the file on disk, so the clip must describe the real
    // file.
    EXPECT_EQ(clip->bytes(), std::filesystem::file_size(clip->path()));
}

TEST_F(ResourceStationTest, UncachedAssetIsLoggedThenLoadedOnceByItsAddress) {
    const AudioClip* first =
        station().LoadAsset<AudioClip>(Bundle::BGM, "Common", FileExtension::Audio_wav);
    // The first load goes through the loader; the count is taken after it so that the second can
    // be shown to add nothing.
    const int requests = station().loader().requests();
    const AudioClip* second =
        station().LoadAsset<AudioClip>(Bundle::BGM, "Common", FileExtension::Audio_wav);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // One entry for two calls: the first misses the pool and stores the clip, the second finds it.
    EXPECT_EQ(Log::Count("key = BGM_Common  is NOT EXIST!!!"), 1);
    EXPECT_EQ(station().loader().requests(), requests);
}

TEST_F(ResourceStationTest, AddressThatDoesNotExistFailsAndCachesNothing) {
    EXPECT_EQ(station().LoadAsset<AudioClip>(Bundle::Sound, "Nope", FileExtension::Audio_wav),
              nullptr);
    EXPECT_TRUE(Log::Contains("nothing at music/sound/Nope.wav"));
    // The failed load must not leave an entry behind, or a later lookup would find a key with no
    // asset.
    EXPECT_EQ(station().assetCount(), 0u);
    // Asking for the wrong type of a real address fails too, and says so.
    EXPECT_EQ(station().LoadAsset<AudioClip>(Bundle::Table, "ExpTable", FileExtension::Json),
              nullptr);
    EXPECT_TRUE(Log::Contains("tables/ExpTable.json did not load as the requested asset type"));
}

TEST_F(ResourceStationTest, NamesThatAreNotPlainFileNamesNeverReachTheLoader) {
    // Covers climbing out of the folder, a subfolder, the bare parent name, an empty name and a
    // backslash, which is a separator on some platforms.
    for (const char* name : {"../tables/DinosaurTable", "sub/DinosaurTable", "..", "", "a\\b"}) {
        // Restarts the capture for each name, so a message logged for an earlier name cannot
        // satisfy the check.
        Log::StartCapture();
        EXPECT_EQ(station().LoadAsset<TextAsset>(Bundle::Table, name, FileExtension::Json), nullptr)
            << name;
        EXPECT_TRUE(Log::Contains("is not a plain file name")) << name;
    }
    // The extension is part of the address too: here the name is plain, but "/../x" would lead out
    // of the table folder.
    EXPECT_EQ(station().LoadAsset<TextAsset>(Bundle::Table, "DinosaurTable", "/../x"), nullptr);
    // Zero requests over all six attempts shows that names are rejected before an address is ever
    // tried.
    EXPECT_EQ(station().loader().requests(), 0);
}

TEST_F(ResourceStationTest, TwoInstancesOfOneCachedTemplate) {
    RegisterCounted(Bundle::Game, "MoneyEarn");
    auto& parent = GameObject::Create("Parent");

    GameObject* a = station().LoadInstance(Bundle::Game, "MoneyEarn", &parent.transform());
    GameObject* b = station().LoadInstance(Bundle::Game, "MoneyEarn", &parent.transform());

    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The factory ran once for each instance, while the single loader request below shows that the
    // template itself was fetched only once.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(a->transform().parent(), &parent.transform());
    EXPECT_EQ(b->transform().parent(), &parent.transform());
    EXPECT_EQ(station().loader().requests(), 1);
    EXPECT_NE(station().GetTemplateFromPool("Game_MoneyEarn"), nullptr);
    // An unknown template gives null, so callers have to check the result before using it.
    EXPECT_EQ(station().LoadInstance(Bundle::Game, "Unregistered", nullptr), nullptr);
}

TEST_F(ResourceStationTest, LoadOfAComponentPlacesTheInstance) {
    RegisterCounted(Bundle::UI, "PopupShop");
    auto& parent = GameObject::Create("Parent");
    // The parent is moved and turned so that a placement which picked up its transform would show:
    // without arguments the instance must read 0, 0 and 0 degrees, not 3, 4 and 30.
    parent.transform().SetPosition({3, 4, 0});
    parent.transform().SetEulerZ(30);

    TestMarker* atOrigin = station().Load<TestMarker>(Bundle::UI, "PopupShop",
                                                      FileExtension::Template, &parent.transform());
    // With a position and a rotation given, the instance must read exactly (1, 2) and 90 degrees
    // under the same parent.
    TestMarker* placed =
        station().Load<TestMarker>(Bundle::UI, "PopupShop", FileExtension::Template,
                                   &parent.transform(), {1, 2}, platform::Quat::FromZ(90));

    ASSERT_NE(atOrigin, nullptr);
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(atOrigin->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(atOrigin->transform().position().y, 0, 1e-4);
    EXPECT_NEAR(atOrigin->transform().eulerZ(), 0, 1e-3);
    EXPECT_NEAR(placed->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(placed->transform().position().y, 2, 1e-4);
    EXPECT_NEAR(placed->transform().eulerZ(), 90, 1e-3);
    EXPECT_EQ(atOrigin->transform().parent(), &parent.transform());
}

TEST_F(ResourceStationTest, AtlasBundlesShareTheFolderAndRasteriseEachAtlasOnce) {
    // Locations are listed by folder, so asking for one atlas bundle returns the atlases of both.
    EXPECT_EQ(station().GetResourceLocations(Bundle::PropsAtlas),
              (std::vector<std::string>{"atlases/DinosaurSpriteAtlas.spriteatlas",
                                        "atlases/PropsAtlas.spriteatlas"}));

    station().asyncPreLoadAllAsset<SpriteAtlas>(Bundle::DinosaurSpriteAtlas);
    // This second preload meets the dinosaur atlas again and has to reuse the loaded object under
    // a second key.
    station().asyncPreLoadAllAsset<SpriteAtlas>(Bundle::PropsAtlas);

    const auto* own =
        station().GetAssetFromPool<SpriteAtlas>("DinosaurSpriteAtlas_DinosaurSpriteAtlas");
    const auto* shared = station().GetAssetFromPool<SpriteAtlas>("PropsAtlas_DinosaurSpriteAtlas");
    ASSERT_NE(own, nullptr);
    // The same pointer under both keys, not two equal copies.
    EXPECT_EQ(own, shared);
    EXPECT_NE(station().GetAssetFromPool<SpriteAtlas>("PropsAtlas_PropsAtlas"), nullptr);
    // Rasterising the shared atlas twice would give 5 textures: two for each pass over the
    // dinosaurs and one for the coin.
    EXPECT_EQ(TextureCount(), 3);  // Dino01, Dino02, Coin
}

TEST_F(ResourceStationTest, FontsResolveThroughTheirFallbacks) {
    EXPECT_EQ(station().GetResourceLocations(Bundle::Font),
              (std::vector<std::string>{"fonts/Default.ttf", "fonts/FZHei.ttf"}));

    // Both fonts have an address in the catalogue, but an address is not enough: each one names
    // font files that may or may not be installed.
    station().asyncPreLoadAllAsset<FontAsset>(Bundle::Font);

    const auto* font = station().GetAssetFromPool<FontAsset>("Font_Default");
    ASSERT_NE(font, nullptr);
    // The missing file is logged and passed over in favour of one that exists. The test therefore
    // needs this font installed at exactly this path.
    EXPECT_EQ(font->path(), "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    EXPECT_TRUE(renderer->HasFont("Default"));
    EXPECT_TRUE(
        Log::Contains("Font Default: /nonexistent/dino-fixture/Missing.ttf is not installed"));
    // With no usable file the font is not given to the renderer, and the log says so.
    EXPECT_FALSE(renderer->HasFont("FZHei"));
    EXPECT_TRUE(Log::Contains("Font FZHei: none of its files is installed"));
}

TEST_F(ResourceStationTest, CheckNeedsAssetsAndTemplatesAndLogsTheThreeCounts) {
    EXPECT_FALSE(station().Check());
    EXPECT_TRUE(Log::Contains("assets = 0, templates = 0, tables = 0"));

    station().asyncPreLoadAllAsset<TextAsset>(Bundle::Table);
    EXPECT_FALSE(station().Check());
    // Tables loaded as plain text count as assets; the table count stays 0 because none was parsed
    // into a table type.
    EXPECT_TRUE(Log::Contains("assets = 8, templates = 0, tables = 0"));

    RegisterCounted(Bundle::Game, "Place");
    station().asyncPreLoadAllTemplates(Bundle::Game);
    // Passes with the table count still at 0: that number is logged but not required, while assets
    // and templates each need at least one.
    EXPECT_TRUE(station().Check());
}

TEST_F(ResourceStationTest, RegisteringAgainReplacesTheFactoryOfTheCachedTemplate) {
    RegisterCounted(Bundle::Game, "Box");
    // Puts the template in the pool with its first factory, so the registration below has to reach
    // an entry that is already cached.
    station().asyncPreLoadAllTemplates(Bundle::Game);
    station().RegisterTemplate(Bundle::Game, "Box", [](platform::Transform* parent) -> GameObject& {
        return GameObject::Create("Box v2", parent);
    });

    GameObject* box = station().LoadInstance(Bundle::Game, "Box", nullptr);

    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box v2");
    // The counting factory never ran, neither when it was preloaded nor when the instance was
    // made.
    EXPECT_EQ(built, 0);
}

}  // namespace
}  // namespace dino::test
