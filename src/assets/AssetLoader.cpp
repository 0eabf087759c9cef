/*
 * Keeps a catalogue that maps addresses to files, fonts, atlases and templates, and reads an asset
 * only when it is asked for. The constructor scans the data folder once and records names and
 * paths; templates are added later by code. Loading looks up the address, returns the object
 * somebody still holds, or else reads it again by its kind. The catalogue holds files only weakly
 * but owns its templates, so an asset lives as long as its users keep it.
 */
#include "assets/AssetLoader.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "assets/AssetName.h"
#include "assets/FontList.h"
#include "assets/PopupScaleAsset.h"
#include "assets/ReadFile.h"
#include "assets/SpriteAtlas.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace dino {

namespace fs = std::filesystem;
using platform::Log;

namespace {

// Entries of a folder, sorted so that the catalogue order does not depend on the disk.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> out;
    std::error_code ec;
    // A folder that is not there gives an empty list without a message, so each data folder is
    // optional.
    if (!fs::is_directory(folder, ec)) return out;
    // Stepping with `increment(ec)` reports errors through the code, where ++ would throw. Entries
    // found before an error are kept and still returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(*it);
    if (ec) Log::Error("Asset catalogue: cannot list {}: {}", folder.string(), ec.message());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.path().filename() < b.path().filename();
    });
    return out;
}

// Null while no engine exists. Scanning and reading tables or audio work without one; fonts and
// atlases check for null and fail with a message.
platform::IRenderer* Renderer() {
    return platform::Engine::Exists() ? &platform::Engine::Get().renderer() : nullptr;
}

}  // namespace

AssetLoader::AssetLoader(std::string root) : root_(std::move(root)) {
    Scan();
}

void AssetLoader::Scan() {
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) {
        Log::Warning("Asset catalogue: the root {} is not a folder; the catalogue is empty", root_);
        return;
    }
    ScanFiles("tables/", Kind::Text, {".json"});
    ScanFiles("tuning/", Kind::Tuning, {".json"});
    ScanFiles("music/bgm/", Kind::Audio, {".wav", ".mp3"});
    ScanFiles("music/sound/", Kind::Audio, {".wav", ".mp3"});
    ScanFonts();
    ScanAtlases(AtlasFolder);
    ScanAtlases(SceneSpriteFolder);
}

void AssetLoader::ScanFiles(std::string_view folder, Kind kind,
                            std::initializer_list<std::string_view> exts) {
    for (const auto& e : SortedEntries(fs::path(root_) / folder)) {
        std::error_code ec;
        const fs::path& p = e.path();
        if (!e.is_regular_file(ec)) continue;
        // The comparison is exact, so a file ending in ".WAV" is left out of the catalogue.
        if (std::find(exts.begin(), exts.end(), p.extension().string()) == exts.end()) continue;
        std::string name = p.stem().string();
        if (!IsPlainName(name)) continue;
        // The address keeps the extension and the asset name drops it: "music/sound/tap.wav" is
        // loaded as "tap". A tap.mp3 beside it gets its own address but the same name.
        Add(std::string(folder) + p.filename().string(), {kind, name, p, {}, {}, {}});
    }
}

void AssetLoader::ScanAtlases(std::string_view folder) {
    for (const auto& e : SortedEntries(fs::path(root_) / folder)) {
        std::error_code ec;
        if (!e.is_directory(ec)) continue;
        std::string name = e.path().filename().string();
        if (!IsPlainName(name)) continue;
        // The suffix exists only in the address; on disk the atlas is a plain folder of that name.
        Add(std::string(folder) + name + ".spriteatlas",
            {Kind::SpriteAtlas, name, e.path(), {}, {}, {}});
    }
}

void AssetLoader::ScanFonts() {
    const fs::path file = fs::path(root_) / "fonts" / "fonts.json";
    std::error_code ec;
    // Having no font list is accepted quietly, while a list that exists but cannot be read is an
    // error.
    if (!fs::exists(file, ec)) return;
    std::string text;
    if (!ReadFile(file, text)) {
        Log::Error("Asset catalogue: cannot read {}", file.string());
        return;
    }
    const FontList list = FontList::Parse(text, "fonts/fonts.json");
    // The address ends in ".ttf" whatever file is used in the end. Only the candidates are stored
    // now, and the choice among them is made when the font is loaded.
    for (const auto& font : list.fonts())
        Add("fonts/" + font.key + ".ttf", {Kind::Font, font.key, {}, font.candidates, {}, {}});
}

void AssetLoader::Add(std::string address, Entry entry) {
    // The first entry for an address wins, and a later one is dropped without a message.
    if (entries_.contains(address)) return;
    // The address is copied into the list first, because the next line moves it away.
    locations_.push_back(address);
    entries_.emplace(std::move(address), std::move(entry));
}

const AssetLoader::Entry* AssetLoader::Find(std::string_view address) const {
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

AssetLoader::Entry* AssetLoader::Find(std::string_view address) {
    auto it = entries_.find(address);
    return it == entries_.end() ? nullptr : &it->second;
}

void AssetLoader::AddTemplate(const std::string& address, const std::string& name,
                              TemplateFactory factory) {
    // Registering a template again swaps the factory inside the existing object, so everyone who
    // already holds that template gets the new factory. An address taken by a file is left as it
    // is.
    if (Entry* e = Find(address)) {
        if (e->kind == Kind::Template) {
            e->objectTemplate->SetFactory(std::move(factory));
        } else {
            Log::Error("Asset catalogue: template {} would hide a file of that address", address);
        }
        return;
    }
    Add(address, {Kind::Template,
                  name,
                  {},
                  {},
                  std::make_shared<ObjectTemplate>(name, std::move(factory)),
                  {}});
}

std::shared_ptr<ObjectTemplate> AssetLoader::LoadTemplate(std::string_view address) {
    // Counts failed requests as well, and so does LoadAsset.
    ++requests_;
    const Entry* e = Find(address);
    // A file's address is refused like an unknown one, since only template entries are created
    // with an `objectTemplate`.
    if (e == nullptr || e->kind != Kind::Template) {
        Log::Error("Asset catalogue: no template at {}", address);
        return nullptr;
    }
    return e->objectTemplate;
}

std::shared_ptr<const Asset> AssetLoader::LoadAsset(std::string_view address) {
    ++requests_;
    Entry* e = Find(address);
    if (e == nullptr) {
        Log::Error("Asset catalogue: nothing at {}", address);
        return nullptr;
    }
    // Two loads return the same object while anyone still holds it. After the last holder lets go
    // the lock fails and the file is read again.
    if (auto held = e->live.lock()) return held;
    auto asset = Read(std::string(address), *e);
    // A failed read is not remembered, so the next request tries again and logs again.
    if (asset) e->live = asset;
    return asset;
}

std::shared_ptr<const Asset> AssetLoader::Read(const std::string& address, const Entry& e) {
    // Together with the request count this shows how many loads were answered by an object still
    // in use.
    ++reads_;
    // Leaving a case with `break` leads to the general "cannot read" message at the end. Cases
    // that have logged a more exact reason return null themselves, so a failure is reported once.
    switch (e.kind) {
        case Kind::Text: {
            std::string text;
            if (!ReadFile(e.path, text)) break;
            return std::make_shared<TextAsset>(e.name, std::move(text));
        }
        case Kind::Tuning: {
            std::string text, error;
            if (!ReadFile(e.path, text)) break;
            auto tuning = PopupScaleAsset::Parse(e.name, text, error);
            if (!tuning) {
                Log::Error("{}: {}", address, error);
                return nullptr;
            }
            return tuning;
        }
        case Kind::Audio: {
            std::error_code ec;
            // Asking for the size also proves that the file can be found, without opening it.
            auto bytes = fs::file_size(e.path, ec);
            if (ec) break;
            return std::make_shared<AudioClip>(e.name, fs::absolute(e.path, ec).string(), bytes);
        }
        case Kind::Font: {
            platform::IRenderer* renderer = Renderer();
            // Picks one file from the candidates; an empty path in the result means that none is
            // installed, and the message then lists them all.
            const FontList::File file = FontList::Resolve({e.name, e.fontFiles});
            if (file.path.empty()) {
                std::vector<std::string_view> paths;
                for (const FontList::File& f : e.fontFiles) paths.push_back(f.path);
                Log::Error("Font {}: none of its files is installed ({})", e.name,
                           fmt::join(paths, ", "));
                return nullptr;
            }
            if (renderer == nullptr) {
                Log::Error("Font {}: no renderer to register it with", e.name);
                return nullptr;
            }
            // The first candidate is the preferred one, so using another is worth a warning but
            // not a failure.
            if (!(file == e.fontFiles.front()))
                Log::Warning("Font {}: {} is not installed; using {}", e.name,
                             e.fontFiles.front().path, file.path);
            // Registered under the font's key, not its file name, so users of the key need not
            // know which candidate was found.
            renderer->RegisterFont(e.name, file.path, file.face);
            return std::make_shared<FontAsset>(e.name, file.path);
        }
        case Kind::SpriteAtlas: {
            platform::IRenderer* renderer = Renderer();
            if (renderer == nullptr) {
                Log::Error("{}: no renderer to rasterise the atlas with", address);
                return nullptr;
            }
            // The renderer is passed along because the atlas pictures are rasterised with it while
            // loading.
            return SpriteAtlas::LoadFolder(e.name, e.path.string(), *renderer);
        }
        // Templates already live in their entry and are handed out by LoadTemplate, so there is
        // nothing to read for them.
        case Kind::Template:
            Log::Error("Asset catalogue: {} is a template, not an asset", address);
            return nullptr;
    }
    Log::Error("Asset catalogue: cannot read {}", e.path.string());
    return nullptr;
}

}  // namespace dino
