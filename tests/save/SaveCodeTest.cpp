// The save code: a saved game written out as one text comes back exactly; a pasted
// text that is anything else is refused with its reason and never half read.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "save/PlayerDataJson.h"
#include "save/SaveCode.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using testing_save::RichTree;

TEST(SaveCode, WritesAVersionedCodeThatReadsBackTheSameGame) {
    const PlayerData tree = RichTree();
    const std::string code = SaveCode::Write(tree);
    EXPECT_TRUE(code.starts_with("DINOLAPS-1-")) << code.substr(0, 20);
    const SaveCodeRead read = SaveCode::Read(code);
    ASSERT_TRUE(read.data.has_value());
    EXPECT_EQ(read.problem, SaveCodeProblem::None);
    EXPECT_EQ(*read.data, tree);
    EXPECT_EQ(PlayerDataJson::Write(*read.data), PlayerDataJson::Write(tree));

    // A paste that wrapped or picked up spaces and line ends still reads.
    std::string wrapped = "  \n";
    // Cuts the code into pieces of 60 characters, each followed by a line end; substr shortens the
    // last piece by itself. The breaks fall wherever they may, also inside the payload.
    for (size_t i = 0; i < code.size(); i += 60) wrapped += code.substr(i, 60) + "\r\n";
    EXPECT_EQ(SaveCode::Read(wrapped).data, tree);
}

TEST(SaveCode, SummaryTellsLevelMoneyAndBestDinosaur) {
    PlayerData tree = RichTree();
    tree.SceneDatas[1].Level = 12;
    tree.SceneDatas[1].Money = "1234567";
    tree.SceneDatas[1].MaxDinosaur = "Dinosaur1_12";
    // The second argument picks the scene, the same key 1 that was filled in above. Money is
    // stored as text and comes back parsed.
    const SaveSummary summary = SaveCode::Summary(tree, 1);
    EXPECT_EQ(summary.level, 12);
    EXPECT_EQ(summary.money, BigNumber(1234567));
    EXPECT_EQ(summary.bestDinosaur, "Dinosaur1_12");
}

// One refused text with its expected reason. The name also becomes part of the test's name, so it
// must stay unique after the clean-up done at the instantiation.
struct BadCode {
    const char* name;
    std::string text;
    SaveCodeProblem problem;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name in place of the
// whole value, whose text can be megabytes long.
void PrintTo(const BadCode& c, std::ostream* out) {
    *out << c.name;
}

std::string Good() {
    return SaveCode::Write(RichTree());
}

// The code with its checksum made right again after a change: only the reader can
// refuse it then.
std::string Resealed(const std::string& body) {
    // The checksum covers the body including prefix and version, and is written as eight
    // upper-case hex digits, padded with zeros.
    return fmt::format("{}-{:08X}", body, SaveCode::Crc32(body));
}

std::string Binary(size_t size) {
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

std::vector<BadCode> BadCodes() {
    const std::string good = Good();
    const size_t checksumDash = good.rfind('-');
    std::string flipped = good;
    // Index 40 lies beyond the 11 characters of "DINOLAPS-1-". Choosing between two letters
    // guarantees a real change, whatever stood there.
    flipped[40] = flipped[40] == 'A' ? 'B' : 'A';
    std::string newer = good;
    // Replaces exactly the ten characters of "DINOLAPS-1" and leaves the old checksum, which no
    // longer fits. The expected reason is still NewerVersion, so the version has to be judged
    // before the checksum.
    newer.replace(0, 10, "DINOLAPS-2");
    // The expected reasons fix the order of the checks: length comes before form, since ten
    // megabytes of 'A' are TooLong and not NotACode, and the checksum comes before the content.
    // Only resealed texts can therefore reach Unreadable. In the version cases, good.substr(10) is
    // the rest of a valid code from the dash after its version.
    return {
        {"empty", "", SaveCodeProblem::Empty},
        {"only white space", " \n\t ", SaveCodeProblem::Empty},
        {"ten megabytes", std::string(10 << 20, 'A'), SaveCodeProblem::TooLong},
        {"binary junk", Binary(4096), SaveCodeProblem::NotACode},
        {"foreign text", "Dear diary, today my raptor merged twice.", SaveCodeProblem::NotACode},
        {"another game's json", "{\"AppVersion\":\"1.0\"}", SaveCodeProblem::NotACode},
        {"prefix only", "DINOLAPS-", SaveCodeProblem::NotACode},
        {"no version", "DINOLAPS--abc-00000000", SaveCodeProblem::NotACode},
        {"newer version", newer, SaveCodeProblem::NewerVersion},
        {"version past any int", "DINOLAPS-99999999999999999999" + good.substr(10),
         SaveCodeProblem::NewerVersion},
        {"negative version past any int", "DINOLAPS--99999999999999999999" + good.substr(10),
         SaveCodeProblem::NotACode},
        {"version with a sign", "DINOLAPS-+1" + good.substr(10), SaveCodeProblem::NotACode},
        {"truncated", good.substr(0, good.size() / 2), SaveCodeProblem::Damaged},
        {"checksum cut", good.substr(0, checksumDash + 4), SaveCodeProblem::Damaged},
        {"one character changed", flipped, SaveCodeProblem::Damaged},
        {"payload not base64", Resealed("DINOLAPS-1-not*base64"), SaveCodeProblem::Damaged},
        {"intact but not a saved game", Resealed("DINOLAPS-1-" + SaveCode::Base64Encode("[1,2,3]")),
         SaveCodeProblem::Unreadable},
        {"intact, wrong member type",
         Resealed("DINOLAPS-1-" + SaveCode::Base64Encode("{\"SceneDatas\":7}")),
         SaveCodeProblem::Unreadable},
    };
}

class SaveCodeRefusal : public testing::TestWithParam<BadCode> {};

TEST_P(SaveCodeRefusal, IsRefusedWithItsReasonAndAMessage) {
    // Capturing starts before the read so that its log line is caught. The checks are EXPECTs, so
    // a failed one still lets StopCapture run.
    platform::Log::StartCapture();
    const SaveCodeRead read = SaveCode::Read(GetParam().text);
    EXPECT_FALSE(read.data.has_value());
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_FALSE(SaveCode::MessageId(read.problem).empty());
    EXPECT_TRUE(platform::Log::Contains("Save code refused"));
    platform::Log::StopCapture();
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveCodeRefusal, testing::ValuesIn(BadCodes()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "another game's json" becomes "another_game_s_json". The cast
                             // matters because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST(SaveCode, Base64RoundTripsEveryByteAndEveryPadding) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
    for (size_t n = 0; n < 5; ++n) {
        // Lengths 250 to 254 leave remainders 1, 2, 0, 1 and 2 when divided by three, which covers
        // two, one and no padding characters.
        const std::string part = bytes.substr(0, 250 + n);
        EXPECT_EQ(SaveCode::Base64Decode(SaveCode::Base64Encode(part)), part) << n;
    }
    EXPECT_EQ(SaveCode::Base64Encode("Ma"), "TWE=");
    // Padding is accepted only at the end, and the next check shows that it may not be left out:
    // three characters do not make a full group of four.
    EXPECT_FALSE(SaveCode::Base64Decode("TW=E").has_value());
    EXPECT_FALSE(SaveCode::Base64Decode("TWE").has_value());
    // The well-known check value of the common CRC-32. It pins the algorithm itself, which a round
    // trip could not do, as writer and reader would change together.
    EXPECT_EQ(SaveCode::Crc32("123456789"), 0xCBF43926u);
}

}  // namespace
}  // namespace dino
