#pragma once
// A preference store kept whole in memory and written whole, as one JSON document, on
// every change: for storage that holds a few texts and replaces each atomically (a
// browser's site storage). Every write goes to the other of two blobs under a higher
// generation, so the blob of the last good write is never the one being replaced: a
// damaged or half-written newest blob falls back to the older one on the next start.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/PreferenceStore.h"

namespace dino::platform {

// Two numbered texts that survive the program.
class IBlobStorage {
public:
    static constexpr int Slots = 2;

    virtual ~IBlobStorage() = default;
    // False when the storage cannot be used at all (missing, or denied to this program).
    virtual bool IsAvailable() const = 0;
    // Missing when the slot holds nothing; Failed when the storage would not answer.
    virtual PreferenceRead Read(int slot) = 0;
    // True only when the whole text was stored, or queued by a storage that writes in
    // the background (which then tells a later refusal by WritesFailing).
    virtual bool Write(int slot, std::string_view text) = 0;
    virtual bool WritesFailing() const { return false; }
    // Keeps every slot's text as it is now under a name of its own, carrying dateTag,
    // that no later Write touches, and empties the slots, as one step: done, or nothing
    // changed (as IPreferenceStore::SetAsideDamaged).
    virtual SetAsideResult SetAside(std::string_view dateTag) {
        (void)dateTag;
        return {false, "this storage cannot keep a copy of its data"};
    }
    virtual std::string Location() const = 0;
};

class JsonPreferenceStore final : public IPreferenceStore {
public:
    // The first line of every blob; a newer layout gets a higher number, and a blob of
    // a newer layout is never written over.
    static constexpr std::string_view Magic = "dinolaps-preferences 1";
    static constexpr int Layout = 1;

    // Reads both blobs and keeps the newest that checks out. When there are blobs and
    // none of them checks out, they are left untouched and every read and write is
    // refused, so that nothing is written over a saved game that may still be rescued.
    explicit JsonPreferenceStore(std::unique_ptr<IBlobStorage> storage);

    bool IsWritable() const override;
    int GetInt(std::string_view key, int defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    PreferenceRead ReadString(std::string_view key) override;
    bool HasKey(std::string_view key) override;
    bool SetInt(std::string_view key, int value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;
    bool Write(std::span<const PreferenceWrite> changes) override;
    // The copies are kept aside by the storage (a download and a record of their own in
    // a browser); a newer version's copy is never set aside to start over.
    SetAsideResult SetAsideDamaged(std::string_view dateTag) override;
    bool WritesFailing() const override { return storage_->WritesFailing(); }
    Keeper KeptBy() const override { return Keeper::Browser; }
    std::string Location() const override { return storage_->Location(); }

    using Value = std::variant<int, std::string>;
    using Document = std::map<std::string, Value, std::less<>>;
    // The blob text of a document at a generation; Seal heads any JSON text with the
    // header and checksum (tests forge blobs with it). Encode throws on a key or text
    // that is not UTF-8.
    static std::string Encode(const Document& document, uint64_t generation);
    static std::string Seal(std::string_view payload, uint64_t generation);

private:
    struct Blob {
        Document document;
        uint64_t generation = 0;
    };
    // nullopt, with the reason, for a text that does not check out.
    static std::optional<Blob> Decode(std::string_view text, std::string& reason);
    // The layout number of a blob's header; 0 when it has none.
    static int LayoutOf(std::string_view text);
    void Open();
    const Value* Find(std::string_view key) const;

    std::unique_ptr<IBlobStorage> storage_;
    Document document_;
    uint64_t generation_ = 0;
    int nextSlot_ = 0;
    bool refused_ = false;  // blobs that could not be read, or of a newer layout: hands off
    bool newer_ = false;    // a blob of a newer layout
};

}  // namespace dino::platform
