// Export and import of the saved game as a player does it: the options' export puts
// the save code on the clipboard; on another computer (a fresh data folder) the
// import shows what the code holds, asks, replaces the game (keeping the replaced one
// as the backup slot) and starts again on it. A code that is refused changes nothing.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "popups/PopupExport.h"
#include "popups/PopupImport.h"
#include "popups/PopupOption.h"
#include "save/AutoSave.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveCode.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

UIStation& Station() {
    return UIStation::Instance();
}

// Presses the button as a player would and waits for the popup. It uses EXPECT because ASSERT
// needs a void function, so a failure doesn't stop here: callers check the returned pointer
// themselves.
PopupOption* OpenOptions(test::GameHarness& game) {
    game.Press(*game.Find("ButtonOption"));
    EXPECT_TRUE(game.RunUntil([] { return Station().IsOpen(UI::Option); }, 60));
    game.Seconds(0.6);
    return Station().Canvas<PopupOption>();
}

// Goes through the options, which stay open beneath. The popup reads the clipboard as it opens, so
// a test that wants a code shown at once must fill the clipboard before this call.
PopupImport* OpenImport(test::GameHarness& game) {
    PopupOption* options = OpenOptions(game);
    if (!options) return nullptr;
    game.Press(options->ButtonImport->gameObject());
    game.Seconds(0.6);
    EXPECT_TRUE(Station().IsOpen(UI::Import));
    return Station().Canvas<PopupImport>();
}

// The raw text in the preference store, not the game held in memory, so the tests compare what was
// really written.
std::string Slot(const char* key) {
    return PreferenceSystem::Store().ReadString(key).text;
}

// A game that can't be mistaken for a fresh one: level 6, an amount of money beyond 32 bits, and a
// highest kind, 1_8, that is known but no longer on the board, where 1_7 is the best.
test::SavedGame MidGame() {
    test::SavedGame save;
    save.level = 6;
    save.exp = 3;
    save.money = "98765432109876";
    save.Dinosaur(0, "Dinosaur1_5")
        .Dinosaur(3, "Dinosaur1_7")
        .Box(5, BoxType::Common, "Dinosaur1_2");
    save.have = {"Dinosaur1_8"};
    save.maxDinosaur = "Dinosaur1_8";
    return save;
}

TEST(SaveTransfer, ExportThenImportOnAFreshDataFolderRestoresTheSameGame) {
    // Both outlive the block below. The first game is torn down at its closing brace, before the
    // second harness is built, so nothing but these two values crosses over.
    std::string code;
    PlayerData exported;
    {
        test::GameHarness game(test::BootWith(MidGame()));
        ASSERT_TRUE(game.BootToGame());
        game.Seconds(1);
        PopupOption* options = OpenOptions(game);
        ASSERT_TRUE(options);
        game.Press(options->ButtonExport->gameObject());
        game.Seconds(0.6);
        ASSERT_TRUE(Station().IsOpen(UI::Export));
        auto* popup = Station().Canvas<PopupExport>();
        // Opening the popup is enough to fill the clipboard; no further button is pressed.
        code = game.os().clipboard;
        EXPECT_EQ(code, popup->Code());
        EXPECT_TRUE(code.starts_with("DINOLAPS-1-"));
        EXPECT_NE(popup->TextInfo->text().find("Copied"), std::string::npos);
        EXPECT_NE(popup->TextSummary->text().find("Level 6"), std::string::npos)
            << popup->TextSummary->text();
        // Copied while the first game still runs, as the reference for the checks after the
        // import.
        exported = PlayerDataSystem::Instance().Data();
    }

    // Another computer: a new data folder with a level-1 game past the tutorial.
    test::GameHarness fresh(test::BootWith(test::SavedGame{}));
    ASSERT_TRUE(fresh.BootToGame());
    fresh.Seconds(1);
    // Level 1 here means that a level 6 seen later can only have come from the code.
    ASSERT_EQ(PlayerDataSystem::Instance().GetLevel(), 1);
    fresh.os().clipboard = code;
    PopupImport* popup = OpenImport(fresh);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->HasGame());
    EXPECT_TRUE(popup->ButtonReplace->gameObject().activeInHierarchy());
    EXPECT_NE(popup->TextSummary->text().find("Level 6"), std::string::npos)
        << popup->TextSummary->text();
    // Written out before the press, because the replacement changes the data in memory. The backup
    // slot must hold exactly this text afterwards.
    const std::string before = PlayerDataJson::Write(PlayerDataSystem::Instance().Data());

    fresh.Press(popup->ButtonReplace->gameObject());
    // The game restarted within that frame: the slots hold the new game first and the
    // replaced one behind it.
    const char* primary =
        PreferenceSystem::IsLoadBackupData() ? RootMaster::SaveKey2 : RootMaster::SaveKey1;
    // The two keys swap roles when the game was loaded from its backup: SaveKey2 is then the
    // primary slot and SaveKey1 the one behind it.
    const char* backup =
        PreferenceSystem::IsLoadBackupData() ? RootMaster::SaveKey1 : RootMaster::SaveKey2;
    // Whole texts are compared, so any field the code lost would show. This comes before the boot
    // below, while the slots still hold what the import wrote.
    EXPECT_EQ(Slot(primary), PlayerDataJson::Write(exported));
    EXPECT_EQ(Slot(backup), before);

    ASSERT_TRUE(fresh.BootToGame());
    // Taken after the boot, so these are the values loaded back from the slot. A missing scene 1
    // makes at() throw, which fails the test.
    const SceneData& now = PlayerDataSystem::Instance().Data().SceneDatas.at(1);
    const SceneData& then = exported.SceneDatas.at(1);
    EXPECT_EQ(now.Level, 6);
    EXPECT_EQ(now.Exp, then.Exp);
    EXPECT_EQ(now.Money, then.Money);
    EXPECT_EQ(now.MaxDinosaur, then.MaxDinosaur);
    EXPECT_EQ(now.DinosaurHave, then.DinosaurHave);
    EXPECT_EQ(now.PlaceState, then.PlaceState);
    EXPECT_EQ(PlayerDataSystem::Instance().Data().FeatureTip, exported.FeatureTip);
}

// A game of the given level, as a code a player pastes.
std::string CodeOfLevel(int level) {
    // A copy, so the running game keeps its own level and money. Everything else in the code comes
    // from that game, which must be booted; level 7 gives a code with money 7000.
    PlayerData data = PlayerDataSystem::Instance().Data();
    data.SceneDatas.at(1).Level = level;
    data.SceneDatas.at(1).Money = std::to_string(level * 1000);
    return SaveCode::Write(data);
}

// Leaves the game booted on the imported save. A failed ASSERT ends only this helper, not the
// calling test, which goes on to its own checks.
void ImportCode(test::GameHarness& game, const std::string& code) {
    game.os().clipboard = code;
    PopupImport* popup = OpenImport(game);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->HasGame());
    game.Press(popup->ButtonReplace->gameObject());
    ASSERT_TRUE(game.BootToGame());
}

// Waits just past one autosave before quitting. As both slots then hold the imported game, a way
// back that is still there after the restart can't depend on the backup slot.
void QuitAndStartAgain(test::GameHarness& game) {
    game.Seconds(AutoSave::SaveInterval + 1);  // the imported game saved over both slots
    game.Quit();
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
}

TEST(SaveTransfer, TheGameAnImportReplacedComesBackFromTheOptionsUntilTheNextImport) {
    test::GameHarness game(test::BootWith(MidGame()));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    PopupOption* options = OpenOptions(game);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->ButtonBringBack->gameObject().activeInHierarchy())
        << "nothing was imported yet";
    // Closed again because ImportCode opens the options itself, through the button on the main
    // screen.
    game.Press(options->ButtonClose->gameObject());
    game.Seconds(0.6);

    ImportCode(game, CodeOfLevel(7));
    ASSERT_EQ(PlayerDataSystem::Instance().GetLevel(), 7);
    QuitAndStartAgain(game);
    ASSERT_EQ(PlayerDataSystem::Instance().GetLevel(), 7);

    options = OpenOptions(game);
    ASSERT_TRUE(options);
    ASSERT_TRUE(options->ButtonBringBack->gameObject().activeInHierarchy());
    // Opens the same import popup in its other mode, filled with the replaced game.
    game.Press(options->ButtonBringBack->gameObject());
    game.Seconds(0.6);
    ASSERT_TRUE(Station().IsOpen(UI::Import));
    auto* popup = Station().Canvas<PopupImport>();
    EXPECT_TRUE(popup->BringsBack());
    EXPECT_NE(popup->TextInfo->text().find("before the import"), std::string::npos)
        << popup->TextInfo->text();
    // The clipboard was last given the level-7 code, so Level 6 here shows that the summary comes
    // from the kept game and not from a paste.
    EXPECT_NE(popup->TextSummary->text().find("Level 6"), std::string::npos)
        << popup->TextSummary->text();
    EXPECT_FALSE(popup->ButtonPaste->gameObject().activeInHierarchy());
    game.Press(popup->ButtonReplace->gameObject());
    ASSERT_TRUE(game.BootToGame());
    // The game as it was before the import, and the way back is gone with it.
    EXPECT_EQ(PlayerDataSystem::Instance().GetLevel(), 6);
    // The level-7 code carried 7000, so the old amount shows that the whole game came back and not
    // just its level.
    EXPECT_EQ(PlayerDataSystem::Instance().NowSceneData().Money, MidGame().money);
    options = OpenOptions(game);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->ButtonBringBack->gameObject().activeInHierarchy());
    game.Press(options->ButtonClose->gameObject());
    game.Seconds(0.6);

    // Two imports: the way back leads to the game the last one replaced.
    ImportCode(game, CodeOfLevel(7));
    // The chain is 6, then 7, then 8. The second import replaces the level-7 game, so that is the
    // one kept, and level 6 can no longer be reached.
    ImportCode(game, CodeOfLevel(8));
    QuitAndStartAgain(game);
    ASSERT_EQ(PlayerDataSystem::Instance().GetLevel(), 8);
    options = OpenOptions(game);
    ASSERT_TRUE(options);
    game.Press(options->ButtonBringBack->gameObject());
    game.Seconds(0.6);
    game.Press(Station().Canvas<PopupImport>()->ButtonReplace->gameObject());
    ASSERT_TRUE(game.BootToGame());
    EXPECT_EQ(PlayerDataSystem::Instance().GetLevel(), 7);
}

// The fixed seed gives the same bytes on every run. The cast keeps the low eight bits of each
// number, so zeros and bytes that are no text occur too.
std::string Junk(size_t size) {
    std::mt19937 random(11);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

TEST(SaveTransfer, ARefusedCodeSaysWhyAndChangesNothing) {
    test::GameHarness game(test::BootWith(MidGame()));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    const std::string good = SaveCode::Write(PlayerDataSystem::Instance().Data());
    std::string newer = good;
    // The first ten characters are "DINOLAPS-1", so only the version digit changes and the rest of
    // the code stays intact.
    newer.replace(0, 10, "DINOLAPS-9");
    // A version past any number the game can hold is still a version, a far newer one.
    std::string farNewer = good;
    farNewer.replace(0, 10, "DINOLAPS-99999999999999999999");
    // Each row holds the clipboard text, the problem to report and a piece of the message to show.
    // 10 << 20 is 10485760 characters; cutting the last 30 leaves a valid start with an incomplete
    // end.
    const struct {
        std::string text;
        SaveCodeProblem problem;
        const char* message;
    } cases[] = {
        {std::string(10 << 20, 'x'), SaveCodeProblem::TooLong, "far too long for a save code"},
        {Junk(100000), SaveCodeProblem::NotACode, "does not hold a save code"},
        {newer, SaveCodeProblem::NewerVersion, "newer version"},
        {farNewer, SaveCodeProblem::NewerVersion, "newer version"},
        {good.substr(0, good.size() - 30), SaveCodeProblem::Damaged, "damaged"},
        {"", SaveCodeProblem::Empty, "Copy a save code first"},
    };
    // Saved first, so that the slots hold the game as it stands when their texts are taken as the
    // baseline.
    PlayerDataSystem::Instance().Save();
    const std::string slot1 = Slot(RootMaster::SaveKey1), slot2 = Slot(RootMaster::SaveKey2);
    const std::string data = PlayerDataJson::Write(PlayerDataSystem::Instance().Data());
    // One popup serves all the cases, so each refusal must also replace the message of the one
    // before.
    PopupImport* popup = OpenImport(game);
    ASSERT_TRUE(popup);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        game.os().clipboard = c.text;
        game.Press(popup->ButtonPaste->gameObject());
        game.Frames(2);
        EXPECT_EQ(popup->Problem(), c.problem);
        EXPECT_FALSE(popup->HasGame());
        EXPECT_FALSE(popup->ButtonReplace->gameObject().activeInHierarchy());
        EXPECT_NE(popup->TextInfo->text().find(c.message), std::string::npos)
            << popup->TextInfo->text();
        // Both slots and the game in memory are compared after each case, so the trace names the
        // code that changed something.
        EXPECT_EQ(Slot(RootMaster::SaveKey1), slot1);
        EXPECT_EQ(Slot(RootMaster::SaveKey2), slot2);
        EXPECT_EQ(PlayerDataJson::Write(PlayerDataSystem::Instance().Data()), data);
    }
    game.Press(popup->ButtonClose->gameObject());
    game.Frames(2);
    EXPECT_FALSE(Station().IsOpen(UI::Import));
    EXPECT_TRUE(Station().IsOpen(UI::Option)) << "the options stay beneath";
}

}  // namespace
}  // namespace dino
