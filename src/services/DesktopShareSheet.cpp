/*
 * Leaves the picture in place and passes on only its path: first to the log, then to the
 * clipboard, with the full path in the toast if copying fails.
 */
#include "services/DesktopShareSheet.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/Toast.h"

namespace dino {

using platform::Log;

void DesktopShareSheet::Share(const std::filesystem::path& file) {
    const std::string path = file.string();
    Log::Info("Shared picture: {}", path);
    if (platform::Engine::Get().platform().SetClipboardText(path))
        Toast::Show("Picture saved - its path is on the clipboard");
    else
        Toast::Show("Picture saved: " + path);
}

}  // namespace dino
