/*
 * Maps the class name of a table to a typed load through ResourceStation, so callers can reach a
 * table without knowing its C++ type. LoadGameTable searches a fixed list of name and function
 * pairs; GameTableNames hands out the same names for walking them all.
 */
#include "assets/GameTables.h"

#include "assets/ResourceStation.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/LevelColorTable.h"
#include "data/LocalizationTable.h"
#include "data/ShopTable.h"
#include "data/StoreTable.h"
#include "data/ValueTable.h"

namespace dino {
namespace {

template <class T>
const ITableBase* Load() {
    return ResourceStation::Instance().LoadJson<T>();
}

struct GameTable {
    std::string_view name;
    const ITableBase* (*load)();
};

constexpr GameTable Tables[] = {
    {DinosaurTable::ClassName, &Load<DinosaurTable>},
    {ShopTable::ClassName, &Load<ShopTable>},
    {ExpTable::ClassName, &Load<ExpTable>},
    {LevelColorTable::ClassName, &Load<LevelColorTable>},
    {CloneTable::ClassName, &Load<CloneTable>},
    {ValueTable::ClassName, &Load<ValueTable>},
    {LocalizationTable::ClassName, &Load<LocalizationTable>},
    {StoreTable::ClassName, &Load<StoreTable>},
};

// Must list the same classes as Tables: a name found only here makes LoadGameTable return null,
// which the install check reports as a table that could not be loaded.
constexpr std::string_view Names[] = {
    DinosaurTable::ClassName,     ShopTable::ClassName,  ExpTable::ClassName,
    LevelColorTable::ClassName,   CloneTable::ClassName, ValueTable::ClassName,
    LocalizationTable::ClassName, StoreTable::ClassName,
};

}  // namespace

const ITableBase* LoadGameTable(std::string_view className) {
    for (const GameTable& t : Tables)
        if (t.name == className) return t.load();
    return nullptr;
}

std::span<const std::string_view> GameTableNames() {
    return Names;
}

}  // namespace dino
