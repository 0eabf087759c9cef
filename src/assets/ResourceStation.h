#pragma once
// Finds every template and asset of the game by bundle and file name, and keeps what
// it loaded for the whole run: templates and assets under the key "<Bundle>_<name>",
// parsed tables under their class name. Loads complete before they return; a failed
// load logs and gives null.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/Asset.h"
#include "assets/AssetLoader.h"
#include "assets/Bundle.h"
#include "assets/FileExtension.h"
#include "assets/ObjectTemplate.h"
#include "core/Singleton.h"
#include "data/ITableBase.h"
#include "data/TableBase.h"
#include "platform/Log.h"
#include "platform/Math.h"

namespace dino {

class ResourceStation : public Singleton<ResourceStation> {
public:
    // The root of the catalogue that a station made on first use scans: the build's
    // assets/ folder unless the game names another before the first use.
    static const std::string& AssetRootPath() { return assetRootPath_; }
    static void SetAssetRootPath(std::string root) {
        assetRootPath_ = std::move(root);
        assetRootProblem_.clear();
    }
    // No data folder can be used: an empty catalogue, and why, for the broken-files screen.
    static const std::string& AssetRootProblem() { return assetRootProblem_; }
    static void SetAssetRootProblem(std::string problem) {
        assetRootPath_.clear();
        assetRootProblem_ = std::move(problem);
    }

    ResourceStation() : ResourceStation(AssetRootPath()) {}
    explicit ResourceStation(std::string root) : loader_(std::move(root)) {}

    // Creation scans the catalogue; nothing is left to do here.
    void Initialize() {}

    static std::string Key(Bundle bundle, std::string_view fileName) {
        return fmt::format("{0}_{1}", BundleName(bundle), fileName);
    }
    static std::string_view BundleFullPath(Bundle bundle) { return BundleFolder(bundle); }

    // Scene builders register their object templates under a bundle and a name.
    void RegisterTemplate(Bundle bundle, std::string_view name, TemplateFactory factory);

    ObjectTemplate* GetTemplateFromPool(std::string_view key) const;
    ObjectTemplate* GetTemplateFromPool(Bundle bundle, std::string_view name) const {
        return GetTemplateFromPool(Key(bundle, name));
    }
    void AddToTemplatePool(const std::string& key, std::shared_ptr<ObjectTemplate> objectTemplate);

    // The cached asset when it is a T; logs a key that is not cached.
    template <class T>
    const T* GetAssetFromPool(std::string_view key) const;
    void AddAssetToPool(const std::string& key, std::shared_ptr<const Asset> asset);

    ObjectTemplate* Load(Bundle bundle, std::string_view name, std::string_view extension);
    ObjectTemplate* LoadAsset(Bundle bundle, std::string_view name, std::string_view extension);
    platform::GameObject* LoadInstance(Bundle bundle, std::string_view name,
                                       platform::Transform* parent);
    // A new instance at the world origin, unturned, and its T.
    template <class T>
    T* Load(Bundle bundle, std::string_view name, std::string_view extension,
            platform::Transform* parent) {
        return Load<T>(bundle, name, extension, parent, {0, 0}, platform::Quat::Identity());
    }
    template <class T>
    T* Load(Bundle bundle, std::string_view name, std::string_view extension,
            platform::Transform* parent, platform::Vec2 position, platform::Quat rotation);

    template <class T>
    std::shared_ptr<const T> AssetBundleLoad(Bundle bundle, std::string_view fileName,
                                             std::string_view extension);
    template <class T>
    const T* LoadAsset(Bundle bundle, std::string_view fileName, std::string_view extension);
    // The i-th extension goes with the i-th name; a missing one gives null in its slot.
    template <class T>
    std::vector<const T*> LoadAssets(Bundle bundle, const std::vector<std::string>& fileNames,
                                     const std::vector<std::string_view>& extensions);

    // The table of class T, parsed once. A text that does not parse, or a field of the
    // wrong type, fails the load: null, a log line naming the file and the member, and
    // nothing kept.
    template <class T>
    T* LoadJson();

    // Every catalogue address inside the bundle's folder.
    std::vector<std::string> GetResourceLocations(Bundle bundle) const;
    void asyncPreLoadAllTemplates(Bundle bundle);
    template <class T>
    void asyncPreLoadAllAsset(Bundle bundle) {
        for (const auto& location : GetResourceLocations(bundle)) PreLoadAsset<T>(bundle, location);
    }
    // One location of a bundle, cached under the bundle and the asset's name.
    template <class T>
    void PreLoadAsset(Bundle bundle, std::string_view location);
    // Both the assets and the templates hold something; otherwise logs the three counts.
    bool Check() const;

    size_t assetCount() const { return assets_.size(); }
    size_t templateCount() const { return templates_.size(); }
    size_t tableCount() const { return tables_.size(); }
    AssetLoader& loader() { return loader_; }

private:
    // Folder + name + extension, or "" (logged) when name or extension is not plain.
    std::string Address(Bundle bundle, std::string_view name, std::string_view extension) const;
    platform::GameObject* Instantiate(Bundle bundle, std::string_view name,
                                      std::string_view extension, platform::Transform* parent);

    template <class V>
    using Cache = std::unordered_map<std::string, V, TableKeyHash, std::equal_to<>>;

    static inline std::string assetRootPath_ = DINO_SOURCE_ASSETS;
    static inline std::string assetRootProblem_;

    AssetLoader loader_;
    Cache<std::shared_ptr<ObjectTemplate>> templates_;
    Cache<std::shared_ptr<const Asset>> assets_;
    Cache<std::unique_ptr<ITableBase>> tables_;
};

template <class T>
const T* ResourceStation::GetAssetFromPool(std::string_view key) const {
    auto it = assets_.find(key);
    if (it == assets_.end()) {
        platform::Log::Error("key = {0}  is NOT EXIST!!!", key);
        return nullptr;
    }
    const T* asset = dynamic_cast<const T*>(it->second.get());
    if (asset == nullptr) platform::Log::Error("key = {0} holds an asset of another type", key);
    return asset;
}

template <class T>
T* ResourceStation::Load(Bundle bundle, std::string_view name, std::string_view extension,
                         platform::Transform* parent, platform::Vec2 position,
                         platform::Quat rotation) {
    platform::GameObject* instance = Instantiate(bundle, name, extension, parent);
    if (instance == nullptr) return nullptr;
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    T* component = instance->GetComponent<T>();
    if (component == nullptr)
        platform::Log::Error("Template {} has no component of the requested type",
                             Key(bundle, name));
    return component;
}

template <class T>
std::shared_ptr<const T> ResourceStation::AssetBundleLoad(Bundle bundle, std::string_view fileName,
                                                          std::string_view extension) {
    std::string address = Address(bundle, fileName, extension);
    if (address.empty()) return nullptr;
    auto asset = std::dynamic_pointer_cast<const T>(loader_.LoadAsset(address));
    if (asset == nullptr && loader_.Contains(address))
        platform::Log::Error("{} did not load as the requested asset type", address);
    return asset;
}

template <class T>
const T* ResourceStation::LoadAsset(Bundle bundle, std::string_view fileName,
                                    std::string_view extension) {
    const std::string key = Key(bundle, fileName);
    if (assets_.contains(key)) return GetAssetFromPool<T>(key);
    platform::Log::Error("key = {0}  is NOT EXIST!!!", key);
    auto asset = AssetBundleLoad<T>(bundle, fileName, extension);
    if (asset == nullptr) return nullptr;
    AddAssetToPool(key, asset);
    return asset.get();
}

template <class T>
std::vector<const T*> ResourceStation::LoadAssets(Bundle bundle,
                                                  const std::vector<std::string>& fileNames,
                                                  const std::vector<std::string_view>& extensions) {
    std::vector<const T*> out;
    out.reserve(fileNames.size());
    for (size_t i = 0; i < fileNames.size(); ++i) {
        if (i >= extensions.size()) {
            platform::Log::Error("LoadAssets: no extension for {}", fileNames[i]);
            out.push_back(nullptr);
            continue;
        }
        out.push_back(LoadAsset<T>(bundle, fileNames[i], extensions[i]));
    }
    return out;
}

template <class T>
T* ResourceStation::LoadJson() {
    const std::string_view name = T::ClassName;
    if (auto it = tables_.find(name); it != tables_.end()) return static_cast<T*>(it->second.get());
    const std::string file = Address(Bundle::Table, name, FileExtension::Json);
    const TextAsset* text = LoadAsset<TextAsset>(Bundle::Table, name, FileExtension::Json);
    if (text == nullptr) {
        platform::Log::Error("Table {}: {} cannot be loaded", name, file);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<T> table = T::FromText(text->text(), error);
    if (table == nullptr) {
        platform::Log::Error("Table {}: {} does not load: {}", name, file, error);
        return nullptr;
    }
    T* out = table.get();
    tables_.emplace(std::string(name), std::move(table));
    return out;
}

template <class T>
void ResourceStation::PreLoadAsset(Bundle bundle, std::string_view location) {
    auto loaded = loader_.LoadAsset(location);
    if (loaded == nullptr) return;
    auto asset = std::dynamic_pointer_cast<const T>(loaded);
    if (asset == nullptr) {
        platform::Log::Warning("Preload of {}: {} is not of the bundle's asset type; skipped",
                               BundleName(bundle), location);
        return;
    }
    const std::string key = Key(bundle, asset->name());
    AddAssetToPool(key, std::move(asset));
}

}  // namespace dino
