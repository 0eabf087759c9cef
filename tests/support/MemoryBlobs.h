#pragma once
// Two blobs in memory that outlive the stores opened on them (a reload of the page),
// with the storage's faults at hand: full, torn writes, a slot that cannot be read,
// or no storage at all.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/JsonPreferenceStore.h"

namespace dino::test {

struct BlobState {
    std::array<std::optional<std::string>, platform::IBlobStorage::Slots> blobs;
    bool available = true;
    bool full = false;          // every write refused, nothing stored
    bool tearWrites = false;    // a write stores half its text, then reports the failure
    int unreadableSlot = -1;    // this slot's read fails
    bool refusedLater = false;  // writes are taken, then found refused (a queued store)
    bool asideFails = false;    // SetAside cannot keep the copies
    // What SetAside kept: the tag and the slots' texts then.
    std::vector<std::pair<std::string, std::array<std::optional<std::string>, 2>>> asides;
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
        if (state_->refusedLater) return true;
        ++state_->writes;
        if (state_->tearWrites) {
            state_->blobs.at(slot) = std::string(text.substr(0, text.size() / 2));
            return false;
        }
        state_->blobs.at(slot) = std::string(text);
        state_->lastSlot = slot;
        return true;
    }
    bool WritesFailing() const override { return state_->refusedLater; }
    platform::SetAsideResult SetAside(std::string_view dateTag) override {
        if (state_->asideFails) return {false, "the test's memory is full"};
        state_->asides.emplace_back(std::string(dateTag), state_->blobs);
        state_->blobs = {};
        return {true, "aside-" + std::string(dateTag)};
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
