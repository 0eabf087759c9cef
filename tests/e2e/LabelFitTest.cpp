// Every label of the main screen, of every popup, of the loading screen and of the error
// screens keeps inside its rectangle in all four languages, on a small phone, a tall
// phone and a tablet, and is drawn no smaller than a readable size: each drawn line is
// measured again with the real font at the size it is drawn at. Screenshots of every
// popup in every language, and of the error screen, go to DINO_SHOTS when it is set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/ErrorScreen.h"
#include "app/GameSystem.h"
#include "core/BigNumber.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PreferenceStore.h"
#include "platform/TextMetrics.h"
#include "platform/World.h"
#include "platform/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "popups/PopupAdsProfit5X.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupExport.h"
#include "popups/PopupImport.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupLoading.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupOffline.h"
#include "popups/PopupOption.h"
#include "popups/PopupQuit.h"
#include "popups/PopupRate.h"
#include "popups/PopupShare.h"
#include "popups/PopupShop.h"
#include "popups/PopupSpeedUp.h"
#include "save/DataFolder.h"
#include "save/PreferenceSystem.h"
#include "save/SaveEnums.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino::test {
namespace {

using namespace platform;
namespace fs = std::filesystem;

struct Shape {
    float w, h;
};
constexpr Shape Shapes[] = {{540, 960}, {1080, 2340}, {1536, 2048}};
constexpr const char* Languages[] = {"EN", "ZH_TW", "ZH_CH", "JP"};

std::string PathOf(const GameObject& o) {
    std::string path = o.name();
    for (const Transform* t = o.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float Slack = 1;
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
           inner.x + inner.w <= outer.x + outer.w + Slack &&
           inner.y + inner.h <= outer.y + outer.h + Slack;
}

template <class T>
const T* Above(const GameObject& o) {
    for (const Transform* t = &o.transform(); t != nullptr; t = t->parent())
        if (const T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// The least size a label may be drawn at, in screen pixels: on a 540-wide phone 16 px on a
// button and 15.5 px elsewhere (the phone page shows that screen 390 CSS pixels wide, so
// that no text is under 11 of them), as much larger as the layout is on other screens.
float ReadablePixels(const GameObject& o, float scale) {
    const float units = Above<Button>(o) != nullptr ? 32.0f : 31.0f;  // of the 1080-wide layout
    // A text in the world: its layout counts 100 pixels a unit on the 1080-wide screen.
    if (Above<WorldText>(o) != nullptr) return units / 100 * Camera::main()->PixelsPerUnit();
    return units * scale;
}

// What the player sees spill or cannot read: every drawn line of a plain label against
// its rectangle, every part of a rich label against the rich label's rectangle, and the
// size every label is drawn at. Only the labels under root when one is given.
std::vector<std::string> Overflows(Engine& engine, const GameObject* root = nullptr) {
    std::vector<std::string> found;
    IRenderer& renderer = engine.renderer();
    for (const UiNode& n : engine.ui().nodes()) {
        GameObject& o = *n.object;
        if (!o.activeInHierarchy()) continue;
        if (root != nullptr && PathOf(o).rfind(root->name(), 0) != 0) continue;
        if (o.GetComponent<RichText>()) {
            for (const UiNode& part : engine.ui().nodes())
                if (part.object->activeInHierarchy() &&
                    part.object->transform().parent() == &o.transform() &&
                    !Inside(part.screen, n.screen))
                    found.push_back(PathOf(*part.object) + " is outside its rich label");
        }
        auto* text = o.GetComponent<Text>();
        if (!text || !text->enabled() || text->text().empty()) continue;
        const TextFit& fit = text->Fitted(renderer, {n.screen.w, n.screen.h}, n.scale);
        const int px = TextPixels(fit.pixelSize());
        if (const float least = ReadablePixels(o, n.scale); static_cast<float>(px) < least - 0.5f)
            found.push_back(PathOf(o) + ": \"" + text->text() + "\" is drawn at " +
                            std::to_string(px) + " px, under " + std::to_string(least));
        if (fit.cut()) found.push_back(PathOf(o) + ": \"" + text->text() + "\" is cut");
        const float outline =
            text->outline().a > 0 ? 2.0f * static_cast<float>(OutlinePixels(px)) : 0.0f;
        int lines = 0;
        for (size_t start = 0; start <= fit.text().size(); ++lines) {
            size_t end = fit.text().find('\n', start);
            if (end == std::string::npos) end = fit.text().size();
            const std::string line = fit.text().substr(start, end - start);
            const float width =
                renderer.MeasureText(text->font(), static_cast<float>(px), line).x + outline;
            if (width > n.screen.w + 0.5f)
                found.push_back(PathOf(o) + ": \"" + line + "\" is " + std::to_string(width) +
                                " px wide in " + std::to_string(n.screen.w));
            start = end + 1;
        }
        if (static_cast<float>(lines) * LineHeight(px) > n.screen.h + 1)
            found.push_back(PathOf(o) + ": " + std::to_string(lines) + " lines of " +
                            std::to_string(px) + " px in " + std::to_string(n.screen.h) + " px");
    }
    return found;
}

std::string Shot(const char* name, const char* language, Shape shape) {
    const char* folder = std::getenv("DINO_SHOTS");
    if (folder == nullptr) return {};
    return std::string(folder) + "/" + name + "-" + language + "-" +
           std::to_string(static_cast<int>(shape.w)) + "x" +
           std::to_string(static_cast<int>(shape.h)) + ".png";
}

HarnessOptions On(Shape shape, const char* language, HarnessOptions options = {}) {
    options.software = true;
    options.screen = {shape.w, shape.h};
    options.language = language;
    return options;
}

// A late board: every place taken, two-digit levels, the top of the screen at big amounts,
// a discount won in the shop.
SavedGame LateBoard() {
    SavedGame save;
    save.level = 15;
    save.buyStates["Dinosaur1_33"] = {.MoneyTimes = 4, .HaveDiscount = true};
    save.money = "987654321098765432109876543210";
    for (int place = 0; place < 15; ++place)
        save.Dinosaur(place, "Dinosaur1_" + std::to_string(10 + place * 26 / 14));
    return save;
}

class LabelFit : public ::testing::TestWithParam<std::tuple<const char*, Shape>> {};

TEST_P(LabelFit, TheMainScreenAndEveryPopupKeepTheirTextsInside) {
    const auto [language, shape] = GetParam();
    SCOPED_TRACE(std::string(language) + " " + std::to_string(static_cast<int>(shape.w)) + "x" +
                 std::to_string(static_cast<int>(shape.h)));
    GameHarness game(BootWith(LateBoard(), On(shape, language)));
    // The loading screen, every frame until the game is up (the game scene being built
    // under it is checked once it shows).
    std::vector<std::string> whileLoading;
    ASSERT_TRUE(game.RunUntil([&] {
        const GameObject* loading = World::Get().Find("SceneLoaderAsync");
        if (loading != nullptr)
            for (std::string& o : Overflows(game.engine(), loading))
                whileLoading.push_back(std::move(o));
        return GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 6;
    }));
    EXPECT_EQ(whileLoading, std::vector<std::string>{}) << "loading";
    game.Seconds(1);
    EXPECT_EQ(Overflows(game.engine()), std::vector<std::string>{}) << "main screen";
    if (!Shot("board", language, shape).empty()) game.Screenshot(Shot("board", language, shape));

    UIStation& station = UIStation::Instance();
    const BigNumber huge = *BigNumber::Parse("123456789012345678901234567890123");
    struct Popup {
        const char* name;
        GUIBase* popup;
        std::function<void()> show;
    };
    const std::vector<Popup> popups = {
        {"level-up", station.Canvas<PopupLevelUp>(),
         [&] { station.Canvas<PopupLevelUp>()->Show(36, huge); }},
        {"new-dinosaur", station.Canvas<PopupNewDinosaur>(),
         [&] { station.Canvas<PopupNewDinosaur>()->Show("Dinosaur1_36"); }},
        {"offline", station.Canvas<PopupOffline>(),
         [&] { station.Canvas<PopupOffline>()->Show(huge, 480); }},
        {"no-room", station.Canvas<PopupNoSpace>(),
         [&] { station.Canvas<PopupNoSpace>()->Show(); }},
        {"quit", station.Canvas<PopupQuit>(), [&] { station.Canvas<PopupQuit>()->Show(); }},
        {"loading", station.Canvas<PopupLoading>(),
         [&] { station.Canvas<PopupLoading>()->Show(); }},
        {"speed-up", station.Canvas<PopupSpeedUp>(),
         [&] { station.Canvas<PopupSpeedUp>()->Show(); }},
        {"five-fold", station.Canvas<PopupAdsProfit5X>(),
         [&] { station.Canvas<PopupAdsProfit5X>()->Show(); }},
        {"rate", station.Canvas<PopupRate>(), [&] { station.Canvas<PopupRate>()->Show(); }},
        {"options", station.Canvas<PopupOption>(), [&] { station.Canvas<PopupOption>()->Show(); }},
        {"shop", station.Canvas<PopupShop>(), [&] { station.Canvas<PopupShop>()->Show(); }},
        {"album", station.Canvas<PopupAlbum>(), [&] { station.Canvas<PopupAlbum>()->Show(); }},
        {"new-gift", station.Canvas<PopupNewItem>(),
         [&] { station.Canvas<PopupNewItem>()->Show(FeatureDeco::Volcanic, true); }},
        {"share", station.Canvas<PopupShare>(),
         [&] { station.Canvas<PopupShare>()->Show("Dinosaur1_24"); }},
        {"export", station.Canvas<PopupExport>(), [&] { station.Canvas<PopupExport>()->Show(); }},
        {"import", station.Canvas<PopupImport>(), [&] { station.Canvas<PopupImport>()->Show(); }},
    };
    for (const Popup& p : popups) {
        ASSERT_NE(p.popup, nullptr) << p.name;
        for (const Popup& other : popups)  // and whatever the game opened by itself
            if (other.popup->IsOpen()) other.popup->Hide();
        game.Frames(2);
        p.show();
        game.Seconds(1.2);
        EXPECT_EQ(Overflows(game.engine()), std::vector<std::string>{}) << p.name;
        if (const std::string path = Shot(p.name, language, shape); !path.empty())
            game.Screenshot(path);
        p.popup->Hide();
        game.Frames(2);
    }
}

// A copy of the game's files with one broken table, for the error screen of broken files;
// removed when the test program ends.
struct BrokenAssets {
    fs::path dir = fs::temp_directory_path() / ("dino-broken-assets-" + std::to_string(::getpid()));
    BrokenAssets() {
        fs::remove_all(dir);
        fs::copy(DINO_SOURCE_ASSETS, dir, fs::copy_options::recursive);
        std::ofstream(dir / "tables" / "CloneTable.json") << "{\"1\": {\"Min\": ";
    }
    ~BrokenAssets() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

const fs::path& AssetsWithABrokenTable() {
    static const BrokenAssets assets;
    return assets.dir;
}

TEST_P(LabelFit, TheErrorScreensKeepTheirTextsInside) {
    const auto [language, shape] = GetParam();
    SCOPED_TRACE(std::string(language) + " " + std::to_string(static_cast<int>(shape.w)) + "x" +
                 std::to_string(static_cast<int>(shape.h)));
    HarnessOptions unreadable = On(shape, language);
    unreadable.beforeBoot = [](const fs::path& dir) {
        DataFolder::Set(dir);
        ASSERT_TRUE(PreferenceSystem::Store().SetString("GameSave1", "{\"broken\":"));
        ASSERT_TRUE(PreferenceSystem::Store().SetString("GameSave2", "garbage"));
    };
    HarnessOptions broken = On(shape, language);
    broken.assetsRoot = AssetsWithABrokenTable();
    for (const auto& [name, options] :
         {std::pair{"save-error", unreadable}, std::pair{"files-error", broken}}) {
        GameHarness game(options);
        ASSERT_TRUE(game.RunUntil([] {
            return World::Get().FindObjectOfType<ErrorScreen>() != nullptr;
        })) << name;
        game.Frames(2);
        EXPECT_EQ(Overflows(game.engine()), std::vector<std::string>{}) << name;
        if (const std::string path = Shot(name, language, shape); !path.empty())
            game.Screenshot(path);
        ErrorScreen* screen = World::Get().FindObjectOfType<ErrorScreen>();
        if (!screen->newGameButton()) continue;
        // Once the copy is kept, the body names it: a long path in the same card.
        game.Press(*screen->newGameButton());
        game.Frames(2);
        EXPECT_EQ(Overflows(game.engine()), std::vector<std::string>{}) << name << " copied";
        if (const std::string path = Shot("save-copied", language, shape); !path.empty())
            game.Screenshot(path);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguagesAndShapes, LabelFit,
                         ::testing::Combine(::testing::ValuesIn(Languages),
                                            ::testing::ValuesIn(Shapes)));

// A translation three times as long as any shipped text still keeps inside every label
// on the screen: at no less than the readable size, on the lines its box has room for,
// the last one cut with an ellipsis; the popup's labels keep clear of each other.
TEST(LabelFitBadInput, ATextThreeTimesTooLongStaysInsideReadableAndCut) {
    for (const char* language : {"EN", "JP"}) {
        GameHarness game(On({540, 960}, language));
        ASSERT_TRUE(game.BootToGame());
        UIStation& station = UIStation::Instance();
        PopupQuit* quit = station.Canvas<PopupQuit>();
        quit->Show();
        game.Seconds(1.2);
        const std::string longest =
            std::string(language) == "JP"
                ? "進行状況を守るため、新しいデータは作らず、元のデータはそのまま残しています。"
                : "Dino Laps left your saved game untouched and did not start a new one, so "
                  "nothing is lost yet.";
        std::vector<Text*> labels;
        for (const UiNode& n : game.engine().ui().nodes())
            if (auto* t = n.object->GetComponent<Text>();
                t && n.object->activeInHierarchy() && !t->text().empty())
                labels.push_back(t);
        ASSERT_GE(labels.size(), 4u);
        for (Text* t : labels) t->SetText(longest + " " + longest + " " + longest);
        game.Frames(1);
        std::vector<std::string> faults = Overflows(game.engine());
        std::erase_if(faults, [](const std::string& f) { return f.ends_with(" is cut"); });
        EXPECT_EQ(faults, std::vector<std::string>{}) << language;
        // The buttons' labels have room for two lines of it, the body for all of it.
        std::vector<Rect> popupLabels;
        int cut = 0;
        for (const UiNode& n : game.engine().ui().nodes())
            if (auto* t = n.object->GetComponent<Text>();
                t && n.object->activeInHierarchy() && !t->text().empty()) {
                const TextFit& fit =
                    t->Fitted(game.engine().renderer(), {n.screen.w, n.screen.h}, n.scale);
                if (fit.cut()) {
                    ++cut;
                    EXPECT_TRUE(fit.text().ends_with(TextFit::Ellipsis)) << fit.text();
                }
                if (PathOf(*n.object).find("PopupQuit") != std::string::npos)
                    popupLabels.push_back(n.screen);
            }
        EXPECT_GT(cut, 0) << language;
        ASSERT_GE(popupLabels.size(), 4u);
        for (size_t i = 0; i < popupLabels.size(); ++i)
            for (size_t k = i + 1; k < popupLabels.size(); ++k) {
                const Rect& a = popupLabels[i];
                const Rect& b = popupLabels[k];
                EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y ||
                            b.y + b.h <= a.y)
                    << language << ": labels " << i << " and " << k << " overlap";
            }
        if (const char* folder = std::getenv("DINO_SHOTS"))
            game.Screenshot(std::string(folder) + "/quit-three-times-long-" + language + ".png");
    }
}

}  // namespace
}  // namespace dino::test
