// Every game action and screen moment, done the player's way, and what it is heard,
// counted, shown and taught by: one row per action. The sounds come from the null audio
// device's record, the events from the analytics file, the popups from the queue, the
// lessons from the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "assets/FileExtension.h"
#include "assets/MusicSystem.h"
#include "assets/PoolSystem.h"
#include "board/Box.h"
#include "board/SellGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullAudio.h"
#include "platform/ui/Button.h"
#include "popups/PopupAlbum.h"
#include "save/PlayerDataSystem.h"
#include "services/AnalyticsSystem.h"
#include "support/AnalyticsEvents.h"
#include "track/BonusObject.h"
#include "track/DinosaurRun.h"
#include "track/TrackPlay.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasBottomRight.h"
#include "ui/CanvasMain.h"
#include "ui/CanvasTopRight.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using test::DinosaurPlay;

// The cast to a reference throws std::bad_cast if the engine runs on another audio device, so a
// wrong setup fails loudly instead of reading as silence.
platform::NullAudio& Audio(test::GameHarness& game) {
    return dynamic_cast<platform::NullAudio&>(game.engine().audio());
}

// The clip names played since the record was cleared ("Fuse", "DinosaurDrag_Small_1").
std::vector<std::string> Sounds(test::GameHarness& game) {
    std::vector<std::string> names;
    platform::NullAudio& audio = Audio(game);
    for (const auto& play : audio.played()) {
        std::string path = audio.PathOf(play.clip);
        // Cuts the folder and then everything from the first dot, so "a/Fuse.wav" becomes "Fuse".
        // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
        path = path.substr(path.find_last_of('/') + 1);
        names.push_back(path.substr(0, path.find('.')));
    }
    return names;
}

using test::Events;

// rfind with position 0 can match at the start alone, so "DinosaurDrag_" accepts
// "DinosaurDrag_Small_1" but not a name that holds it further on. Rows can thus name a family of
// clips without fixing the variant.
bool Has(const std::vector<std::string>& names, const std::string& prefix) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

// Dereferences without a check, so the main canvas has to be in the scene already; call it after
// ready().
CanvasMain& Main(test::GameHarness& game) {
    return *game.Find("CanvasMain")->GetComponent<CanvasMain>();
}

// The index in kinds is the place on the board. An empty string leaves that place free, and {}
// gives an empty board.
test::SavedGame Board(std::vector<std::string> kinds, std::string money = "100000") {
    test::SavedGame save;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (!kinds[i].empty()) save.Dinosaur(static_cast<int>(i), kinds[i]);
    save.money = std::move(money);
    return save;
}

// One case of the table. The save is a function, so a row's saved game is built when its test
// runs. Rows are filled by position, and trailing fields left out mean nothing is expected of
// them.
struct ActionRow {
    const char* name;
    std::function<test::SavedGame()> save;
    std::function<void(DinosaurPlay&)> play;
    std::vector<std::string> sounds;  // each played (by prefix)
    std::vector<std::string> events;  // each sent (by prefix)
    std::vector<UI> popups;           // each lined up or open
    std::vector<std::string> silent;  // none of these played
    const char* refusal = nullptr;    // a log line holds this text
    std::vector<FeatureTip> tips;     // each done by the end
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const ActionRow& row, std::ostream* os) {
    *os << row.name;
}

class GameActionTable : public ::testing::TestWithParam<ActionRow> {};

// Loads the row's save, lets the game settle, clears the sound record, performs the action and
// then compares sounds, events, popups, log and tips with the row. The lists name what must occur;
// further sounds or events do not fail the row unless silent forbids them.
TEST_P(GameActionTable, IsHeardCountedAndShown) {
    const ActionRow& row = GetParam();
    DinosaurPlay play(row.save(), test::WithoutBoosts());
    ASSERT_TRUE(play.ready());
    play.game.Seconds(0.5);
    // Cleared after half a second of play, so sounds from the start of the game do not count for
    // the action.
    Audio(play.game).ClearPlayed();
    platform::Log::StartCapture();

    // A failed ASSERT inside play returns from that function alone; the checks below still run and
    // may add failures of their own.
    row.play(play);
    // Gives queued popups time to open, since the queue waits for a physics step, and lets late
    // sounds join the record.
    play.game.Seconds(1);

    const std::vector<std::string> sounds = Sounds(play.game);
    for (const std::string& s : row.sounds) EXPECT_TRUE(Has(sounds, s)) << "sound " << s;
    for (const std::string& s : row.silent) EXPECT_FALSE(Has(sounds, s)) << "sound " << s;
    const std::vector<std::string> events = Events(play.game);
    for (const std::string& e : row.events) EXPECT_TRUE(Has(events, e)) << "event " << e;
    // Either answer counts: a queued popup may still be waiting its turn behind one with a lower
    // id, and a popup opened directly never enters the queue.
    UIStation& station = UIStation::Instance();
    for (const UI ui : row.popups)
        EXPECT_TRUE(station.IsLiningUp(ui) || station.IsOpen(ui))
            << "popup " << static_cast<int>(ui);
    if (row.refusal) {
        EXPECT_TRUE(platform::Log::Contains(row.refusal)) << row.refusal;
    }
    for (const FeatureTip tip : row.tips)
        EXPECT_TRUE(TutorialSystem::Instance().HadTip(tip)) << "tip " << ToString(tip);
    platform::Log::StopCapture();
}

// Presses the real button, so the purchase goes through the same path as a player's tap.
void TapBuy(DinosaurPlay& play) {
    play.game.Press(Main(play.game).CanvasBottom->ButtonBuyLvMin->gameObject());
}

platform::Vec3 Bin() {
    return GameSystem::Instance().scene().sell->SellPos();
}

// The bonus runner onto the track, as the cloner sends it.
BonusObject& ShowBonusRunner(DinosaurPlay& play) {
    // Taken from the pool and shown directly, so the rows need not wait for the runner to turn up
    // by itself.
    auto* bonus = PoolSystem::Instance().Get<BonusObject>(Bundle::Game, "BonusObject",
                                                          FileExtension::Template, nullptr);
    bonus->Board = GameSystem::Instance().scene().board;
    bonus->Show();
    play.game.Frames(1);
    return *bonus;
}

// Everything learnt but one tip.
test::SavedGame Without(test::SavedGame save, FeatureTip tip) {
    using Bits = std::underlying_type_t<FeatureTip>;
    // Clears one bit: tips 7 without tip 2 leaves 5. FeatureTip needs the casts because a scoped
    // enum does not convert to its number by itself. Starting without the tip matters, as a tip
    // learnt beforehand would pass the check without the action.
    save.tips = static_cast<FeatureTip>(static_cast<Bits>(save.tips) & ~static_cast<Bits>(tip));
    return save;
}

// A player far enough for the shop, the album and the options.
test::SavedGame Seasoned() {
    // Kinds 1 to 5 are listed as found and kind 6 is the highest, so the save agrees with the
    // dinosaur standing on place 0.
    test::SavedGame save = Board({"Dinosaur1_6"}, "1000000000");
    save.have = {"Dinosaur1_1", "Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_4", "Dinosaur1_5"};
    save.maxDinosaur = "Dinosaur1_6";
    return save;
}

// The names become test names, so they must be unique and made of letters and digits. The columns
// follow ActionRow: save, play, sounds, events, popups, silent, refusal, tips.
const ActionRow Rows[] = {
    {"Buy", [] { return Board({"Dinosaur1_1"}); }, TapBuy, {"ShopMoneyBuy"}, {}, {}, {}},
    {"BuyOnAFullBoard",
     [] {
         // Four dinosaurs take all four places of a first-level board, so the purchase is refused:
         // no coin sound, a log line and the NoSpace popup.
         return Board({"Dinosaur1_1", "Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_1"});
     },
     TapBuy,
     {},
     {},
     {UI::NoSpace},
     {"ShopMoneyBuy"},
     "the board is full"},
    {"MergeIntoANewKind",
     [] {
         // Two of kind 2 make kind 3, which the save does not list as found; hence the event
         // ending in 3 and the popup for a new kind.
         return Board({"Dinosaur1_2", "Dinosaur1_2"});
     },
     [](DinosaurPlay& p) { p.DragPlaceToPlace(0, 1); },
     {"DinosaurDrag_", "Fuse"},
     {"NewDinosaur_3"},
     {UI::NewDinosaur},
     {}},
    {"MergeRaisingTheLevel",
     [] {
         // The product, kind 4, is already found, so this row is about the level alone. With 3
         // experience saved, the merge is enough to reach level 2.
         test::SavedGame save = Board({"Dinosaur1_3", "Dinosaur1_3"});
         save.exp = 3;
         save.have = {"Dinosaur1_4"};
         save.maxDinosaur = "Dinosaur1_4";
         return save;
     },
     [](DinosaurPlay& p) { p.DragPlaceToPlace(0, 1); },
     {"Fuse"},
     {"LevelUp_2"},
     {UI::LevelUp},
     {}},
    {"Swap",
     [] {
         // Different kinds cannot merge, so the same drag as in the merge rows swaps them, and the
         // Fuse sound must stay away.
         return Board({"Dinosaur1_1", "Dinosaur1_2"});
     },
     [](DinosaurPlay& p) { p.DragPlaceToPlace(0, 1); },
     {"DinosaurDrag_"},
     {},
     {},
     {"Fuse"}},
    {"MoveToAFreePlace",
     [] { return Board({"Dinosaur1_1"}); },
     [](DinosaurPlay& p) { p.DragPlaceToPlace(0, 2); },
     {"DinosaurDrag_"},
     {},
     {},
     {"Fuse", "BonusCoins"}},
    {"Sell",
     [] {
         // The second dinosaur matters: as the higher kind it leaves the one on place 0 free to be
         // sold.
         return Board({"Dinosaur1_1", "Dinosaur1_2"});
     },
     [](DinosaurPlay& p) { p.game.Drag(p.PlacePos(0), Bin()); },
     {"BonusCoins"},
     {},
     {},
     {}},
    {"SellTheHighestKind",
     [] {
         // The single dinosaur is also the highest kind, which may not be sold. Dropping it on the
         // bin must bring no coin sound.
         test::SavedGame save = Board({"Dinosaur1_2"});
         save.maxDinosaur = "Dinosaur1_2";
         return save;
     },
     [](DinosaurPlay& p) { p.game.Drag(p.PlacePos(0), Bin()); },
     {},
     {},
     {},
     {"BonusCoins"}},
    {"SendToTheTrackAndEarnALap",
     [] { return Board({"Dinosaur1_2"}); },
     [](DinosaurPlay& p) {
         p.game.Drag(p.PlacePos(0), p.TrackPos());
         // First waits until the runner yields income, then plays on for 12 seconds so that it can
         // finish a lap and sound AddMoney.
         ASSERT_TRUE(p.game.RunUntil([] { return ValueSystem::Instance().MoneyPer() > 0; }, 60));
         p.game.Seconds(12);
     },
     {"DinosaurDrag_", "AddMoney"},
     {},
     {},
     {}},
    {"TapARunner",
     [] {
         // The runner belongs to place 0 but starts on the track at 4.4, 0, so its place and its
         // body can be tapped separately.
         test::SavedGame save = Board({});
         save.Runner(0, "Dinosaur1_2", {4.4f, 0}, DinosaurRunState::StraightUp);
         return save;
     },
     [](DinosaurPlay& p) {
         // The tap goes to the runner's current position on the track; tapping its place instead
         // would call it back, as the next row does.
         const DinosaurRun* runner = p.Place(0).Dinosaur->DinosaurRun;
         ASSERT_NE(runner, nullptr);
         p.game.Tap(runner->transform().position());
     },
     {"DinosaurTap_"},
     {},
     {},
     {}},
    {"CallARunnerBack",
     [] {
         // The same save as for tapping a runner, but here the place is tapped, not the moving
         // body.
         test::SavedGame save = Board({});
         save.Runner(0, "Dinosaur1_2", {4.4f, 0}, DinosaurRunState::StraightUp);
         return save;
     },
     [](DinosaurPlay& p) { p.game.Tap(p.PlacePos(0)); },
     {},
     {},
     {},
     {"Fuse", "BonusCoins"}},
    {"OpenABox",
     [] {
         test::SavedGame save = Board({});
         save.Box(0, BoxType::Common, "Dinosaur1_2");
         return save;
     },
     [](DinosaurPlay& p) { p.game.Tap(p.PlacePos(0)); },
     {"OpenBox"},
     {},
     {},
     {}},
    {"ABoxLands",
     [] { return Board({}); },
     [](DinosaurPlay& p) {
         // Nobody drops the box here: the row waits for the game to send one and accepts it on
         // whichever of the four places it lands.
         ASSERT_TRUE(p.game.RunUntil(
             [&] {
                 return p.Place(0).HasBox() || p.Place(1).HasBox() || p.Place(2).HasBox() ||
                        p.Place(3).HasBox();
             },
             60 * 120));
     },
     {"BoxDrop"},
     {},
     {},
     {}},
    {"StartTheSpeedUp",
     [] { return Board({"Dinosaur1_1"}); },
     [](DinosaurPlay& p) {
         // The row expects both the start and the finish of the ad to be counted, along with the
         // sound at its end.
         p.game.Press(Main(p.game).CanvasBottomLeft->ButtonSpeedUp->gameObject());
     },
     {"AdsFinish"},
     {"WatchAds_SpeedUp", "FinishAds_SpeedUp"},
     {UI::SpeedUp},
     {}},
    {"ClaimAGift",
     [] {
         // Kind 4 marked as found is what makes the first gift claimable; the refusal test below
         // shows the claim failing without it.
         test::SavedGame save = Board({"Dinosaur1_1"});
         save.have = {"Dinosaur1_4"};
         return save;
     },
     [](DinosaurPlay& p) {
         p.game.Press(Main(p.game).CanvasBottomRight->ButtonAlbum->gameObject());
         // The gift icons live in the album, so the press has to wait until it is open. Canvas
         // then returns that same popup rather than building another.
         ASSERT_TRUE(p.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Album); }, 30));
         p.game.Seconds(0.6);
         p.game.Press(UIStation::Instance().Canvas<PopupAlbum>()->GiftIcons[0]->gameObject());
     },
     {"NewItem"},
     {},
     {UI::NewItem},
     {}},
    // Screen moments: they change no progress, the tables still play, open and teach.
    {"TheBonusRunnerComes",
     [] { return Board({"Dinosaur1_1"}); },
     [](DinosaurPlay& p) { ShowBonusRunner(p); },
     {"BonusShow"},
     {},
     {},
     {}},
    {"TapTheBonusRunnersOffer",
     [] { return Board({"Dinosaur1_1"}); },
     [](DinosaurPlay& p) {
         BonusObject& bonus = ShowBonusRunner(p);
         // Set before the tap, so that the offer does not depend on chance and the row expects one
         // fixed popup.
         bonus.IsRandom = true;
         bonus.RandomValue = 0;  // this appearance offers the five-fold profit
         // Aims 0.65 above the runner's origin.
         p.game.Tap(bonus.transform().position() + platform::Vec3{0, 0.65f, 0});
         ASSERT_TRUE(
             p.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::AdsProfit5X); }, 60));
     },
     {"Offline"},
     {},
     {UI::AdsProfit5X},
     {"BonusCoins"}},
    {"OpenTheShop",
     [] { return Without(Seasoned(), FeatureTip::OpenShop); },
     [](DinosaurPlay& p) { p.game.Press(Main(p.game).CanvasBottom->ButtonShop->gameObject()); },
     {"ButtonYes"},
     {},
     {UI::Shop},
     {},
     nullptr,
     {FeatureTip::OpenShop}},
    {"OpenTheAlbum",
     Seasoned,
     [](DinosaurPlay& p) {
         p.game.Press(Main(p.game).CanvasBottomRight->ButtonAlbum->gameObject());
     },
     {"ButtonYes"},
     {},
     {UI::Album},
     {}},
    {"OpenTheOptions",
     Seasoned,
     [](DinosaurPlay& p) { p.game.Press(Main(p.game).CanvasTopRight->ButtonOption->gameObject()); },
     {"ButtonYes"},
     {},
     {UI::Option},
     {}},
    {"SendASecondRunner",
     [] {
         // One runner is already out and its place is 1; dragging the dinosaur from place 0 makes
         // the second. The tip is removed from the save first, so the check proves that this drag
         // taught it.
         test::SavedGame save = Without(Board({"Dinosaur1_2"}), FeatureTip::RunCountGE2);
         save.level = 2;  // room for two runners
         save.Runner(1, "Dinosaur1_2", {4.4f, 0}, DinosaurRunState::StraightUp);
         return save;
     },
     [](DinosaurPlay& p) { p.game.Drag(p.PlacePos(0), p.TrackPos()); },
     {"DinosaurDrag_"},
     {},
     {},
     {},
     nullptr,
     {FeatureTip::RunCountGE2}},
};

// Runs the table as one test per row, named after the row, so a single action can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Actions, GameActionTable, ::testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal holds whoever asks: the bot or a popup gets the same answer as a drop.
TEST(GameActions, RefuseAtTheWrongMomentWithALogLine) {
    // Kinds 2, 3 and 1 stand on places 0 to 2 and place 3 is empty; the refusals below follow from
    // this layout.
    DinosaurPlay play(Board({"Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_1"}));
    ASSERT_TRUE(play.ready());
    GameActions& actions = GameActions::Instance();
    platform::Log::StartCapture();
    std::string product;
    // Onto a place that just emptied, and onto another kind.
    EXPECT_FALSE(actions.Merge(*play.Place(0).Dinosaur, play.Place(3), product));
    EXPECT_FALSE(actions.Merge(*play.Place(0).Dinosaur, play.Place(1), product));
    // Place 1 is taken, so it is no target for a move, and it holds a dinosaur rather than a box,
    // so the box swap is refused as well.
    EXPECT_FALSE(actions.Move(play.Place(0), play.Place(1)));
    EXPECT_FALSE(actions.SwapWithBox(play.Place(0), play.Place(1)));
    // The highest kind stays.
    EXPECT_FALSE(actions.Sell(*play.Place(1).Dinosaur));
    // Buy answers with the reason instead of a bool; an unknown kind has no table row.
    EXPECT_EQ(actions.Buy("NoSuchDinosaur", BuySource::Shop, {}), ActionRefusal::NoTable);
    // This dinosaur stands on its place, so there is no run to call back.
    EXPECT_FALSE(actions.CallBack(*play.Place(0).Dinosaur));
    // No dinosaur of level 4 yet; bits no gift has.
    EXPECT_FALSE(actions.ClaimGift(FeatureDeco::TrackLand));
    EXPECT_FALSE(actions.ClaimGift(static_cast<FeatureDeco>(256)));
    // One line for each of the nine calls above: two merges, move, box swap, sale, purchase, call
    // back and two gifts. A call added here must raise the number.
    EXPECT_EQ(platform::Log::Count("refused"), 9);
    platform::Log::StopCapture();
    // Refusals must leave no trace: the dinosaurs stay, the empty place stays empty and no gift is
    // granted.
    EXPECT_TRUE(play.Place(0).HasDinosaur());
    EXPECT_TRUE(play.Place(1).HasDinosaur());
    EXPECT_FALSE(play.Place(3).HasDinosaur());
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureDeco(), FeatureDeco::None);
}

// Only screen moments may be presented: progress is raised by the action that made it.
TEST(GameActions, PresentRefusesAProgressEvent) {
    // The log line shows the refusal; the missing coin sound shows that the event did not reach
    // the sounds all the same.
    DinosaurPlay play(Board({"Dinosaur1_1"}));
    ASSERT_TRUE(play.ready());
    play.game.Seconds(0.5);
    Audio(play.game).ClearPlayed();
    platform::Log::StartCapture();
    GameActions::Instance().Present({.Type = GameEventType::DinosaurBought});
    EXPECT_TRUE(platform::Log::Contains("Presenting DinosaurBought refused"));
    platform::Log::StopCapture();
    EXPECT_FALSE(Has(Sounds(play.game), "ShopMoneyBuy"));
}

// While a popup is open the effects play at half volume; the music keeps its volume.
TEST(GameActions, APopupHalvesTheEffectsUntilItCloses) {
    // The board is full, so the purchase is refused and its NoSpace popup serves as the open
    // popup.
    DinosaurPlay play(Board({"Dinosaur1_1", "Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_1"}));
    ASSERT_TRUE(play.ready());
    TapBuy(play);
    ASSERT_TRUE(play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::NoSpace); }, 120));
    MusicSystem& music = MusicSystem::Instance();
    Audio(play.game).ClearPlayed();
    music.PlaySound(SoundName::Fuse);
    // Guards the next line, because back() on an empty record is undefined.
    ASSERT_FALSE(Audio(play.game).played().empty());
    EXPECT_FLOAT_EQ(Audio(play.game).played().back().volume, music.DefaultSoundVolume / 2);
    // Closes the popup the way the escape action does; two frames pass before the volume is
    // measured again.
    UIStation::Instance().EscapeDo();
    play.game.Frames(2);
    music.PlaySound(SoundName::Fuse);
    // back() is the newest entry, so the earlier half-volume play need not be cleared.
    EXPECT_FLOAT_EQ(Audio(play.game).played().back().volume, music.DefaultSoundVolume);
}

}  // namespace
}  // namespace dino
