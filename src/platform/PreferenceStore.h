#pragma once
// The platform's persistent key-value preference store: integers and strings under
// text keys, and an atomic batch so that related keys change together or not at all.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace dino::platform {

// One change of a batch. The views must outlive the Write call only.
struct PreferenceWrite {
    enum class Kind { Int, String, Delete };
    Kind kind = Kind::Delete;
    std::string_view key;
    int intValue = 0;
    std::string_view text;

    static PreferenceWrite Int(std::string_view key, int value) {
        return {Kind::Int, key, value, {}};
    }
    static PreferenceWrite String(std::string_view key, std::string_view value) {
        return {Kind::String, key, 0, value};
    }
    static PreferenceWrite Delete(std::string_view key) { return {Kind::Delete, key, 0, {}}; }
};

// A read that tells a missing key apart from a store that could not answer, so that
// callers never mistake a broken store for an empty one.
struct PreferenceRead {
    enum class Status { Found, Missing, Failed };
    Status status = Status::Missing;
    std::string text;

    bool Found() const { return status == Status::Found; }
};

// What SetAsideDamaged did.
struct SetAsideResult {
    bool done = false;
    // Done: where the copy is kept, as the player can find it (a file's full path on
    // the desktop, the downloaded file's name in a browser). Not done: why, in words for
    // the log and the screen.
    std::string text;
};

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    // Values of the other type, missing keys and failed reads give the default.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual PreferenceRead ReadString(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) = 0;

    // Each returns false (and logs) when the store refused; nothing changed then.
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    // All changes in one transaction: after a crash either all or none are visible.
    virtual bool Write(std::span<const PreferenceWrite> changes) = 0;

    // False when the store can be read but not written (a read-only or full disk):
    // every write is then refused.
    virtual bool IsWritable() const { return true; }

    // For a start over a saved game that cannot be read. Copies everything the store
    // holds now, exactly as it is (also when it cannot be opened as a store), to a place
    // of its own whose name carries dateTag (the local date, "2027-01-03"): a new name
    // each time, which no later write of the store touches and nothing of the game ever
    // deletes. Only once the whole copy is kept does the store start over: open,
    // writable and empty, as at a first start. When the copy cannot be made, nothing
    // changed: the store holds and refuses what it did before. A store that cannot
    // keep such a copy refuses (this default).
    virtual SetAsideResult SetAsideDamaged(std::string_view dateTag) {
        (void)dateTag;
        return {false, "this storage cannot keep a copy of its data"};
    }

    // Where the data lives, for messages to the player.
    virtual std::string Location() const = 0;
    // Where a player would look for it: the folder of a store kept in a file.
    virtual std::string Place() const { return Location(); }

    // A store that writes in the background: waits until every write it took has reached
    // the storage (true) or was refused (false). Others write at once: true.
    virtual bool Flush() { return true; }
    // A store that writes in the background: true while the writes it took were
    // refused afterwards (storage full, denied, cleared); false again once one lands.
    virtual bool WritesFailing() const { return false; }

    // What keeps the data, for the words the player is shown about it.
    enum class Keeper { DataFolder, Browser };
    virtual Keeper KeptBy() const { return Keeper::DataFolder; }
};

// Opens this platform's own store for the data folder (defined once per platform build).
std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& folder);

// The store the game uses. The start-up installs one; tests and the harness replace it.
class PreferenceStore {
public:
    static IPreferenceStore* Current() { return Slot().get(); }
    static void SetCurrent(std::unique_ptr<IPreferenceStore> store) { Slot() = std::move(store); }
    static void ResetCurrent() { Slot().reset(); }

private:
    static std::unique_ptr<IPreferenceStore>& Slot() {
        static std::unique_ptr<IPreferenceStore> current;
        return current;
    }
};

}  // namespace dino::platform
