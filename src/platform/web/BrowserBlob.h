#pragma once
// The two copies of the browser build's preferences, kept by the page's store
// (web/store.js): in IndexedDB, or in localStorage where IndexedDB cannot be opened.
// The page reads both copies before the game starts, so reads answer at once; a write
// is queued to IndexedDB and lands a few milliseconds later, and a refusal found then
// (storage full, denied, cleared) is told by WritesFailing.
#include <string>

#include "platform/JsonPreferenceStore.h"

namespace dino::platform::web {

class BrowserBlob final : public IBlobStorage {
public:
    bool IsAvailable() const override;
    PreferenceRead Read(int slot) override;
    bool Write(int slot, std::string_view text) override;
    bool WritesFailing() const override;
    // Kept in IndexedDB beside the copies and offered as a download named with the date.
    SetAsideResult SetAside(std::string_view dateTag) override;
    std::string Location() const override { return "this browser's storage for this site"; }

    // Starts the queued writes now instead of after the one that runs: the page is being
    // hidden, and may be frozen or ended once its handler returns.
    static void Flush();
};

}  // namespace dino::platform::web
