/*
 * Keeps all preferences in memory as one document and saves it whole, as text with a generation
 * number, a size and a checksum in its header. Opening decodes the copy in each storage slot and
 * takes the valid one with the highest generation; each write then goes to the slot after the last
 * one used, with the next generation. When copies exist but none may be used, the store refuses
 * reads of texts and all writes until SetAsideDamaged has moved them away.
 */
#include "platform/JsonPreferenceStore.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/ContentHash.h"
#include "platform/Log.h"

namespace dino::platform {

namespace {

// No store writes this often; a larger one is a damaged or forged blob, and would
// wrap round to an older generation on the next write.
constexpr uint64_t MaxGeneration = uint64_t{1} << 62;

// True only when the whole word is a number in range: "12x" leaves 12 in number but returns false,
// so number counts only after true.
template <class Number>
bool ParseNumber(std::string_view text, Number& number, int base = 10) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

// The next space-separated word of a header, consumed from rest.
std::string_view NextWord(std::string_view& rest) {
    const size_t space = rest.find(' ');
    const std::string_view word = rest.substr(0, space);
    // The last word has no space after it and leaves rest empty, which Decode uses to tell that no
    // fourth word follows.
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return word;
}

std::optional<JsonPreferenceStore::Value> ValueOf(const nlohmann::json& item) {
    if (item.is_string()) return item.get<std::string>();
    // The parser holds non-negative integers as unsigned and negative ones as signed, so each kind
    // has its own range check. 2147483648 is one above INT_MAX and gives nullopt, as do fractions,
    // booleans and null.
    if (item.is_number_unsigned()) {
        const auto number = item.get<uint64_t>();
        if (number <= static_cast<uint64_t>(INT_MAX)) return static_cast<int>(number);
    } else if (item.is_number_integer()) {
        const auto number = item.get<int64_t>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

JsonPreferenceStore::JsonPreferenceStore(std::unique_ptr<IBlobStorage> storage)
    : storage_(std::move(storage)) {
    Open();
}

// Throws nlohmann's exception when a key or text is not valid UTF-8; Write catches it before
// storage is touched.
std::string JsonPreferenceStore::Encode(const Document& document, uint64_t generation) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : document) {
        if (const int* number = std::get_if<int>(&value))
            json[key] = *number;
        else
            json[key] = std::get<std::string>(value);
    }
    // Plain ASCII: the bytes are the storage's characters one for one, whatever its
    // own encoding is.
    return Seal(json.dump(-1, ' ', true), generation);
}

// The payload {"a":1} at generation 3 gives Magic, then " 3 7 ", the checksum as 16 hex digits
// padded with zeros, a newline and the payload. Decode relies on this order and on the fixed width
// of the checksum.
std::string JsonPreferenceStore::Seal(std::string_view payload, uint64_t generation) {
    return fmt::format("{} {} {} {:016x}\n{}", Magic, generation, payload.size(),
                       ContentHash(payload), payload);
}

// Checks from the outside in: the header, the size, the checksum, then the JSON and its values.
// reason is set only on failure and completes the log line in Open.
std::optional<JsonPreferenceStore::Blob> JsonPreferenceStore::Decode(std::string_view text,
                                                                     std::string& reason) {
    const size_t newline = text.find('\n');
    if (newline == std::string_view::npos || !text.starts_with(Magic) ||
        text.size() <= Magic.size() || text[Magic.size()] != ' ') {
        reason = "not a preference document";
        return std::nullopt;
    }
    std::string_view header = text.substr(Magic.size() + 1, newline - Magic.size() - 1);
    const std::string_view payload = text.substr(newline + 1);
    Blob blob;
    size_t size = 0;
    uint64_t checksum = 0;
    const std::string_view generationWord = NextWord(header);
    const std::string_view sizeWord = NextWord(header);
    const std::string_view checksumWord = NextWord(header);
    if (!header.empty() || !ParseNumber(generationWord, blob.generation) ||
        !ParseNumber(sizeWord, size) || checksumWord.size() != 16 ||
        !ParseNumber(checksumWord, checksum, 16) || blob.generation > MaxGeneration) {
        reason = "its header is damaged";
        return std::nullopt;
    }
    // Compared before the checksum so that a cut copy is reported with its byte counts.
    if (payload.size() != size) {
        reason = fmt::format("{} bytes where {} were written", payload.size(), size);
        return std::nullopt;
    }
    if (ContentHash(payload) != checksum) {
        reason = "the checksum does not match";
        return std::nullopt;
    }
    // The false makes bad JSON come back as a discarded value instead of an exception.
    const nlohmann::json json = nlohmann::json::parse(payload, nullptr, false);
    if (!json.is_object()) {
        reason = json.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    for (const auto& [key, item] : json.items()) {
        std::optional<Value> value = ValueOf(item);
        // One value of another kind rejects the whole copy, so no key goes missing silently and
        // Open can fall back to another slot.
        if (!value) {
            reason = fmt::format("\"{}\" holds neither an int nor a text", key);
            return std::nullopt;
        }
        blob.document.emplace(key, std::move(*value));
    }
    return blob;
}

// Reads the layout number alone, so a newer header is recognised even if Decode could not read the
// rest. 0 means no such number; Open then leaves the text to Decode to judge.
int JsonPreferenceStore::LayoutOf(std::string_view text) {
    constexpr std::string_view name = "dinolaps-preferences ";
    if (!text.starts_with(name)) return 0;
    text.remove_prefix(name.size());
    int layout = 0;
    return ParseNumber(NextWord(text), layout) ? layout : 0;
}

void JsonPreferenceStore::Open() {
    if (!storage_->IsAvailable()) {
        Log::Error("Preferences: {} cannot be used; nothing will be kept", Location());
        return;
    }
    std::optional<Blob> newest;
    int newestSlot = 0;
    bool damaged = false;
    for (int slot = 0; slot < IBlobStorage::Slots; ++slot) {
        const PreferenceRead read = storage_->Read(slot);
        if (read.status == PreferenceRead::Status::Missing) continue;
        if (read.Found() && LayoutOf(read.text) > Layout) {
            // A newer version's game: an older layout written over it would lose what
            // this version does not know.
            Log::Error(
                "Preferences: copy {} in {} was written by a newer version of the game; "
                "it is kept as it is and nothing will be written",
                slot, Location());
            // refused_ blocks reading texts and writing; newer_ also keeps SetAsideDamaged from
            // moving the copies. One such copy is enough, even when another slot decodes well.
            refused_ = newer_ = true;
            continue;
        }
        std::string reason = "it could not be read";
        std::optional<Blob> blob;
        if (read.Found()) blob = Decode(read.text, reason);
        if (!blob) {
            Log::Error("Preferences: copy {} in {} is left unused: {}", slot, Location(), reason);
            damaged = true;
        } else if (!newest || blob->generation > newest->generation) {
            newest = std::move(blob);
            newestSlot = slot;
        }
    }
    if (refused_) {
        document_.clear();
    } else if (newest) {
        if (damaged)
            Log::Warning("Preferences: using copy {} (generation {}) in its place", newestSlot,
                         newest->generation);
        document_ = std::move(newest->document);
        generation_ = newest->generation;
        // The good copy stays as it is until the next write has landed.
        nextSlot_ = (newestSlot + 1) % IBlobStorage::Slots;
    } else if (damaged) {
        // Reached only when some copy exists and none decoded. With every slot missing, the store
        // starts empty and writable.
        refused_ = true;
        Log::Error(
            "Preferences: no copy in {} can be read; they are kept as they are and nothing "
            "will be written",
            Location());
    }
}

// The state is reset only once storage has kept the copies; on failure the store goes on refusing
// as before.
SetAsideResult JsonPreferenceStore::SetAsideDamaged(std::string_view dateTag) {
    if (newer_) return {false, "a newer version's game is kept as it is"};
    SetAsideResult kept = storage_->SetAside(dateTag);
    if (!kept.done) {
        Log::Error("Preferences: the copies in {} could not be kept aside: {}", Location(),
                   kept.text);
        return kept;
    }
    Log::Info("Preferences: the copies in {} were kept aside as {}; starting over", Location(),
              kept.text);
    // The next write goes over a copy that was kept aside, never over the last of it.
    document_.clear();
    generation_ = 0;
    nextSlot_ = 0;
    refused_ = false;
    return kept;
}

bool JsonPreferenceStore::IsWritable() const {
    return !refused_ && storage_->IsAvailable();
}

const JsonPreferenceStore::Value* JsonPreferenceStore::Find(std::string_view key) const {
    const auto it = document_.find(key);
    return it == document_.end() ? nullptr : &it->second;
}

// A missing key, a text under the key and a refused store, whose document is empty, all give
// defaultValue.
int JsonPreferenceStore::GetInt(std::string_view key, int defaultValue) {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string JsonPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    PreferenceRead read = ReadString(key);
    return read.Found() ? std::move(read.text) : std::string(defaultValue);
}

// Failed, unlike Missing, tells the caller that something is stored but cannot be had as a text:
// the store is refused or the key holds an int. GetString turns both into its default.
PreferenceRead JsonPreferenceStore::ReadString(std::string_view key) {
    if (refused_) return {PreferenceRead::Status::Failed, {}};
    const Value* value = Find(key);
    if (!value) return {PreferenceRead::Status::Missing, {}};
    if (const std::string* text = std::get_if<std::string>(value))
        return {PreferenceRead::Status::Found, *text};
    return {PreferenceRead::Status::Failed, {}};
}

bool JsonPreferenceStore::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

bool JsonPreferenceStore::SetInt(std::string_view key, int value) {
    const PreferenceWrite change = PreferenceWrite::Int(key, value);
    return Write({&change, 1});
}

bool JsonPreferenceStore::SetString(std::string_view key, std::string_view value) {
    const PreferenceWrite change = PreferenceWrite::String(key, value);
    return Write({&change, 1});
}

bool JsonPreferenceStore::DeleteKey(std::string_view key) {
    const PreferenceWrite change = PreferenceWrite::Delete(key);
    return Write({&change, 1});
}

// All changes land or none do: they are applied in order to a copy, so the last change to a key
// wins, and deleting a key that is not there is no error. Even an empty list writes a new
// generation.
bool JsonPreferenceStore::Write(std::span<const PreferenceWrite> changes) {
    if (!IsWritable()) {
        Log::Error("Preferences: {} cannot be written; nothing changed", Location());
        return false;
    }
    Document next = document_;
    for (const PreferenceWrite& change : changes) {
        switch (change.kind) {
            case PreferenceWrite::Kind::Int:
                next.insert_or_assign(std::string(change.key), change.intValue);
                break;
            case PreferenceWrite::Kind::String:
                next.insert_or_assign(std::string(change.key), std::string(change.text));
                break;
            case PreferenceWrite::Kind::Delete:
                if (const auto it = next.find(change.key); it != next.end()) next.erase(it);
                break;
        }
    }
    std::string text;
    try {
        // The number is raised for good only after the write succeeds, so a failed attempt at
        // generation 8 is tried again as 8, in the same slot.
        text = Encode(next, generation_ + 1);
    } catch (const nlohmann::json::exception& error) {
        Log::Error(
            "Preferences: a key or text is not UTF-8 and cannot be stored ({}); nothing "
            "changed",
            error.what());
        return false;
    }
    if (!storage_->Write(nextSlot_, text)) {
        Log::Error("Preferences: {} refused the write (full or denied); the last save stays",
                   Location());
        return false;
    }
    // Memory follows storage: the getters see the new values only after the write has succeeded.
    document_ = std::move(next);
    ++generation_;
    nextSlot_ = (nextSlot_ + 1) % IBlobStorage::Slots;
    return true;
}

}  // namespace dino::platform
