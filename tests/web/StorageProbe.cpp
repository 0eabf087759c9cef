// The browser build's preference store on its own, for the page driven by
// storage-probe.mjs: the store the game opens, and the calls the saved game makes.
#include <emscripten.h>

#include <array>
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"

namespace {

using dino::platform::IPreferenceStore;
using dino::platform::PreferenceWrite;

std::unique_ptr<IPreferenceStore>& Store() {
    static std::unique_ptr<IPreferenceStore> store;
    return store;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void probe_open() {
    Store() = dino::platform::OpenPreferenceStore({});
}
EMSCRIPTEN_KEEPALIVE int probe_writable() {
    return Store()->IsWritable() ? 1 : 0;
}
// Both slots and the flag in one batch, as the saved game is written.
EMSCRIPTEN_KEEPALIVE int probe_save(const char* save1, const char* save2, int flag) {
    const std::array changes{PreferenceWrite::String("GameSave1", save1),
                             PreferenceWrite::String("GameSave2", save2),
                             PreferenceWrite::Int("IsLoadBackupData", flag)};
    return Store()->Write(changes) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE const char* probe_get(const char* key) {
    static std::string text;
    text = Store()->GetString(key, "(none)");
    return text.c_str();
}
// The damaged copies kept aside: the download's name, "" when refused.
EMSCRIPTEN_KEEPALIVE const char* probe_set_aside(const char* tag) {
    static std::string name;
    const dino::platform::SetAsideResult kept = Store()->SetAsideDamaged(tag);
    name = kept.done ? kept.text : "";
    return name.c_str();
}
// 1 while writes the store took were refused afterwards.
EMSCRIPTEN_KEEPALIVE int probe_failing() {
    return Store()->WritesFailing() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int probe_get_int(const char* key) {
    return Store()->GetInt(key, -1);
}
}

int main() {
    EM_ASM(Module.probeReady());
    return 0;
}
