/*
 * Logs the picture's path, tries to copy it to the clipboard and words the toast by whether the
 * copy worked.
 */
#include "services/DesktopShareSheet.h"

#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "services/Toast.h"

namespace dino {

using platform::Log;

void DesktopShareSheet::Share(const std::filesystem::path& file) {
    const std::string path = file.string();
    Log::Info("Shared picture: {}", path);
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    const bool copied = platform::Engine::Get().platform().SetClipboardText(path);
    std::string text;
    if (table)
        text = copied ? table->LocalizationText("Share_Saved")
                      : table->LocalizationFormat("Share_SavedAt", path);
    // Built-in English covers a missing table and an empty lookup. The path is spelled out only
    // when the copy failed, since the player cannot paste it then.
    if (text.empty())
        text = copied ? "Picture saved - its path is on the clipboard" : "Picture saved: " + path;
    Toast::Show(std::move(text));
}

}  // namespace dino
