// The browser build's store: the JSON document in the site's localStorage. The data
// folder of the desktop means nothing here.
#include "platform/JsonPreferenceStore.h"
#include "platform/web/LocalStorageBlob.h"

namespace dino::platform {

std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path&) {
    return std::make_unique<JsonPreferenceStore>(std::make_unique<web::LocalStorageBlob>());
}

}  // namespace dino::platform
