// The album as a player meets it: the main screen's album button opens it, the entries
// show the owned dinosaurs in colour, the gift track opens one gift per fourth level,
// a gift claimed places its decoration on the scene and raises the lap profit, and an
// owned dinosaur can be shared as a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/BackgroundSystem.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullAudio.h"
#include "platform/RectTransform.h"
#include "platform/UiLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementAlbum.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupShare.h"
#include "popups/ShareControl.h"
#include "save/PlayerDataSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/Toast.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "track/DinosaurRunGroup.h"
#include "ui/CanvasBottomRight.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;

UIStation& Station() {
    return UIStation::Instance();
}

// A player who has found the dinosaurs of the given levels (the board holds the first).
test::SavedGame Owning(const std::vector<int>& levels,
                       FeatureDeco decorations = FeatureDeco::None) {
    // Level 1 is owned in every save built here, because it stands on the board. The levels passed
    // in are added to it, so Owning({}) still owns one dinosaur.
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1");
    for (int level : levels) save.have.push_back("Dinosaur1_" + std::to_string(level));
    save.decorations = decorations;
    return save;
}

// Holds one booted game per test and the ways to drive and observe it. The harness is made in Boot
// and not in SetUp, because each test needs its own save and options.
class Album : public ::testing::Test {
protected:
    void Boot(const test::SavedGame& save, test::HarnessOptions options = {}) {
        game = std::make_unique<test::GameHarness>(test::BootWith(save, options));
        ASSERT_TRUE(game->BootToGame());
        game->Frames(2);
    }
    // Looked up afresh on each call and dereferenced without a check, so it needs a booted game;
    // after a restart it finds the new game's button.
    CanvasBottomRight& Button() {
        return *platform::World::Get().FindObjectOfType<CanvasBottomRight>();
    }
    // Opens the album by its real button, so the press leaves a sound in the record. Tests that
    // care about later sounds call Sounds() first and drop the result. The wait at the end keeps
    // later presses from landing on a panel that is still growing.
    PopupAlbum& OpenAlbum() {
        game->Press(Button().ButtonAlbum->gameObject());
        EXPECT_TRUE(game->RunUntil([] { return Station().IsOpen(UI::Album); }, 30));
        game->Seconds(0.6);  // the panel has scaled in
        return *Station().Canvas<PopupAlbum>();
    }
    // The effect sounds played since the last call, by clip name.
    std::vector<std::string> Sounds() {
        // The cast to a reference throws if the engine runs with another audio backend, so a wrong
        // setup fails loudly.
        auto& audio = dynamic_cast<platform::NullAudio&>(game->engine().audio());
        std::vector<std::string> names;
        for (const auto& play : audio.played())
            names.push_back(fs::path(audio.PathOf(play.clip)).stem().string());
        // Clearing here is what makes each call report only what came after the one before it.
        audio.ClearPlayed();
        return names;
    }
    // Reads the analytics file the way it is stored, one JSON object per line, and keeps the
    // order. With no file yet, the list is empty.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        std::ifstream in(game->dataDir() / AnalyticsSystem::EngineFileName);
        for (std::string line; std::getline(in, line);)
            names.push_back(nlohmann::json::parse(line)["name"]);
        return names;
    }
    // Looks at the object's own active flag, not at its parents', and counts a null pointer as not
    // shown.
    static bool Shown(const GameObject* o) { return o && o->activeSelf(); }
    static bool Shown(const platform::Image* image) {
        return image && image->gameObject().activeSelf();
    }

    std::unique_ptr<test::GameHarness> game;
};

// Entry i stands for level i + 1. Unowned dinosaurs have their picture too, tinted black, so the
// sprite must be there in either case and only the colour tells them apart.
TEST_F(Album, TheButtonOpensOneEntryPerDinosaurOwnedOnesInColour) {
    Boot(Owning({2, 3, 5}));
    Sounds();
    PopupAlbum& album = OpenAlbum();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonYes"});
    ASSERT_EQ(album.ElementAlbums.size(), 36u);
    for (size_t i = 0; i < album.ElementAlbums.size(); ++i) {
        const ElementAlbum& entry = *album.ElementAlbums[i];
        const int level = static_cast<int>(i) + 1;
        EXPECT_EQ(entry.ID, "Dinosaur1_" + std::to_string(level));
        EXPECT_EQ(entry.TextLevel->text(), std::to_string(level));
        ASSERT_NE(entry.ImageDinosaur->sprite(), nullptr) << entry.ID;
        // Level 1 is owned through the board, the others through the saved list.
        const bool owned = level == 1 || level == 2 || level == 3 || level == 5;
        EXPECT_EQ(entry.ImageDinosaur->color(),
                  owned ? platform::Color::White() : platform::Color::Black())
            << entry.ID;
    }
    // The list is taller than its window and scrolls.
    EXPECT_GT(album.ScrollRectAlbum->ScrollRange().y, 0);

    game->Press(album.ButtonX->gameObject());
    EXPECT_FALSE(Station().IsOpen(UI::Album));
    // The album must also leave the line of waiting popups; if it stayed there, it could come up
    // again or hold back the next one.
    EXPECT_FALSE(Station().IsLiningUp(UI::Album));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonNo"});
}

// The drag starts on an entry's picture, so the same press could be taken for a tap. The test
// follows the list through the drag, the glide after release and the stop.
TEST_F(Album, AFlickScrollsTheListOnWithoutOpeningTheEntryUnderTheFinger) {
    Boot(Owning({2, 3, 5}));
    PopupAlbum& album = OpenAlbum();
    Sounds();
    const platform::RectTransform& content = *album.ScrollRectAlbum->content;
    // The content's y grows as the list scrolls on, so every later position is compared with this
    // one or with the one at release.
    const float top = content.anchoredPosition().y;
    const platform::Vec2 from = game->engine()
                                    .ui()
                                    .ScreenRect(album.ElementAlbums[9]->ImageDinosaur->gameObject())
                                    .Center();
    game->DragScreen(from, from - platform::Vec2{0, 300}, 4);
    const float released = content.anchoredPosition().y;
    EXPECT_GT(released, top);
    // Speed left over at release is what carries the glide, so it must not be cleared when the
    // finger lifts.
    EXPECT_GT(album.ScrollRectAlbum->velocity().y, 0);
    game->Frames(10);
    EXPECT_GT(content.anchoredPosition().y, released) << "it glides on";
    game->Seconds(5);
    EXPECT_EQ(album.ScrollRectAlbum->velocity().y, 0);
    // At rest the list may not lie beyond its end; the half unit allows for rounding.
    EXPECT_LE(content.anchoredPosition().y, album.ScrollRectAlbum->ScrollRange().y + 0.5f);
    EXPECT_FALSE(Station().IsOpen(UI::Share));
    EXPECT_TRUE(Sounds().empty());
}

// Slot k belongs to level 4 * (k + 1), and each slot looks at that one level alone. With 12, 13
// and 16 found, the slots for 12 and 16 show gifts, 13 opens nothing, and finding 12 does not open
// those for 4 and 8.
TEST_F(Album, EachGiftSlotFollowsItsOwnDinosaur) {
    // Level 12 found, 4 and 8 not; the finish line owned from an earlier stage stays
    // behind its lock until this stage's dinosaur of level 8 arrives.
    Boot(Owning({12, 13, 16}, FeatureDeco::Endline));
    EXPECT_TRUE(Shown(Button().AlbumTip)) << "two gifts wait";
    EXPECT_TRUE(Shown(Button().Light));
    PopupAlbum& album = OpenAlbum();
    enum Look { Locked, Gift, Item };
    // One entry per slot, in order. The second is the finish line, locked although it is owned. A
    // greater slot count needs more entries here, or the loop reads past the end.
    const Look expected[] = {Locked, Locked, Gift, Gift, Locked, Locked, Locked, Locked};
    for (int k = 0; k < DecorationGifts::Count; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k + 1));
        EXPECT_EQ(Shown(album.Circles[k]), expected[k] == Locked);
        EXPECT_EQ(Shown(album.GiftIcons[k]), expected[k] == Gift);
        EXPECT_EQ(Shown(album.ItemImgs[k]), expected[k] == Item);
        // The line is checked from the second slot on, and it is lit for a waiting gift as well as
        // for a placed item.
        if (k > 0) {
            EXPECT_EQ(Shown(album.LineOns[k]), expected[k] != Locked);
        }
        EXPECT_EQ(album.CircleNo[k]->text(), std::to_string(4 * (k + 1)));
    }
}

// Follows one gift from the tap to the next start of the game. The claim takes effect as the
// reveal opens, not when it is closed: the save, the scene, the profit and the album's icons have
// all changed by then.
TEST_F(Album, AClaimedGiftIsPlacedPaysItsShareAndIsHighlightedWhenTheAlbumCloses) {
    Boot(Owning({4}));
    BackgroundSystem& background = *GameSystem::Instance().scene().background;
    const DinosaurRunGroup& runners = *GameSystem::Instance().scene().runners;
    EXPECT_FLOAT_EQ(runners.Deco_Magnification(), 1.0f);
    EXPECT_TRUE(background.decorations.empty());
    PopupAlbum& album = OpenAlbum();
    Sounds();

    game->Press(album.GiftIcons[0]->gameObject());
    auto* item = Station().Canvas<PopupNewItem>();
    ASSERT_TRUE(item && item->IsOpen());
    EXPECT_TRUE(item->IsNew);
    EXPECT_EQ(item->Furniture, FeatureDeco::TrackLand);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"NewItem"});
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureDeco(), FeatureDeco::TrackLand);
    EXPECT_TRUE(background.decorations.contains(FeatureDeco::TrackLand));
    // One decoration adds a tenth to the factor, from 1.0 to 1.1.
    EXPECT_FLOAT_EQ(runners.Deco_Magnification(), 1.1f);
    EXPECT_TRUE(Shown(album.ItemImgs[0]));
    EXPECT_FALSE(Shown(album.GiftIcons[0]));
    EXPECT_FALSE(Shown(Button().AlbumTip)) << "no gift waits any more";
    EXPECT_FALSE(Shown(Button().Light));
    game->Seconds(1);
    EXPECT_TRUE(item->AnimatorAddItem->IsInState("NewItem_Furniture_idle"));
    // Once only, whoever asks again.
    EXPECT_FALSE(GameActions::Instance().ClaimGift(FeatureDeco::TrackLand));
    EXPECT_TRUE(Sounds().empty());

    game->Press(item->ButtonX->gameObject());
    EXPECT_FALSE(item->IsOpen());
    // Closing the reveal of a new decoration also closes the album and empties the line, so
    // nothing covers the scene while the decoration is highlighted. For one already owned, the
    // album stays open.
    EXPECT_FALSE(Station().IsOpen(UI::Album)) << "the player sees the scene";
    EXPECT_EQ(Station().lineUp().count(), 0u);
    EXPECT_TRUE(background.decorations.at(FeatureDeco::TrackLand)->IsInState("show"));

    // Saved at once: a new game finds it placed.
    game->Restart();
    ASSERT_TRUE(game->BootToGame());
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureDeco(), FeatureDeco::TrackLand);
    EXPECT_TRUE(
        GameSystem::Instance().scene().background->decorations.contains(FeatureDeco::TrackLand));
}

// The same popup opened on something already owned: it starts in the idle animation with no
// reveal, plays the plain button sound, and leaves the saved decorations as they were.
TEST_F(Album, AnOwnedDecorationReopensWithoutAddingAnything) {
    Boot(Owning({4, 8}, FeatureDeco::TrackLand));
    PopupAlbum& album = OpenAlbum();
    Sounds();
    game->Press(album.ItemImgs[0]->gameObject());
    auto* item = Station().Canvas<PopupNewItem>();
    ASSERT_TRUE(item && item->IsOpen());
    EXPECT_FALSE(item->IsNew);
    EXPECT_TRUE(item->AnimatorAddItem->IsInState("NewItem_Furniture_idle"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonYes"});
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureDeco(), FeatureDeco::TrackLand);

    game->Press(item->ButtonX->gameObject());
    EXPECT_FALSE(item->IsOpen());
    EXPECT_TRUE(Station().IsOpen(UI::Album));
    EXPECT_TRUE(Shown(album.GiftIcons[1])) << "the next gift still waits";
}

// A silhouette used to show a share button that did nothing; now only the dinosaurs
// found show one, and a tap on a silhouette shares nothing.
TEST_F(Album, OnlyTheDinosaursFoundShowAShareButton) {
    Boot(Owning({}));
    PopupAlbum& album = OpenAlbum();
    // The visible button is checked through all its parents, because a button that is active
    // inside a hidden entry could not be pressed. For the hidden one, its own flag is enough.
    EXPECT_TRUE(album.ElementAlbums[0]->ButtonShare->gameObject().activeInHierarchy());
    EXPECT_FALSE(album.ElementAlbums[1]->ButtonShare->gameObject().activeSelf());
    Sounds();
    game->Press(album.ElementAlbums[1]->ImageDinosaur->gameObject());
    game->Frames(3);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(Station().IsOpen(UI::Share));
}

// Needs the software renderer, because the share sheet is handed a file that must really be
// written; the small screen keeps the drawing short.
TEST_F(Album, AnOwnedDinosaurIsSharedAsAScreenshotWithTheLogo) {
    test::HarnessOptions drawn;
    drawn.software = true;
    drawn.screen = {540, 960};
    Boot(Owning({2}), drawn);
    std::vector<fs::path> handed;
    // The callback refers to a local vector and is kept in static state, so it has to be cleared
    // before the test returns.
    ShareControl::SetShareSheet([&](const fs::path& file) { handed.push_back(file); });
    PopupAlbum& album = OpenAlbum();
    Sounds();
    game->Press(album.ElementAlbums[1]->ButtonShare->gameObject());
    auto* share = Station().Canvas<PopupShare>();
    ASSERT_TRUE(share && share->IsOpen());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonYes"});
    EXPECT_EQ(share->ID, "Dinosaur1_2");
    EXPECT_FALSE(share->TextDinosaurName->text().empty());
    ASSERT_NE(share->Photo->sprite(), nullptr);
    ASSERT_NE(share->AnimatorDinosaur, nullptr);
    EXPECT_FALSE(share->Logo->activeSelf());
    game->Seconds(0.6);

    // The photo tapped: a voice, and the dinosaur hurries for half a second.
    game->Press(share->Photo->gameObject());
    // Only the number of sounds is checked here, not which voice was played.
    EXPECT_EQ(Sounds().size(), 1u);
    EXPECT_FLOAT_EQ(share->AnimatorDinosaur->speed(), 2);
    // Slightly more than the half second, so the speed must be back to normal by now.
    game->Seconds(0.55);
    EXPECT_FLOAT_EQ(share->AnimatorDinosaur->speed(), 1);

    game->Press(share->ButtonShare->gameObject());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonYes"});
    // For the length of the capture the logo is on and the buttons are off, so the picture shows
    // the brand and no controls. Both are put back once it is done.
    EXPECT_TRUE(share->Logo->activeSelf());
    EXPECT_FALSE(share->ButtonShare->gameObject().activeSelf());
    const fs::path shot = game->dataDir() / ShareControl::SHARE_PHOTO_NAME;
    // The file is written some frames after the press, so the test runs the game until the
    // callback has been called.
    ASSERT_TRUE(game->RunUntil([&] { return !handed.empty(); }, 60));
    // Comparing the whole list also proves that the picture is handed over once and no more.
    EXPECT_EQ(handed, std::vector<fs::path>{shot});
    EXPECT_TRUE(fs::exists(shot));
    EXPECT_FALSE(share->Logo->activeSelf());
    EXPECT_TRUE(share->ButtonShare->gameObject().activeSelf());
    EXPECT_TRUE(share->ButtonX->gameObject().activeSelf());
    ShareControl::SetShareSheet(nullptr);

    game->Press(share->ButtonX->gameObject());
    EXPECT_FALSE(share->IsOpen());
    // The popup must let go of the dinosaur when it closes, since a pooled object can be given to
    // someone else.
    EXPECT_EQ(share->AnimatorDinosaur, nullptr) << "back in the pool";
    EXPECT_TRUE(Station().IsOpen(UI::Album));
}

// The capture waits for a file that does not appear. It must give up within the time allowed here,
// log that, hand over nothing, and bring the buttons back so the player can close the popup or try
// again.
TEST_F(Album, AScreenshotNeverWrittenIsNotSharedAndTheButtonsComeBack) {
    Boot(Owning({2}));  // the null renderer writes no picture
    std::vector<fs::path> handed;
    ShareControl::SetShareSheet([&](const fs::path& file) { handed.push_back(file); });
    PopupAlbum& album = OpenAlbum();
    game->Press(album.ElementAlbums[1]->ButtonShare->gameObject());
    auto* share = Station().Canvas<PopupShare>();
    ASSERT_TRUE(share && share->IsOpen());
    platform::Log::StartCapture();
    game->Press(share->ButtonShare->gameObject());
    game->Seconds(1.5);
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(platform::Log::Contains("not shared"));
    platform::Log::StopCapture();
    EXPECT_FALSE(share->Logo->activeSelf());
    EXPECT_TRUE(share->ButtonShare->gameObject().activeSelf());
    EXPECT_TRUE(share->ButtonX->gameObject().activeSelf());
    ShareControl::SetShareSheet(nullptr);
}

// Whatever else holds the picture's name: a folder is left alone and nothing is
// shared; a planted link is replaced by the picture, and where it pointed stays as it was.
TEST_F(Album, ThePictureGoesOnlyIntoAFileOfItsOwnAndAFailedOneSaysSo) {
    // The process id keeps test runs that go on at the same time from using one file. The
    // temporary stream below closes at the end of its statement, so the text is on disk before the
    // game starts.
    const fs::path outside =
        fs::temp_directory_path() / ("dinolaps-outside-" + std::to_string(::getpid()));
    std::ofstream(outside) << "not the game's";
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a link");
        test::HarnessOptions drawn;
        drawn.software = true;
        drawn.screen = {540, 960};
        // Runs before the game starts, when the data directory may not exist yet, so it is created
        // first.
        drawn.beforeBoot = [&](const fs::path& dir) {
            fs::create_directories(dir);
            const fs::path shot = dir / ShareControl::SHARE_PHOTO_NAME;
            if (folder) {
                // The inner folder makes this directory non-empty, so finding it again later shows
                // that the game did not clear the way for its picture.
                fs::create_directories(shot / "kept");
            } else {
                fs::create_symlink(outside, shot);
            }
        };
        Boot(Owning({2}), drawn);
        PopupAlbum& album = OpenAlbum();
        game->Press(album.ElementAlbums[1]->ButtonShare->gameObject());
        auto* share = Station().Canvas<PopupShare>();
        ASSERT_TRUE(share && share->IsOpen());
        platform::Log::StartCapture();
        // No share sheet is set in this test, so a successful share puts the path on the
        // clipboard, and the toast tells the player which way it went.
        game->Press(share->ButtonShare->gameObject());
        game->Seconds(0.5);

        const fs::path shot = game->dataDir() / ShareControl::SHARE_PHOTO_NAME;
        const GameObject* toast = game->Find(Toast::ObjectName);
        ASSERT_NE(toast, nullptr);
        const std::string said = toast->GetComponent<Toast>()->text();
        if (folder) {
            EXPECT_EQ(said, "The picture could not be saved, so nothing was shared");
            EXPECT_FALSE(platform::Log::Contains("Shared picture"));
            EXPECT_TRUE(fs::is_directory(shot / "kept"));
            EXPECT_TRUE(game->os().clipboard.empty());
        } else {
            EXPECT_EQ(said, "Picture saved - its path is on the clipboard");
            EXPECT_TRUE(platform::Log::Contains("Shared picture: " + shot.string()));
            // symlink_status looks at the entry itself. Following the link would find the regular
            // file outside and pass even if the link were still there.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shot)));
        }
        platform::Log::StopCapture();
        std::ifstream in(outside);
        // The file outside must hold its first text in both rounds; a picture written through the
        // link would have replaced it.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's");
        // Ends this game before the next round. Boot builds the new harness before it assigns it,
        // so without the reset two would be alive at once.
        game.reset();
    }
    fs::remove(outside);
}

// Destroys the popup between the press and the end of the capture, then runs long enough for the
// remaining steps to come due. They must notice that their popup is gone and hand nothing over.
TEST_F(Album, APopupDestroyedDuringTheCaptureEndsTheShareQuietly) {
    Boot(Owning({2}));
    int handed = 0;
    ShareControl::SetShareSheet([&](const fs::path&) { ++handed; });
    PopupAlbum& album = OpenAlbum();
    game->Press(album.ElementAlbums[1]->ButtonShare->gameObject());
    auto* share = Station().Canvas<PopupShare>();
    ASSERT_TRUE(share && share->IsOpen());
    game->Press(share->ButtonShare->gameObject());
    // The capture's steps would touch the popup's logo and buttons.
    platform::GameObject::Destroy(share->gameObject());
    game->Seconds(1.5);
    EXPECT_EQ(handed, 0);
    ShareControl::SetShareSheet(nullptr);
}

TEST_F(Album, TheNewDinosaurPopupsShareIsReported) {
    Boot(Owning({}));
    // Goes through the line of popups with the dinosaur's id as argument, as the game would show
    // it, so the test waits for the line to open it instead of calling Show.
    Station().AddToLine(UI::NewDinosaur,
                        {&PopupNewDinosaur::PopShow, {PopupArg{std::string("Dinosaur1_5")}}});
    game->Seconds(2);
    auto* popup = Station().Canvas<PopupNewDinosaur>();
    ASSERT_TRUE(popup && popup->IsOpen());
    Sounds();
    game->Press(popup->ButtonShare->gameObject());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ButtonYes"});
    const std::vector<std::string> events = Events();
    // The event name ends in the level, so Dinosaur1_5 gives _5. The file is read right after the
    // press, so the event must already be written by then, and just once.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ShareNewDinosaur_5"), 1);
}

TEST_F(Album, DecorationBitsOfALaterVersionSurviveAClaim) {
    // Bit 256 belongs to none of the decorations this game can show. It must place nothing and
    // open no slot, yet stay in the save.
    Boot(Owning({8}, static_cast<FeatureDeco>(256)));
    EXPECT_TRUE(GameSystem::Instance().scene().background->decorations.empty());
    PopupAlbum& album = OpenAlbum();
    EXPECT_FALSE(Shown(album.ItemImgs[0])) << "not shown as any decoration";
    game->Press(album.GiftIcons[1]->gameObject());
    // The claim adds its own bit, 2, to what was there, giving 258. Writing back only the known
    // bits would leave 2 and lose the other decoration.
    EXPECT_EQ(static_cast<int>(PlayerDataSystem::Instance().FeatureDeco()), 256 | 2);
    game->Restart();
    ASSERT_TRUE(game->BootToGame());
    EXPECT_EQ(static_cast<int>(PlayerDataSystem::Instance().FeatureDeco()), 256 | 2);
    // After the restart just the finish line is placed, although two bits are set.
    EXPECT_EQ(GameSystem::Instance().scene().background->decorations.size(), 1u);
}

// The assets with one dinosaur picture removed.
struct AssetsWithoutAPicture {
    // A copy, so that the source assets stay whole. It lives as long as this object.
    fs::path dir = fs::temp_directory_path() / "dino-album-missing-picture";
    AssetsWithoutAPicture() {
        // Clears what an interrupted run may have left, because the copy below fails on files that
        // already exist.
        fs::remove_all(dir);
        fs::copy(DINO_SOURCE_ASSETS, dir, fs::copy_options::recursive);
        fs::remove(dir / "atlases" / "DinosaurSpriteAtlas" / "Dino20.svg");
    }
    ~AssetsWithoutAPicture() {
        // The overload with an error code does not throw on a file system error, and an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

// A missing picture must not stop the album from opening. The entry then looks like one not found
// yet, with no share button, although the save owns the dinosaur.
TEST(AlbumPicture, AnEntryWithoutItsPictureShowsAsASilhouetteWithALogLine) {
    // Declared before the game, so it is destroyed after it and the files stay in place while the
    // game shuts down.
    const AssetsWithoutAPicture assets;
    test::SavedGame save = Owning({20});
    test::HarnessOptions options;
    options.assetsRoot = assets.dir;
    test::GameHarness game(test::BootWith(save, options));
    ASSERT_TRUE(game.BootToGame());
    auto* album = Station().Show<PopupAlbum>();
    ASSERT_NE(album, nullptr);
    const ElementAlbum& entry = *album->ElementAlbums[19];
    EXPECT_EQ(entry.ID, "Dinosaur1_20");
    // The image still has a sprite, so there is something to draw in black.
    EXPECT_NE(entry.ImageDinosaur->sprite(), nullptr);
    EXPECT_EQ(entry.ImageDinosaur->color(), platform::Color::Black()) << "owned, but no picture";
    EXPECT_FALSE(entry.ButtonShare->gameObject().activeSelf());
    // The other entries are unaffected: level 1 still shows in colour.
    EXPECT_EQ(album->ElementAlbums[0]->ImageDinosaur->color(), platform::Color::White());
    EXPECT_TRUE(platform::Log::Contains("Dinosaur1_20 has no picture \"Dino20\""));
}

}  // namespace
}  // namespace dino
