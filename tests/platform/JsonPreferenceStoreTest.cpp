/*
 * Checks a preference store that keeps two copies of its document and writes them in turn, each
 * with a generation number, so that a failed write leaves the previous save whole. The copies live
 * in a BlobState that the test shares with each store it opens; opening another store over the
 * same state stands for a restart, and the test damages copies or makes storage fail through that
 * state. On opening, the newest usable copy wins. If both are damaged, or one has a newer layout,
 * the store refuses writes, and only damaged copies can be set aside to start over.
 */
#include <gtest/gtest.h>

#include "platform/JsonPreferenceStore.h"
#include "platform/Log.h"
#include "support/MemoryBlobs.h"

namespace dino {
namespace {

using platform::JsonPreferenceStore;
using platform::Log;
using platform::PreferenceRead;
using platform::PreferenceWrite;
using platform::SetAsideResult;
using test::BlobState;
using test::MemoryBlobs;

// Captures the log, since several tests tell the reason for a refusal by its message.
class JsonPreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::StartCapture();
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
    }

    // Two saves as the game writes them: generation 1 in slot 0, generation 2 in slot 1.
    void WriteTwoSaves() {
        // The store is gone when this helper returns; what it wrote stays in state_.
        auto store = MemoryBlobs::Open(state_);
        const PreferenceWrite first[] = {PreferenceWrite::String("GameSave1", "old"),
                                         PreferenceWrite::Int("IsLoadBackupData", 0)};
        ASSERT_TRUE(store->Write(first));
        const PreferenceWrite second[] = {PreferenceWrite::String("GameSave1", "new"),
                                          PreferenceWrite::Int("IsLoadBackupData", 1)};
        // Both keys change in each batch, "old" with 0 and "new" with 1, so a reader can tell if
        // values of two saves were mixed.
        ASSERT_TRUE(store->Write(second));
    }

    // Shared with every store opened over it, so it outlives them. Tests with a loop put a fresh
    // one here for each case.
    std::shared_ptr<BlobState> state_ = std::make_shared<BlobState>();
};

TEST_F(JsonPreferenceStoreTest, KeepsIntsAndStringsAcrossAReopen) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The 18 bytes include a three-byte UTF-8 character, quotes, a newline and a backslash.
    const std::string odd("a\0b \xE6\x81\x90 \"quoted\"\n\\", 18);
    {
        auto store = MemoryBlobs::Open(state_);
        EXPECT_TRUE(store->IsWritable());
        EXPECT_EQ(store->ReadString("absent").status, PreferenceRead::Status::Missing);
        EXPECT_TRUE(store->SetInt("count", -42));
        EXPECT_TRUE(store->SetInt("max", INT_MAX));
        EXPECT_TRUE(store->SetInt("min", INT_MIN));
        EXPECT_TRUE(store->SetString("name", odd));
        EXPECT_TRUE(store->SetString("gone", "x"));
        EXPECT_TRUE(store->DeleteKey("gone"));
        // Deleting an absent key counts as success.
        EXPECT_TRUE(store->DeleteKey("never there"));
    }
    // The first store's scope has ended, so these values can come only from the stored copies.
    auto store = MemoryBlobs::Open(state_);
    EXPECT_EQ(store->GetInt("count", 0), -42);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetString("name", ""), odd);
    EXPECT_FALSE(store->HasKey("gone"));
    // A value of the other type reads as the default, and as a failed read.
    EXPECT_EQ(store->GetString("count", "none"), "none");
    // Failed rather than Missing: the key is there, and a caller can tell a wrong type from an
    // absent value.
    EXPECT_EQ(store->ReadString("count").status, PreferenceRead::Status::Failed);
    EXPECT_EQ(store->GetInt("name", 7), 7);
    // Written as ASCII, so that a browser's storage keeps every byte.
    for (const auto& blob : state_->blobs)
        for (char c : blob.value_or("")) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST_F(JsonPreferenceStoreTest, ABatchIsOneWriteOfTheOtherCopy) {
    auto store = MemoryBlobs::Open(state_);
    ASSERT_TRUE(store->SetString("old", "x"));
    const PreferenceWrite batch[] = {PreferenceWrite::String("a", "1"),
                                     PreferenceWrite::Int("b", 2), PreferenceWrite::Delete("old")};
    EXPECT_TRUE(store->Write(batch));
    // One write for the single string and one for the batch of three, so a batch costs one write
    // whatever its length.
    EXPECT_EQ(state_->writes, 2);
    EXPECT_EQ(store->GetString("a", ""), "1");
    EXPECT_EQ(store->GetInt("b", 0), 2);
    EXPECT_FALSE(store->HasKey("old"));
    // The first write stays whole in its copy while the second lands in the other.
    ASSERT_TRUE(state_->blobs[0] && state_->blobs[1]);
    // The quotes are part of the search, so it finds the key itself as written in the document.
    EXPECT_NE(state_->blobs[0]->find("\"old\""), std::string::npos);
    EXPECT_EQ(state_->blobs[1]->find("\"old\""), std::string::npos);
}

// Full storage refuses the write whole; a torn one stores half a copy and fails. Either
// way the batch is not visible, now or after a reopen, and the next write goes on.
TEST_F(JsonPreferenceStoreTest, ARefusedOrTornWriteLeavesTheLastGoodSave) {
    for (const bool torn : {false, true}) {
        SCOPED_TRACE(torn ? "torn" : "full");
        state_ = std::make_shared<BlobState>();
        WriteTwoSaves();
        auto store = MemoryBlobs::Open(state_);
        (torn ? state_->tearWrites : state_->full) = true;
        const PreferenceWrite batch[] = {PreferenceWrite::String("GameSave1", "lost"),
                                         PreferenceWrite::Int("IsLoadBackupData", 0)};
        EXPECT_FALSE(store->Write(batch));
        // A second failure in a row must aim at the older copy again. After a torn write that copy
        // is already damaged, and turning to the other one would lose "new" as well.
        EXPECT_FALSE(store->SetInt("IsLoadBackupData", 5));
        EXPECT_TRUE(Log::Contains("refused the write"));
        // The open store must not show the values it failed to store.
        EXPECT_EQ(store->GetString("GameSave1", ""), "new");
        EXPECT_EQ(store->GetInt("IsLoadBackupData", -1), 1);
        EXPECT_TRUE(store->IsWritable());

        // A separate store reads from the copies alone, so this checks what a restart would find.
        EXPECT_EQ(MemoryBlobs::Open(state_)->GetString("GameSave1", ""), "new");
        state_->tearWrites = state_->full = false;
        // The same store recovers without being opened again once storage accepts writes.
        EXPECT_TRUE(store->SetString("GameSave1", "later"));
        EXPECT_EQ(MemoryBlobs::Open(state_)->GetString("GameSave1", ""), "later");
    }
}

TEST_F(JsonPreferenceStoreTest, ADamagedNewestCopyFallsBackToTheOlderOne) {
    using Document = JsonPreferenceStore::Document;
    // Generation 3 is above the 2 it replaces, so a copy wrongly accepted would win and show
    // "forged" instead of "old".
    const std::string good = JsonPreferenceStore::Encode(Document{{"GameSave1", "forged"}}, 3);
    std::string flipped = good;
    // One bit changes and the length does not, so the checksum has to find it.
    flipped[flipped.size() - 3] ^= 1;
    std::string longer = good;
    // Adds a digit at the end of the header line, making the checksum field one character too
    // long.
    longer.insert(longer.find('\n'), "0");
    // No generation can follow this one, since adding one wraps to 0, so it is refused although it
    // is sealed correctly.
    const std::string maxGen = JsonPreferenceStore::Seal("{}", UINT64_MAX);
    // Sealed cases carry a valid header and checksum around a bad body, so they reach the checks
    // on the JSON itself. Integers must fit an int: 2147483648 and -2147483649 are each one step
    // outside. The older layout is made by replacing the first 22 characters, the name, a space
    // and one digit, with the same text ending in 0.
    const struct {
        const char* name;
        std::string blob;
        // Part of the log message expected for the case, so that a copy refused for another reason
        // does not pass.
        const char* reason;
    } cases[] = {
        {"empty", "", "not a preference document"},
        {"truncated", good.substr(0, good.size() - 5), "bytes where"},
        {"header only", good.substr(0, good.find('\n')), "not a preference document"},
        {"garbage", std::string(3000, '\xFF'), "not a preference document"},
        {"changed byte", flipped, "checksum"},
        {"an unknown older layout", "dinolaps-preferences 0" + good.substr(22), "not a preference"},
        {"checksum too long", longer, "header"},
        {"not JSON", JsonPreferenceStore::Seal("{\"GameSave1\": ", 3), "not JSON"},
        {"not an object", JsonPreferenceStore::Seal("[1, 2]", 3), "not a JSON object"},
        {"a fraction", JsonPreferenceStore::Seal(R"({"IsMuteBGM": 0.5})", 3), "neither"},
        {"a flag", JsonPreferenceStore::Seal(R"({"IsMuteBGM": true})", 3), "neither"},
        {"nested", JsonPreferenceStore::Seal(R"({"GameSave1": {"Level": 3}})", 3), "neither"},
        {"huge int", JsonPreferenceStore::Seal(R"({"IsMuteBGM": 2147483648})", 3), "neither"},
        {"huge negative", JsonPreferenceStore::Seal(R"({"n": -2147483649})", 3), "neither"},
        {"beyond 64 bits", JsonPreferenceStore::Seal(R"({"n": 123456789012345678901})", 3),
         "neither"},
        {"huge generation", maxGen, "header"},
        {"unreadable", "", "could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state_ = std::make_shared<BlobState>();
        Log::StartCapture();
        WriteTwoSaves();
        state_->blobs[1] = c.blob;
        // This case has the same empty text as the first, so its name decides that reading the
        // slot fails.
        if (std::string_view(c.name) == "unreadable") state_->unreadableSlot = 1;

        auto store = MemoryBlobs::Open(state_);
        // Both values must come from generation 1; one from each copy would be a save that was
        // never written.
        EXPECT_EQ(store->GetString("GameSave1", ""), "old");
        EXPECT_EQ(store->GetInt("IsLoadBackupData", -1), 0);
        EXPECT_TRUE(Log::Contains("copy 1 in the test's memory is left unused"));
        EXPECT_TRUE(Log::Contains(c.reason));
        EXPECT_TRUE(Log::Contains("using copy 0 (generation 1) in its place"));

        // The next write replaces the damaged copy, never the good one.
        state_->unreadableSlot = -1;
        const std::string older = *state_->blobs[0];
        ASSERT_TRUE(store->SetString("GameSave1", "next"));
        // The write went to slot 1, so the one good copy was not at risk while it ran.
        EXPECT_EQ(*state_->blobs[0], older);
        EXPECT_EQ(MemoryBlobs::Open(state_)->GetString("GameSave1", ""), "next");
    }
}

TEST_F(JsonPreferenceStoreTest, NoReadableCopyIsKeptAndNothingIsWritten) {
    WriteTwoSaves();
    state_->blobs[0] = "not a save";
    // One byte short of what was written, which is enough to make the newest copy unusable.
    state_->blobs[1]->pop_back();
    const auto before = state_->blobs;
    auto store = MemoryBlobs::Open(state_);
    EXPECT_TRUE(Log::Contains("no copy in the test's memory can be read"));
    EXPECT_FALSE(store->IsWritable());
    // Failed, not Missing, so that damaged saves are not taken for a first start.
    EXPECT_EQ(store->ReadString("GameSave1").status, PreferenceRead::Status::Failed);
    EXPECT_FALSE(store->SetString("GameSave1", "new game"));
    // Opening, reading and the refused write must leave both copies byte for byte as they were.
    EXPECT_EQ(state_->blobs, before);
}

// A newer version wrote one copy; the older copy beside it must not be taken up and
// then written over the newer one.
TEST_F(JsonPreferenceStoreTest, ACopyOfANewerLayoutIsNeverWrittenOver) {
    WriteTwoSaves();
    const std::string newer = "dinolaps-preferences 2 9 2 0000000000000000\n{}";
    state_->blobs[1] = newer;
    const auto before = state_->blobs;
    auto store = MemoryBlobs::Open(state_);
    EXPECT_TRUE(Log::Contains("copy 1 in the test's memory was written by a newer version"));
    EXPECT_FALSE(store->IsWritable());
    // Slot 0 still holds a good "old" save, yet the store does not offer it.
    EXPECT_EQ(store->ReadString("GameSave1").status, PreferenceRead::Status::Failed);
    EXPECT_FALSE(store->SetString("GameSave1", "older game"));
    EXPECT_EQ(state_->blobs, before);
}

TEST_F(JsonPreferenceStoreTest, DamagedCopiesAreKeptAsideBeforeTheStoreStartsOver) {
    WriteTwoSaves();
    state_->blobs[0] = "not a save";
    state_->blobs[1]->pop_back();
    const auto damaged = state_->blobs;
    auto store = MemoryBlobs::Open(state_);

    // Copies that cannot be kept: nothing changes.
    state_->asideFails = true;
    // Setting aside comes before clearing, so when it fails the damaged copies stay in place and
    // the store stays closed to writes.
    EXPECT_FALSE(store->SetAsideDamaged("2027-01-03").done);
    EXPECT_FALSE(store->IsWritable());
    EXPECT_FALSE(store->SetString("GameSave1", "new game"));
    EXPECT_EQ(state_->blobs, damaged);

    state_->asideFails = false;
    const SetAsideResult kept = store->SetAsideDamaged("2027-01-03");
    ASSERT_TRUE(kept.done);
    EXPECT_EQ(kept.text, "aside-2027-01-03");
    ASSERT_EQ(state_->asides.size(), 1u);
    // Both copies are kept together, with the exact bytes they had when the store was opened.
    EXPECT_EQ(state_->asides[0].second, damaged);
    EXPECT_TRUE(store->IsWritable());
    EXPECT_FALSE(store->HasKey("GameSave1"));
    // Nothing has been written yet, so the damaged copies must have left their slots; otherwise
    // this store would refuse writes too.
    EXPECT_TRUE(MemoryBlobs::Open(state_)->IsWritable()) << "opened again, a first start";
    ASSERT_TRUE(store->SetString("GameSave1", "new game"));
    EXPECT_EQ(MemoryBlobs::Open(state_)->GetString("GameSave1", ""), "new game");
}

TEST_F(JsonPreferenceStoreTest, ANewerVersionsCopyIsNotSetAside) {
    WriteTwoSaves();
    state_->blobs[1] = "dinolaps-preferences 2 9 2 0000000000000000\n{}";
    auto store = MemoryBlobs::Open(state_);
    // Slot 0 is good and slot 1 is newer, not damaged, so starting over is refused and nothing is
    // put aside.
    EXPECT_FALSE(store->SetAsideDamaged("2027-01-03").done);
    EXPECT_TRUE(state_->asides.empty());
    EXPECT_FALSE(store->IsWritable());
}

TEST_F(JsonPreferenceStoreTest, StorageThatCannotBeUsedIsEmptyAndRefusesWrites) {
    state_->available = false;
    auto store = MemoryBlobs::Open(state_);
    EXPECT_TRUE(Log::Contains("the test's memory cannot be used"));
    EXPECT_FALSE(store->IsWritable());
    // Missing here, unlike the Failed of damaged copies: there is no stored save that could be
    // misread or lost.
    EXPECT_EQ(store->ReadString("GameSave1").status, PreferenceRead::Status::Missing);
    EXPECT_FALSE(store->SetInt("IsMuteBGM", 1));
    // The refused value 1 is not kept in memory either.
    EXPECT_EQ(store->GetInt("IsMuteBGM", 0), 0);
}

TEST_F(JsonPreferenceStoreTest, TextThatIsNotUtf8IsRefusedWhole) {
    auto store = MemoryBlobs::Open(state_);
    ASSERT_TRUE(store->SetString("GameSave1", "kept"));
    // 0xC3 begins a two-byte character, but 0x28 is not a valid second byte.
    const PreferenceWrite batch[] = {PreferenceWrite::String("GameSave1", "\xC3\x28"),
                                     PreferenceWrite::Int("IsLoadBackupData", 1)};
    // The integer beside the bad text is valid, yet it is refused with it, as a batch is stored
    // whole or not at all.
    EXPECT_FALSE(store->Write(batch));
    // Keys are held to the same rule; the byte 0xFF occurs nowhere in UTF-8.
    EXPECT_FALSE(store->SetInt("\xFF", 1));
    EXPECT_TRUE(Log::Contains("not UTF-8"));
    EXPECT_EQ(store->GetString("GameSave1", ""), "kept");
    EXPECT_FALSE(store->HasKey("IsLoadBackupData"));
    // Just the first string was written: bad text is turned away before storage is touched.
    EXPECT_EQ(state_->writes, 1);
}

}  // namespace
}  // namespace dino
