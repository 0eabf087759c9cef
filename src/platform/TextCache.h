#pragma once
// The text pictures a renderer has made, by their whole key (font, size, outline and
// line), never by a hash alone: two texts never share a picture. Pictures not drawn for
// a few seconds are handed back so the owner can free them. The cache keeps its room:
// a forgotten picture's slot, key buffer included, takes the next new line, and the
// index is rebuilt in place, so a text that keeps changing (the money, a countdown)
// allocates nothing once the cache has grown to the texts a few seconds of play show.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dino::platform {

// Writes into out the whole key of a text picture: size, outline and the font's length
// in fixed binary fields, then the font and the line. Distinct pictures have distinct
// keys. out keeps its capacity, so a key no longer than the last allocates nothing.
void TextKey(std::string& out, std::string_view font, int pixelSize, std::string_view line,
             int outline);

template <class Handle>
class TextCache {
public:
    struct Entry {
        Handle handle;
        int w, h;
        int64_t lastFrame;
    };
    // A picture is handed back once it has not been drawn for this many frames.
    static constexpr int64_t UnusedFrames = 300;

    // The picture of a line, or null; the key stays kept for Insert.
    const Entry* Find(std::string_view font, int pixelSize, std::string_view line, int outline,
                      int64_t frame) {
        TextKey(key_, font, pixelSize, line, outline);
        hash_ = std::hash<std::string_view>{}(key_);
        if (table_.empty()) return nullptr;
        for (size_t b = hash_ & Mask(); table_[b] != Empty; b = (b + 1) & Mask()) {
            Slot& s = slots_[table_[b]];
            if (s.hash == hash_ && s.key == key_) {
                s.entry.lastFrame = frame;
                return &s.entry;
            }
        }
        return nullptr;
    }
    // Keeps the picture of the line that the last Find missed. The pointer lasts until
    // the next Insert.
    const Entry* Insert(Entry entry) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
            free_.reserve(slots_.capacity());  // eviction then never allocates
        }
        Slot& s = slots_[index];
        s.key.assign(key_);
        s.hash = hash_;
        s.entry = entry;
        s.used = true;
        ++size_;
        // At most half full, so that a probe soon meets an empty bucket.
        if (size_ * 2 > table_.size())
            Reindex(std::max<size_t>(MinBuckets, table_.size() * 2));
        else
            Place(index);
        return &s.entry;
    }
    // Every few seconds, calls release for each picture not drawn for a while and forgets it.
    template <class Release>
    void Evict(int64_t frame, Release release) {
        if (frame % 120 != 0) return;
        bool forgot = false;
        for (uint32_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            if (!s.used || frame - s.entry.lastFrame <= UnusedFrames) continue;
            release(s.entry.handle);
            s.used = false;
            free_.push_back(i);
            --size_;
            forgot = true;
        }
        if (forgot) Reindex(table_.size());
    }
    template <class Release>
    void Clear(Release release) {
        for (const Slot& s : slots_)
            if (s.used) release(s.entry.handle);
        slots_.clear();
        free_.clear();
        table_.clear();
        size_ = 0;
    }

    // Pictures kept, and slots made (kept pictures plus forgotten ones' room).
    size_t size() const { return size_; }
    size_t slots() const { return slots_.size(); }

private:
    struct Slot {
        std::string key;
        size_t hash = 0;
        Entry entry{};
        bool used = false;
    };
    static constexpr uint32_t Empty = UINT32_MAX;
    static constexpr size_t MinBuckets = 64;

    size_t Mask() const { return table_.size() - 1; }
    void Place(uint32_t index) {
        size_t b = slots_[index].hash & Mask();
        while (table_[b] != Empty) b = (b + 1) & Mask();
        table_[b] = index;
    }
    // buckets is a power of two; the same count as before reuses the table's room.
    void Reindex(size_t buckets) {
        table_.assign(buckets, Empty);
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].used) Place(i);
    }

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;   // slots of forgotten pictures
    std::vector<uint32_t> table_;  // open addressing: a slot index or Empty
    size_t size_ = 0;
    std::string key_;  // the key of the last Find
    size_t hash_ = 0;
};

}  // namespace dino::platform
