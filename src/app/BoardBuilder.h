#pragma once
// The board side of the game scene: the board, the cloner, the sell bin, the
// background decorations and the debug aid, and the templates "Place" and "Box".
namespace dino {

class BackgroundSystem;
class DinosaurCloner;
class DinosaurRunGroup;
class PlaceGroup;
class SellGroup;
struct SceneContext;

struct BoardObjects {
    PlaceGroup& board;
    DinosaurCloner& cloner;
    SellGroup& sell;
    BackgroundSystem& background;
};

// Each object is handed the others it works with, the runners, and the board the
// scene's context that its places hand to their dinosaurs.
BoardObjects BuildBoard(DinosaurRunGroup& runners, SceneContext& context);
// "Place", "Box", the box figures and the decorations, into the catalogue.
void RegisterBoardTemplates();

}  // namespace dino
