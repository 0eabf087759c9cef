#pragma once
// Two blobs in memory that outlive the stores opened on them (a reload of the page),
// with the storage's faults at hand: full, torn writes, a slot that cannot be read,
// or no storage at all.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/JsonPreferenceStore.h"

namespace dino::test {

struct BlobState {
    std::array<std::optional<std::string>, platform::IBlobStorage::Slots> blobs;
    bool available = true;
    bool full = false;        // every write refused, nothing stored
    bool tearWrites = false;  // a write stores half its text, then reports the failure
    int unreadableSlot = -1;  // this slot's read fails
    int writes = 0;
    int lastSlot = -1;  // of the last write that landed
};

class MemoryBlobs final : public platform::IBlobStorage {
public:
    explicit MemoryBlobs(std::shared_ptr<BlobState> state) : state_(std::move(state)) {}

    bool IsAvailable() const override { return state_->available; }
    platform::PreferenceRead Read(int slot) override {
        using Status = platform::PreferenceRead::Status;
        if (!state_->available || slot == state_->unreadableSlot) return {Status::Failed, {}};
        const auto& blob = state_->blobs.at(slot);
        return blob ? platform::PreferenceRead{Status::Found, *blob}
                    : platform::PreferenceRead{Status::Missing, {}};
    }
    bool Write(int slot, std::string_view text) override {
        if (!state_->available || state_->full) return false;
        ++state_->writes;
        if (state_->tearWrites) {
            state_->blobs.at(slot) = std::string(text.substr(0, text.size() / 2));
            return false;
        }
        state_->blobs.at(slot) = std::string(text);
        state_->lastSlot = slot;
        return true;
    }
    std::string Location() const override { return "the test's memory"; }

    static std::unique_ptr<platform::JsonPreferenceStore> Open(std::shared_ptr<BlobState> state) {
        return std::make_unique<platform::JsonPreferenceStore>(
            std::make_unique<MemoryBlobs>(std::move(state)));
    }

private:
    std::shared_ptr<BlobState> state_;
};

}  // namespace dino::test
