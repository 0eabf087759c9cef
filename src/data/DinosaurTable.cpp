/*
 * Turns each JSON record into a DinosaurData once, at load, and answers every later question from
 * those stored records. Lookups by id go through Find and give a default for an unknown id without
 * logging a miss, unlike Data. Searches by stage walk GetListID, so they follow document order and
 * take time in proportion to the table's size.
 */
#include "data/DinosaurTable.h"

namespace dino {

DinosaurData DinosaurData::Read(RecordReader& reader) {
    DinosaurData d;
    d.Asset = reader.String("Asset");
    d.LocalName = reader.String("LocalName");
    d.LocalInfo = reader.String("LocalInfo");
    d.Stage = reader.Int("Stage");
    d.Level = reader.Int("Level");
    d.Next = reader.String("Next");
    d.Speed = reader.Float("Speed");
    d.Profit = reader.String("Profit");
    // The text stays in Profit for display of the raw column, while the parsed amount saves
    // Profit() from parsing on each call.
    d.ProfitAmount = reader.Money("Profit", d.Profit);
    d.Photo = reader.String("Photo");
    d.Sound = reader.Int("Sound");
    // Sound() casts this number straight to the enum, so the range is enforced here: 4 is kept, 5
    // is reported and stored as 0.
    if (d.Sound < static_cast<int>(DinosaurSound::None) ||
        d.Sound > static_cast<int>(DinosaurSound::ExtraLarge)) {
        reader.Reject("Sound", "is not a voice size from 0 to 4; using 0");
        d.Sound = 0;
    }
    return d;
}

const std::string& DinosaurTable::Asset(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Asset : Empty().Asset;
}

const std::string& DinosaurTable::LocalName(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->LocalName : Empty().LocalName;
}

const std::string& DinosaurTable::LocalInfo(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->LocalInfo : Empty().LocalInfo;
}

int DinosaurTable::Stage(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Stage : 0;
}

int DinosaurTable::Level(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Level : 1;
}

const std::string& DinosaurTable::Next(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Next : Empty().Next;
}

std::string_view DinosaurTable::NextKind(std::string_view id) const {
    const std::string& next = Next(id);
    // The view points into the stored record, so it must not outlive the table.
    return next == NoNext ? std::string_view() : std::string_view(next);
}

float DinosaurTable::Speed(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Speed : 0.0f;
}

const BigNumber& DinosaurTable::Profit(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->ProfitAmount : Empty().ProfitAmount;
}

const std::string& DinosaurTable::Photo(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Photo : Empty().Photo;
}

DinosaurSound DinosaurTable::Sound(std::string_view id) const {
    const auto* d = Find(id);
    return static_cast<DinosaurSound>(d ? d->Sound : 0);
}

std::optional<std::string> DinosaurTable::GetStage1stDinosaur(int stage) const {
    return LevelToID(stage, 1);
}

std::optional<std::string> DinosaurTable::Stage2ndDinosaur(int stage) const {
    return LevelToID(stage, 2);
}

// The first match in document order wins if two records share a stage and level. Find needs no
// null check because Parse lists an id only after storing its record.
std::optional<std::string> DinosaurTable::LevelToID(int stage, int level) const {
    for (const auto& id : GetListID()) {
        const auto* d = Find(id);
        if (d->Stage == stage && d->Level == level) return id;
    }
    return std::nullopt;
}

// Ids come in document order, not sorted by level; a stage without dinosaurs gives an empty list.
std::vector<std::string> DinosaurTable::GetStageDinosaurList(int stage) const {
    std::vector<std::string> ids;
    for (const auto& id : GetListID())
        if (Find(id)->Stage == stage) ids.push_back(id);
    return ids;
}

}  // namespace dino
