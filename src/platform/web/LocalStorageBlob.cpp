#include "platform/web/LocalStorageBlob.h"

#include <emscripten.h>

#include "platform/Log.h"

namespace dino::platform::web {

namespace {

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
// Touching localStorage throws where the browser denies it (storage disabled, a
// sandboxed frame) and it is null in some private modes.
EM_JS(int, dino_storage_available, (), {
    try {
        return window.localStorage && window.localStorage.length >= 0 ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

// The item's UTF-8 length, kept for dino_storage_take; -1 when missing, -2 on failure.
EM_JS(int, dino_storage_read, (const char* key), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(key));
        Module.dinoStorageRead = text;
        return text === null ? -1 : lengthBytesUTF8(text);
    } catch (e) {
        Module.dinoStorageRead = null;
        return -2;
    }
});

EM_JS(void, dino_storage_take, (char* buffer, int size), {
    stringToUTF8(Module.dinoStorageRead || "", buffer, size);
    Module.dinoStorageRead = null;
});

// 0 when refused (QuotaExceededError, SecurityError); dino_storage_error names it.
EM_JS(int, dino_storage_write, (const char* key, const char* text, int length), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, length));
        return 1;
    } catch (e) {
        Module.dinoStorageError = String(e && e.name ? e.name : e);
        return 0;
    }
});

EM_JS(void, dino_storage_error, (char* buffer, int size), {
    stringToUTF8(Module.dinoStorageError || "", buffer, size);
});
// clang-format on

}  // namespace

bool LocalStorageBlob::IsAvailable() const {
    return dino_storage_available() != 0;
}

PreferenceRead LocalStorageBlob::Read(int slot) {
    const int size = dino_storage_read(Key(slot).c_str());
    if (size == -1) return {PreferenceRead::Status::Missing, {}};
    if (size < 0) return {PreferenceRead::Status::Failed, {}};
    std::string text(static_cast<size_t>(size) + 1, '\0');
    dino_storage_take(text.data(), size + 1);
    text.pop_back();
    return {PreferenceRead::Status::Found, std::move(text)};
}

bool LocalStorageBlob::Write(int slot, std::string_view text) {
    if (dino_storage_write(Key(slot).c_str(), text.data(), static_cast<int>(text.size())))
        return true;
    char reason[64] = {};
    dino_storage_error(reason, sizeof reason);
    Log::Error("localStorage refused {}: {}", Key(slot), reason);
    return false;
}

}  // namespace dino::platform::web
