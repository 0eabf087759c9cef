#pragma once
// The dinosaurs of every stage and their chain of merges.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "data/DinosaurSound.h"
#include "data/TableBase.h"

namespace dino {

struct DinosaurData {
    std::string Asset;
    std::string LocalName;
    std::string LocalInfo;
    int Stage = 0;
    int Level = 0;
    std::string Next;
    float Speed = 0.0f;
    std::string Profit;
    std::string Photo;
    int Sound = 0;
    // Profit read once at load; 0 when the text is not a number.
    BigNumber ProfitAmount;

    static DinosaurData Read(RecordReader& reader);
};

// Searches return std::nullopt when nothing matches, never an empty id.
class DinosaurTable : public TableBase<DinosaurData> {
public:
    static constexpr const char* ClassName = "DinosaurTable";
    // Next of the last dinosaur of a chain.
    static constexpr std::string_view NoNext = "None";

    DinosaurTable() = default;
    explicit DinosaurTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<DinosaurTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<DinosaurTable>(text, error);
    }

    const std::string& Asset(std::string_view id) const;
    const std::string& LocalName(std::string_view id) const;
    const std::string& LocalInfo(std::string_view id) const;
    int Stage(std::string_view id) const;
    // 1 for an id the table lacks, so that "no highest dinosaur yet" reads as level 1.
    int Level(std::string_view id) const;
    const std::string& Next(std::string_view id) const;
    // The kind two of `id` merge into: empty for the last of a chain or an id the table lacks.
    std::string_view NextKind(std::string_view id) const;
    float Speed(std::string_view id) const;
    // 0 for an id the table lacks or a text that is not a number.
    const BigNumber& Profit(std::string_view id) const;
    const std::string& Photo(std::string_view id) const;
    DinosaurSound Sound(std::string_view id) const;

    std::optional<std::string> GetStage1stDinosaur(int stage) const;
    std::optional<std::string> Stage2ndDinosaur(int stage) const;
    std::optional<std::string> LevelToID(int stage, int level) const;
    std::vector<std::string> GetStageDinosaurList(int stage) const;
};

}  // namespace dino
