/*
 * Turns a bundle, name and extension into a catalogue address, loads the template there and caches
 * it for later calls. Address builds the path, the loader reads it, and the pool keeps the result
 * under a key of bundle and name. LoadInstance goes through Instantiate to LoadAsset, which tries
 * the pool before Load asks the loader. Preloading fills the same pool ahead of use, and Check
 * tells whether templates and assets both hold something.
 */
#include "assets/ResourceStation.h"

#include "assets/AssetName.h"
#include "platform/GameObject.h"

namespace dino {

using platform::Log;

std::string ResourceStation::Address(Bundle bundle, std::string_view name,
                                     std::string_view extension) const {
    // An empty result means refused; Load and RegisterTemplate test for it before they go to the
    // loader.
    if (!IsPlainName(name) || !IsPlainName(extension)) {
        Log::Error("Asset name \"{}{}\" of bundle {} is not a plain file name; refused", name,
                   extension, BundleName(bundle));
        return {};
    }
    return fmt::format("{0}{1}{2}", BundleFullPath(bundle), name, extension);
}

void ResourceStation::RegisterTemplate(Bundle bundle, std::string_view name,
                                       TemplateFactory factory) {
    std::string address = Address(bundle, name, FileExtension::Template);
    if (address.empty()) return;
    loader_.AddTemplate(address, std::string(name), std::move(factory));
}

ObjectTemplate* ResourceStation::GetTemplateFromPool(std::string_view key) const {
    auto it = templates_.find(key);
    return it == templates_.end() ? nullptr : it->second.get();
}

// The first template under a key stays: try_emplace leaves an existing entry alone, so raw
// pointers already handed out by GetTemplateFromPool remain valid. Null is not stored.
void ResourceStation::AddToTemplatePool(const std::string& key,
                                        std::shared_ptr<ObjectTemplate> objectTemplate) {
    if (objectTemplate) templates_.try_emplace(key, std::move(objectTemplate));
}

void ResourceStation::AddAssetToPool(const std::string& key, std::shared_ptr<const Asset> asset) {
    if (asset) assets_.try_emplace(key, std::move(asset));
}

ObjectTemplate* ResourceStation::Load(Bundle bundle, std::string_view name,
                                      std::string_view extension) {
    std::string address = Address(bundle, name, extension);
    if (address.empty()) return nullptr;
    auto loaded = loader_.LoadTemplate(address);
    if (loaded == nullptr) return nullptr;
    const std::string key = Key(bundle, name);
    // When the key is already taken, the new template is dropped and the caller gets the earlier
    // one, so the answer is read back from the pool.
    AddToTemplatePool(key, std::move(loaded));
    return GetTemplateFromPool(key);
}

ObjectTemplate* ResourceStation::LoadAsset(Bundle bundle, std::string_view name,
                                           std::string_view extension) {
    // The key holds no extension: a second request for the same bundle and name gets the cached
    // template whatever extension it passes.
    if (ObjectTemplate* cached = GetTemplateFromPool(bundle, name)) return cached;
    return Load(bundle, name, extension);
}

platform::GameObject* ResourceStation::Instantiate(Bundle bundle, std::string_view name,
                                                   std::string_view extension,
                                                   platform::Transform* parent) {
    ObjectTemplate* objectTemplate = LoadAsset(bundle, name, extension);
    return objectTemplate ? &objectTemplate->Instantiate(parent) : nullptr;
}

platform::GameObject* ResourceStation::LoadInstance(Bundle bundle, std::string_view name,
                                                    platform::Transform* parent) {
    return Instantiate(bundle, name, FileExtension::Template, parent);
}

std::vector<std::string> ResourceStation::GetResourceLocations(Bundle bundle) const {
    std::vector<std::string> out;
    const std::string_view folder = BundleFullPath(bundle);
    for (const auto& location : loader_.Locations())
        if (location.find(folder) != std::string::npos) out.push_back(location);
    return out;
}

// Runs to completion on the calling thread. Keys use the template's own name, not its address, to
// match the keys LoadAsset looks up.
void ResourceStation::asyncPreLoadAllTemplates(Bundle bundle) {
    for (const auto& location : GetResourceLocations(bundle))
        if (auto loaded = loader_.LoadTemplate(location))
            AddToTemplatePool(Key(bundle, loaded->name()), loaded);
}

bool ResourceStation::Check() const {
    // Tables are logged but do not decide the result, since LoadJson fills them on demand.
    if (!assets_.empty() && !templates_.empty()) return true;
    Log::Error("Preload check failed: assets = {0}, templates = {1}, tables = {2}", assets_.size(),
               templates_.size(), tables_.size());
    return false;
}

}  // namespace dino
