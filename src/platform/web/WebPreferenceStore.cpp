// The browser build's store: the JSON document in the page's storage (IndexedDB, else
// localStorage). The data folder of the desktop means nothing here.
#include "platform/JsonPreferenceStore.h"
#include "platform/web/BrowserBlob.h"

namespace dino::platform {

std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path&) {
    return std::make_unique<JsonPreferenceStore>(std::make_unique<web::BrowserBlob>());
}

}  // namespace dino::platform
