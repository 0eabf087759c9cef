#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "platform/WallClock.h"
#include "save/PlayerDataJson.h"
#include "save/SLMaster.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using platform::DateTime;

class PlayerDataJsonTest : public testing_save::SaveTest {};

TEST_F(PlayerDataJsonTest, RoundTripKeepsEveryField) {
    const PlayerData original = testing_save::RichTree();
    const std::string text = PlayerDataJson::Write(original);
    std::string error;
    const auto read = PlayerDataJson::Read(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, original);
    EXPECT_EQ(PlayerDataJson::Write(*read), text);
    // Null and "" stay apart; -0 keeps its sign.
    EXPECT_FALSE(read->SceneDatas.at(1).PlaceState.at(0).DinosaurID.has_value());
    EXPECT_TRUE(
        std::signbit(read->SceneDatas.at(1).PlaceState.at(14).DinosaurRunSaveState.Angle.y));
}

TEST_F(PlayerDataJsonTest, WritesTheDocumentFormExactly) {
    PlayerData data;
    data.AppVersion = std::nullopt;
    data.CloseAppTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 60, 5358979);
    data.FeatureTip = eFeatureTip::ClickBuy1st | eFeatureTip::ClickBuy2nd;
    SceneData& scene = data.SceneDatas[1];
    scene.LeaveStageTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, -330, 5000000);
    scene.SpeedUpEndTime = DateTime::FromCivil(2026, 3, 14, 15, 9, 26, 0);
    scene.Profit5XEndTime = scene.SpeedUpEndTime;
    scene.DinosaurHave = {std::string("Dinosaur1_1")};
    PlaceSaveState& place = scene.PlaceState[2];
    place.DinosaurID = "Dinosaur1_1";
    place.IsRun = true;
    place.DinosaurRunSaveState = {{1.5f, 0.1f}, {0, 0, 90}, eDinosaurRunState::Ready};
    scene.PlaceState[10].DinosaurID = std::nullopt;
    scene.DinosaurBuyStates["Dinosaur1_1"] = {3, false};

    EXPECT_EQ(PlayerDataJson::Write(data),
              R"({"AppVersion":null,"CloseAppTime":"2026-03-14T15:09:26.5358979+01:00",)"
              R"("TutorialStep":0,"FeatureTip":3,"FeatureDeco":0,"SceneDatas":{"1":{)"
              R"("Money":"2000","MoneyPer":"0","Level":1,"Exp":0,)"
              R"("LeaveStageTime":"2026-03-14T15:09:26.5-05:30",)"
              R"("SpeedUpEndTime":"2026-03-14T15:09:26+00:00",)"
              R"("Profit5XEndTime":"2026-03-14T15:09:26+00:00",)"
              R"("DinosaurHave":["Dinosaur1_1"],"MaxDinosaur":"","PlaceState":{)"
              R"("2":{"DinosaurID":"Dinosaur1_1","BoxType":0,"IsRun":true,)"
              R"("DinosaurRunSaveState":{"Pos":{"x":1.5,"y":0.1},"Angle":{"x":0,"y":0,"z":90},)"
              R"("State":5}},"10":{"DinosaurID":null,"BoxType":0,"IsRun":false,)"
              R"("DinosaurRunSaveState":{"Pos":{"x":0,"y":0},"Angle":{"x":0,"y":0,"z":0},)"
              R"("State":0}}},"DinosaurBuyStates":{"Dinosaur1_1":{"MoneyTimes":3,)"
              R"("HaveDiscount":false}}}}})");
}

TEST_F(PlayerDataJsonTest, EveryFloatReadsBackBitForBit) {
    std::mt19937 bits(7);
    std::string error;
    for (int round = 0; round < 4; ++round) {
        PlayerData data;
        auto& places = data.SceneDatas[1].PlaceState;
        for (int id = 0; id < 2000; ++id) {
            float v[5];
            for (float& f : v) {
                do f = std::bit_cast<float>(static_cast<uint32_t>(bits()));
                while (!std::isfinite(f));
            }
            places[id].DinosaurRunSaveState.Pos = {v[0], v[1]};
            places[id].DinosaurRunSaveState.Angle = {v[2], v[3], v[4]};
        }
        const auto read = PlayerDataJson::Read(PlayerDataJson::Write(data), error);
        ASSERT_TRUE(read) << error;
        for (int id = 0; id < 2000; ++id) {
            const auto& want = places.at(id).DinosaurRunSaveState;
            const auto& got = read->SceneDatas.at(1).PlaceState.at(id).DinosaurRunSaveState;
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Pos.x), std::bit_cast<uint32_t>(want.Pos.x));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Pos.y), std::bit_cast<uint32_t>(want.Pos.y));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.x), std::bit_cast<uint32_t>(want.Angle.x));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.y), std::bit_cast<uint32_t>(want.Angle.y));
            ASSERT_EQ(std::bit_cast<uint32_t>(got.Angle.z), std::bit_cast<uint32_t>(want.Angle.z));
        }
    }
}

TEST_F(PlayerDataJsonTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    std::string error;
    const auto read = PlayerDataJson::Read(
        R"({"Future":[1,{"x":2}],"SceneDatas":{"1":{"Level":4,"Extra":null,)"
        R"("PlaceState":{"5":{"IsRun":true,"DinosaurRunSaveState":{"Pos":{"y":2,"w":9}}}}}}})",
        error);
    ASSERT_TRUE(read) << error;
    const SceneData& scene = read->SceneDatas.at(1);
    EXPECT_EQ(scene.Level, 4);
    EXPECT_EQ(scene.Money, "2000");
    EXPECT_EQ(scene.LeaveStageTime, platform::WallClock::Now());
    EXPECT_EQ(read->CloseAppTime, platform::WallClock::Now());
    const PlaceSaveState& place = scene.PlaceState.at(5);
    EXPECT_EQ(place.DinosaurID, "");
    EXPECT_EQ(place.DinosaurRunSaveState.Pos, (platform::Vec2{0, 2}));
}

struct RefusedCase {
    const char* name;
    const char* text;
    const char* reason;  // a fragment of the error
};

class PlayerDataJsonRefuses : public PlayerDataJsonTest,
                              public testing::WithParamInterface<RefusedCase> {};

TEST_P(PlayerDataJsonRefuses, TheWholeDocument) {
    std::string error;
    EXPECT_FALSE(PlayerDataJson::Read(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlayerDataJsonRefuses,
    testing::Values(
        RefusedCase{"Empty", "", "empty"},
        RefusedCase{"Truncated", R"({"AppVersion":"1.0","SceneDa)", "not valid JSON"},
        RefusedCase{"ArrayRoot", "[]", "document"}, RefusedCase{"NullRoot", "null", "document"},
        RefusedCase{"LevelAsText", R"({"SceneDatas":{"1":{"Level":"3"}}})", "Level"},
        RefusedCase{"LevelNull", R"({"SceneDatas":{"1":{"Level":null}}})", "Level"},
        RefusedCase{"LevelTooBig", R"({"SceneDatas":{"1":{"Level":4294967296}}})", "range"},
        RefusedCase{"LevelFraction", R"({"SceneDatas":{"1":{"Level":1.5}}})", "Level"},
        RefusedCase{"MoneyNotANumber", R"({"SceneDatas":{"1":{"Money":"12a"}}})", "Money"},
        RefusedCase{"MoneyNull", R"({"SceneDatas":{"1":{"Money":null}}})", "Money"},
        RefusedCase{"BadTime", R"({"CloseAppTime":"yesterday"})", "CloseAppTime"},
        RefusedCase{"StageKeyNotInt", R"({"SceneDatas":{"one":{}}})", "one"},
        RefusedCase{"PlaceKeyWithBlank", R"({"SceneDatas":{"1":{"PlaceState":{" 2":{}}}}})",
                    "PlaceState"},
        RefusedCase{"PlaceNull", R"({"SceneDatas":{"1":{"PlaceState":{"2":null}}}})", "PlaceState"},
        RefusedCase{"HaveNotAList", R"({"SceneDatas":{"1":{"DinosaurHave":"Dinosaur1_1"}}})",
                    "DinosaurHave"},
        RefusedCase{"IdAsNumber", R"({"SceneDatas":{"1":{"MaxDinosaur":7}}})", "MaxDinosaur"},
        RefusedCase{"IsRunAsInt", R"({"SceneDatas":{"1":{"PlaceState":{"0":{"IsRun":1}}}}})",
                    "IsRun"},
        RefusedCase{
            "PosAsText",
            R"({"SceneDatas":{"1":{"PlaceState":{"0":{"DinosaurRunSaveState":{"Pos":"0,0"}}}}}})",
            "Pos"},
        RefusedCase{
            "FloatOverflow",
            R"({"SceneDatas":{"1":{"PlaceState":{"0":{"DinosaurRunSaveState":{"Pos":{"x":1e39}}}}}}})",
            "range"},
        RefusedCase{"BadUtf8", "{\"AppVersion\":\"\xC3\x28\"}", "not valid JSON"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(PlayerDataJsonTest, NeverWritesTextItCannotRead) {
    PlayerData data;
    data.AppVersion = std::string("bad \xC3\x28 utf8 \x01 and \xF0\x9F\xA6\x96");
    data.SceneDatas[1].PlaceState[0].DinosaurRunSaveState.Pos = {std::nanf(""), INFINITY};
    std::string error;
    const auto read = PlayerDataJson::Read(PlayerDataJson::Write(data), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->AppVersion, "bad \xEF\xBF\xBD( utf8 \x01 and \xF0\x9F\xA6\x96");
    EXPECT_EQ(read->SceneDatas.at(1).PlaceState.at(0).DinosaurRunSaveState.Pos,
              (platform::Vec2{0, 0}));
}

}  // namespace
}  // namespace dino
