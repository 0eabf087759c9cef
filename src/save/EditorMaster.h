#pragma once
// The saved game in two files of the data folder, for tests and --file-saves.
#include <filesystem>

#include "save/SLMaster.h"

namespace dino {

class EditorMaster final : public SLMaster {
public:
    static constexpr const char* FileName1 = "GameSave1.dat";
    static constexpr const char* FileName2 = "GameSave2.dat";

    explicit EditorMaster(const std::filesystem::path& folder);

    LoadResult Load() override;
    bool Save(const PlayerData& data) override;
    bool SaveReplacing(const PlayerData& data, const PlayerData& replaced) override;
    bool SaveBringingBack(const PlayerData& data) override;
    void DeleteSave() override;
    std::vector<std::string> Locations() const override;
    // Both files are copied beside them as "GameSave1-damaged-<date>.dat" (then "-2", ...);
    // the result names the copies, one a line.
    platform::SetAsideResult SetAsideDamaged(std::string_view dateTag) override;

    const std::filesystem::path& UsePath() const;
    const std::filesystem::path& UsePathBackup() const;

    LoadResult LoadFile(const std::filesystem::path& path, const std::filesystem::path& pathBackup);
    // Flips the shared preference flag on success whichever paths are given, so calling it
    // directly also swaps the roles used by Load and Save.
    bool SaveFile(const std::filesystem::path& path, const std::filesystem::path& pathBackup,
                  const PlayerData& data);
    static void DeleteFile(const std::filesystem::path& path);

private:
    std::filesystem::path pathFile1_;
    std::filesystem::path pathFile2_;
};

}  // namespace dino
