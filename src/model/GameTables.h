#pragma once
// The tables the rules read, handed over together: the rules and the prices never look
// a table up themselves, so a simulation hands them the same tables without the assets.
namespace dino {

class CloneTable;
class DinosaurTable;
class ExpTable;
class ShopTable;

struct GameTables {
    const DinosaurTable* Dinosaurs = nullptr;
    const ShopTable* Shop = nullptr;
    const CloneTable* Clones = nullptr;
    const ExpTable* Exp = nullptr;
    // The stage played (the game has one).
    int Stage = 1;

    bool Complete() const { return Dinosaurs && Shop && Clones && Exp; }
};

}  // namespace dino
