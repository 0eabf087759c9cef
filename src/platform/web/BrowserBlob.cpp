/*
 * Stores numbered text copies through the page's DinoStore object, reached by small JavaScript
 * functions. Calls check that the object exists first, so a page without it reads as missing,
 * refuses writes and ignores flushes. Text crosses into C++ in two steps, first its length and
 * then its bytes, with the string parked on Module in between.
 */
#include "platform/web/BrowserBlob.h"

#include <emscripten.h>

#include "platform/Log.h"

namespace dino::platform::web {

namespace {

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
EM_JS(int, dino_store_available, (), {
    return window.DinoStore && DinoStore.kind() !== 'none' ? 1 : 0;
});

// The copy's UTF-8 length, kept for dino_store_take; -1 when the slot is empty.
EM_JS(int, dino_store_read, (int slot), {
    const text = window.DinoStore ? DinoStore.copy(slot) : null;
    Module.dinoStoreRead = text;
    return text === null ? -1 : lengthBytesUTF8(text);
});

// Must follow dino_store_read, which parks the string; taking it drops the reference, so each read
// serves one take.
EM_JS(void, dino_store_take, (char* buffer, int size), {
    stringToUTF8(Module.dinoStoreRead || "", buffer, size);
    Module.dinoStoreRead = null;
});

// The length is passed because a string_view need not end in a zero byte.
EM_JS(int, dino_store_write, (int slot, const char* text, int length), {
    return window.DinoStore && DinoStore.write(slot, UTF8ToString(text, length)) ? 1 : 0;
});

EM_JS(int, dino_store_failing, (), {
    return window.DinoStore && DinoStore.failing() ? 1 : 0;
});

// The download's name into buffer, "" when nothing could be kept.
EM_JS(void, dino_store_set_aside, (const char* tag, char* buffer, int size), {
    const name = window.DinoStore ? DinoStore.setAside(UTF8ToString(tag)) : "";
    stringToUTF8(name, buffer, size);
});

EM_JS(void, dino_store_flush, (), {
    if (window.DinoStore) DinoStore.flush();
});
// clang-format on

}  // namespace

bool BrowserBlob::IsAvailable() const {
    return dino_store_available() != 0;
}

// The first call fixes which text is taken, so the size and the bytes belong to the same copy.
PreferenceRead BrowserBlob::Read(int slot) {
    const int size = dino_store_read(slot);
    if (size < 0) return {PreferenceRead::Status::Missing, {}};
    // One byte more than the text, since stringToUTF8 also writes a closing zero: a single "é" is
    // 2 bytes and needs 3. The pop_back below removes that zero.
    std::string text(static_cast<size_t>(size) + 1, '\0');
    dino_store_take(text.data(), size + 1);
    text.pop_back();
    return {PreferenceRead::Status::Found, std::move(text)};
}

bool BrowserBlob::Write(int slot, std::string_view text) {
    if (dino_store_write(slot, text.data(), static_cast<int>(text.size()))) return true;
    Log::Error("The browser refused copy {} of the preferences", slot);
    return false;
}

SetAsideResult BrowserBlob::SetAside(std::string_view dateTag) {
    // The JavaScript side gets no length for the tag, so it needs this zero-terminated copy.
    const std::string tag(dateTag);
    // Holds up to 127 bytes of name; stringToUTF8 cuts a longer one to fit.
    char name[128] = {};
    dino_store_set_aside(tag.c_str(), name, sizeof name);
    if (name[0] == '\0') return {false, "this browser would not keep a copy"};
    return {true, name};
}

void BrowserBlob::Flush() {
    dino_store_flush();
}

// Also false when the page has no store at all; IsAvailable tells that case apart.
bool BrowserBlob::WritesFailing() const {
    return dino_store_failing() != 0;
}

}  // namespace dino::platform::web
