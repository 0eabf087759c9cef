#pragma once
// The saved game in two entries of the preference store. One save writes both
// entries and inverts the slot flag in a single transaction.
#include "save/SLMaster.h"

namespace dino {

class RootMaster final : public SLMaster {
public:
    static constexpr const char* SaveKey1 = "GameSave1";
    static constexpr const char* SaveKey2 = "GameSave2";

    LoadResult Load() override;
    bool Save(const PlayerData& data) override;
    bool SaveReplacing(const PlayerData& data, const PlayerData& replaced) override;
    bool SaveBringingBack(const PlayerData& data) override;
    void DeleteSave() override;
    std::vector<std::string> Locations() const override;
    bool CanWrite() const override;
    platform::SetAsideResult SetAsideDamaged(std::string_view dateTag) override;

    // The slot read first and written first: slot 1 unless IsLoadBackupData is set.
    static const char* UseKey();
    static const char* UseKeyBackup();

    LoadResult LoadRoot(std::string_view key, std::string_view keyBackup);
    bool SaveRoot(std::string_view key, std::string_view keyBackup, const PlayerData& data);
};

}  // namespace dino
