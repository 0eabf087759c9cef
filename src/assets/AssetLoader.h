#pragma once
// The asset loader: a catalogue of addresses ("tables/DinosaurTable.json",
// "atlases/PropsAtlas.spriteatlas", "templates/game/Place.template", ...) and the loads
// behind them. The file part of the catalogue is found by scanning the asset root once;
// templates are added by code. Requests name an address; no request builds a file
// path, so nothing outside the catalogue can be reached.
//
// Layout under the root:
//   tables/<Class>.json  tuning/<name>.json  music/bgm/<name>.wav  music/sound/<name>.wav
//   fonts/fonts.json (font keys -> installed files)  atlases/<Atlas>/<sprite>.svg
//   sprites/<group>/<sprite>.svg
//
// An asset that is still held by someone (a station's cache) is handed out again
// instead of being loaded twice, so the four atlas bundles that share one folder
// rasterise every atlas once.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/Asset.h"
#include "assets/FontList.h"
#include "assets/ObjectTemplate.h"
#include "data/TableBase.h"

namespace dino {

class AssetLoader {
public:
    explicit AssetLoader(std::string root);

    const std::string& root() const { return root_; }
    // Every address of the catalogue: files in folder order, then templates as added.
    const std::vector<std::string>& Locations() const { return locations_; }
    bool Contains(std::string_view address) const { return Find(address) != nullptr; }

    // Null, with a log line, when the address is unknown or its file cannot be loaded.
    std::shared_ptr<const Asset> LoadAsset(std::string_view address);
    std::shared_ptr<ObjectTemplate> LoadTemplate(std::string_view address);
    // A second registration of an address gives the existing template the new factory.
    void AddTemplate(const std::string& address, const std::string& name, TemplateFactory factory);

    // Every load request, and the requests that really read or built something.
    int requests() const { return requests_; }
    int reads() const { return reads_; }

    static constexpr std::string_view AtlasFolder = "atlases/";
    static constexpr std::string_view SceneSpriteFolder = "sprites/";

private:
    enum class Kind { Text, Tuning, Audio, Font, SpriteAtlas, Template };
    struct Entry {
        Kind kind;
        std::string name;
        std::filesystem::path path;
        std::vector<FontList::File> fontFiles;
        std::shared_ptr<ObjectTemplate> objectTemplate;
        std::weak_ptr<const Asset> live;
    };

    void Scan();
    void ScanFiles(std::string_view folder, Kind kind,
                   std::initializer_list<std::string_view> exts);
    void ScanAtlases(std::string_view folder);
    void ScanFonts();
    void Add(std::string address, Entry entry);
    const Entry* Find(std::string_view address) const;
    Entry* Find(std::string_view address);
    std::shared_ptr<const Asset> Read(const std::string& address, const Entry& entry);

    std::string root_;
    std::vector<std::string> locations_;
    std::unordered_map<std::string, Entry, TableKeyHash, std::equal_to<>> entries_;
    int requests_ = 0;
    int reads_ = 0;
};

}  // namespace dino
