// Every sprite, sound and template name that the code asks for by a literal is in the
// catalogue: a misspelt name fails here instead of showing nothing in the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "assets/ResourceStation.h"
#include "data/DinosaurSound.h"
#include "data/DinosaurTable.h"
#include "support/GameHarness.h"

namespace dino::test {
namespace {

namespace fs = std::filesystem;

const fs::path Assets = DINO_SOURCE_ASSETS;
const fs::path Sources = fs::path(DINO_SOURCE_ASSETS).parent_path() / "src";

struct Use {
    std::string file;
    std::string name;
};

// Every match of the pattern in the game's sources, as file and the captured groups
// joined by "/".
std::vector<Use> Scan(const std::regex& pattern) {
    std::vector<Use> out;
    for (const auto& e : fs::recursive_directory_iterator(Sources)) {
        const auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), pattern), end; it != end; ++it) {
            std::string name;
            for (size_t g = 1; g < it->size(); ++g) name += (g > 1 ? "/" : "") + (*it)[g].str();
            out.push_back({fs::relative(e.path(), Sources).string(), name});
        }
    }
    return out;
}

std::string Missing(const std::vector<Use>& uses,
                    const std::function<bool(const std::string&)>& exists) {
    std::string missing;
    for (const Use& u : uses)
        if (!exists(u.name)) missing += "\n  " + u.file + ": " + u.name;
    return missing;
}

bool File(const fs::path& p) {
    return fs::is_regular_file(p);
}

TEST(AssetNamesTest, SpritesAskedForByNameExist) {
    std::set<std::string> groups;
    for (const auto& e : fs::directory_iterator(Assets / "sprites"))
        groups.insert(e.path().filename().string());
    // "effects/Coin": a scene sprite of a group folder.
    auto scene = Scan(std::regex(R"re("([A-Za-z]+)/([A-Za-z0-9_]+)")re"));
    std::erase_if(
        scene, [&](const Use& u) { return !groups.contains(u.name.substr(0, u.name.find('/'))); });
    EXPECT_GT(scene.size(), 10u);
    EXPECT_EQ(Missing(scene,
                      [](const std::string& n) { return File(Assets / "sprites" / (n + ".svg")); }),
              "");
    // GetSprite(Bundle::PropsAtlas, "Coin"): a sprite of the atlas named after the bundle.
    const auto atlas =
        Scan(std::regex(R"re(GetSprite\(\s*Bundle::(\w+),\s*"([A-Za-z0-9_]+)"\s*\))re"));
    EXPECT_EQ(Missing(atlas,
                      [](const std::string& n) { return File(Assets / "atlases" / (n + ".svg")); }),
              "");
    // Files loaded by their path.
    const auto files = Scan(std::regex(R"re("((?:sprites|atlases)/[A-Za-z0-9_/]+\.svg)")re"));
    EXPECT_EQ(Missing(files, [](const std::string& n) { return File(Assets / n); }), "");
}

TEST(AssetNamesTest, SoundsAndMusicAskedForByNameExist) {
    auto sounds = Scan(std::regex(R"re(SoundName::(\w+))re"));
    auto named = Scan(std::regex(R"re(PlaySound\(\s*"(\w+)"\s*\))re"));
    sounds.insert(sounds.end(), named.begin(), named.end());
    std::erase_if(sounds, [](const Use& u) { return u.name == "None"; });
    EXPECT_EQ(
        Missing(sounds,
                [](const std::string& n) { return File(Assets / "music/sound" / (n + ".wav")); }),
        "");
    auto music = Scan(std::regex(R"re(BGMName::(\w+))re"));
    std::erase_if(music, [](const Use& u) { return u.name == "None"; });
    EXPECT_EQ(
        Missing(music,
                [](const std::string& n) { return File(Assets / "music/bgm" / (n + ".wav")); }),
        "");
}

// Names built at run time from the dinosaur table: pictures, running frames, blinks,
// photos, and the voices of every size.
TEST(AssetNamesTest, EveryDinosaurHasItsPicturesAndEverySizeItsVoices) {
    std::ifstream in(Assets / "tables" / (std::string(DinosaurTable::ClassName) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    const auto table = DinosaurTable::FromText(text.str(), error);
    ASSERT_NE(table, nullptr) << error;
    std::string missing;
    auto need = [&](const fs::path& p) {
        if (!File(p)) missing += "\n  " + fs::relative(p, Assets).string();
    };
    for (const std::string& id : table->GetListID()) {
        const std::string& asset = table->Asset(id);
        for (const char* suffix : {"", "_Run1", "_Run2", "_Blink"})
            need(Assets / "atlases/DinosaurSpriteAtlas" / (asset + suffix + ".svg"));
        need(Assets / "atlases/PhotoAtlas" / (table->Photo(id) + ".svg"));
    }
    for (int size = 0; size <= static_cast<int>(DinosaurSound::ExtraLarge); ++size) {
        const std::string name(ToString(static_cast<DinosaurSound>(size)));
        need(Assets / "music/sound" / ("DinosaurDrag_" + name + "_1.wav"));
        need(Assets / "music/sound" / ("DinosaurDrag_" + name + "_2.wav"));
        need(Assets / "music/sound" / ("DinosaurTap_" + name + ".wav"));
    }
    EXPECT_EQ(missing, "");
}

// Templates are registered by the scene builders: boot the game, then every template
// that the code asks for by name must be in the catalogue.
TEST(AssetNamesTest, TemplatesAskedForByNameAreRegistered) {
    GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    const auto uses = Scan(std::regex(
        R"re(Bundle::(Game|UI|Element|Particle|Background|Tutorial|BoxAnimate),\s*"(\w+)")re"));
    EXPECT_GT(uses.size(), 5u);
    AssetLoader& loader = ResourceStation::Instance().loader();
    EXPECT_EQ(Missing(uses,
                      [&](const std::string& n) {
                          const size_t slash = n.find('/');
                          const auto bundle = n.substr(0, slash), name = n.substr(slash + 1);
                          for (Bundle b : AllBundles)
                              if (BundleName(b) == bundle)
                                  return loader.Contains(std::string(BundleFolder(b)) + name +
                                                         ".template");
                          return false;
                      }),
              "");
}

}  // namespace
}  // namespace dino::test
