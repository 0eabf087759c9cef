#pragma once
// A copy of the shipped assets with one table edited, for tests of table data the game
// does not ship: made once per edit and process, removed at the end.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace dino::test {

class EditedAssets {
public:
    EditedAssets(const std::string& name, const std::string& table,
                 const std::function<void(nlohmann::ordered_json&)>& edit)
        : dir_(std::filesystem::temp_directory_path() /
               ("dino-assets-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(DINO_SOURCE_ASSETS, dir_, std::filesystem::copy_options::recursive);
        const std::filesystem::path file = dir_ / "tables" / (table + ".json");
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(std::ifstream(file));
        edit(json);
        std::ofstream(file) << json.dump(2);
    }
    ~EditedAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

}  // namespace dino::test
