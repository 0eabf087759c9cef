#pragma once
// The two copies of the browser build's preferences, one localStorage item each. A
// single setItem replaces an item whole, which is what the store's two-copy writing
// needs; every refusal of the browser (storage full, denied, missing) is a false or a
// failed read, never an exception.
#include <string>

#include "platform/JsonPreferenceStore.h"

namespace dino::platform::web {

class LocalStorageBlob final : public IBlobStorage {
public:
    static constexpr const char* KeyPrefix = "dinolaps.prefs.";

    bool IsAvailable() const override;
    PreferenceRead Read(int slot) override;
    bool Write(int slot, std::string_view text) override;
    std::string Location() const override { return "the browser's storage for this site"; }

private:
    static std::string Key(int slot) { return KeyPrefix + std::to_string(slot); }
};

}  // namespace dino::platform::web
