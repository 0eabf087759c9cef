// A seeded mutation loop over saved documents: the loader never crashes or hangs,
// a bad primary slot is replaced by the backup, and the next save never writes the
// garbage back over a good slot.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "save/LateGameTree.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

// Both tests draw from one seeded generator, and gtest builds a new fixture object for each test,
// so a failing round comes back on the next run. Another random_() call, or one moved, changes the
// mutations that follow it.
class SaveFuzzTest : public testing_save::SaveTest {
protected:
    // Takes the text by value, so the caller's seed document stays intact for the next round.
    std::string Mutate(std::string text) {
        // The pieces are chosen to strain a JSON reader in different ways: stray structure, 1e999
        // beyond the range of a double, 4294967296 one past the 32-bit unsigned range, a lone
        // surrogate, invalid UTF-8, month 13, and 300 open brackets for nesting depth.
        static const std::string tokens[] = {
            "null",
            "\"",
            "{",
            "}",
            "[",
            "]",
            ":",
            ",",
            "-1",
            "1e999",
            "-0",
            "\"x\"",
            "true",
            "4294967296",
            "0.5",
            "\\u0000",
            "\\ud800",
            "\xC3\x28",
            "\"2026-13-01T00:00:00\"",
            std::string(300, '['),
            "{\"SceneDatas\":{\"1\":null}}",
        };
        const int edits = 1 + static_cast<int>(random_() % 4);
        // One to four edits. The loop ends early once the text is empty, because the modulo by
        // text.size() below would then divide by zero.
        for (int i = 0; i < edits && !text.empty(); ++i) {
            const size_t at = random_() % text.size();
            // The length stays inside the text: with 10 characters and at = 8, min(16, 2) gives 2,
            // so length is 1 or 2.
            const size_t length = 1 + random_() % std::min<size_t>(16, text.size() - at);
            switch (random_() % 7) {
                case 0:
                    text[at] = static_cast<char>(random_());
                    break;
                case 1:
                    text[at] ^= static_cast<char>(1u << (random_() % 8));
                    break;
                case 2:
                    text.erase(at, length);
                    break;
                case 3:
                    // Repeats a piece from elsewhere in the text; substr cuts it short if it would
                    // run past the end.
                    text.insert(at, text.substr(random_() % text.size(), length));
                    break;
                case 4:
                    text.resize(at);
                    break;
                case 5:
                    text.insert(at, tokens[random_() % std::size(tokens)]);
                    break;
                default:
                    // A digit is swapped for a digit, which tends to leave the JSON well formed
                    // and so lets altered numbers get past the parser. The cast is needed because
                    // isdigit is undefined for negative char values.
                    if (std::isdigit(static_cast<unsigned char>(text[at])))
                        text[at] = static_cast<char>('0' + random_() % 10);
                    else
                        text.replace(at, length, tokens[random_() % std::size(tokens)]);
            }
        }
        return text;
    }

    std::mt19937_64 random_{0xD1705A7EULL};
};

// A rejected text must come with an error message, and an accepted one must survive being written
// and read again. Trees are compared instead of texts, since the accepted text may spell the same
// data differently from the writer.
TEST_F(SaveFuzzTest, MutatedDocumentsNeverCrashAndWhatIsAcceptedWritesBackTheSame) {
    const std::string seeds[] = {PlayerDataJson::Write(testing_save::LateGameTree(7)),
                                 PlayerDataJson::Write(testing_save::RichTree())};
    int accepted = 0;
    for (int i = 0; i < 6000; ++i) {
        const std::string text = Mutate(seeds[i % 2]);
        // Declared inside the loop, so a message from an earlier round cannot satisfy the check
        // for a non-empty error.
        std::string error;
        const std::optional<PlayerData> read = PlayerDataJson::Read(text, error);
        if (!read) {
            ASSERT_FALSE(error.empty());
            continue;
        }
        ++accepted;
        const auto again = PlayerDataJson::Read(PlayerDataJson::Write(*read), error);
        ASSERT_TRUE(again) << "accepted but not written readably: " << text << "\n" << error;
        ASSERT_EQ(*again, *read) << text;
    }
    // Both outcomes must be exercised for the loop to mean anything.
    EXPECT_GT(accepted, 300) << accepted;
    // Out of 6000 rounds, more than 300 and fewer than 4500 must be accepted. A change to the
    // seed, the tokens or the edit cases moves this count.
    EXPECT_LT(accepted, 4500);
}

TEST_F(SaveFuzzTest, AGarbledSlotFallsBackAndIsHealedNotCopied) {
    const PlayerData good = testing_save::LateGameTree(3);
    const std::string goodText = PlayerDataJson::Write(good);
    int fellBack = 0;
    for (int i = 0; i < 300; ++i) {
        // The rounds share one store. Without this reset, Instance() could hand back the system
        // that loaded the previous round.
        SingletonRegistry::ResetAll();
        // i % 2 picks the primary slot and i % 4 the damaged one, so four rounds cover each
        // pairing: 0 and 1 damage the primary, 2 and 3 the backup.
        const bool primaryIsSlot2 = i % 2 == 1;
        // Set anew in every round, because a save inverts the flag.
        PreferenceSystem::SetIsLoadBackupData(primaryIsSlot2);
        const char* primary = primaryIsSlot2 ? RootMaster::SaveKey2 : RootMaster::SaveKey1;
        const char* backup = primaryIsSlot2 ? RootMaster::SaveKey1 : RootMaster::SaveKey2;
        // The damage hits either slot.
        const bool garbleThePrimary = i % 4 < 2;
        const std::string garbled = Mutate(goodText);
        ASSERT_TRUE(Store().SetString(primary, garbleThePrimary ? garbled : goodText));
        ASSERT_TRUE(Store().SetString(backup, garbleThePrimary ? goodText : garbled));

        PlayerDataSystem& system = PlayerDataSystem::Instance();
        system.Init();
        std::string error;
        // A mutation may leave a readable document, so the garbled text is read separately to
        // learn which outcome to expect.
        const std::optional<PlayerData> garbledTree = PlayerDataJson::Read(garbled, error);
        ASSERT_FALSE(system.IsUnreadable()) << garbled;
        // The fallback is due just when the damaged slot is the primary and cannot be read. A
        // damaged but readable primary is loaded with its altered values.
        if (garbleThePrimary && !garbledTree) {
            ++fellBack;
            ASSERT_EQ(system.LoadOutcome(), LoadOutcome::LoadedBackup);
            ASSERT_EQ(system.Data(), good);
        } else {
            ASSERT_EQ(system.LoadOutcome(), LoadOutcome::Loaded);
            ASSERT_EQ(system.Data(), garbleThePrimary ? *garbledTree : good);
        }
        // The next save writes the loaded tree, readable, into both slots.
        ASSERT_TRUE(system.Save());
        for (const char* key : {RootMaster::SaveKey1, RootMaster::SaveKey2}) {
            const auto saved = PlayerDataJson::Read(Store().GetString(key, ""), error);
            ASSERT_TRUE(saved) << key << ": " << error;
            ASSERT_EQ(*saved, system.Data());
        }
    }
    // 150 of the 300 rounds damage the primary, and more than 50 of those must end in the backup.
    EXPECT_GT(fellBack, 50);
}

}  // namespace
}  // namespace dino
