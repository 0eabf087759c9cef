#pragma once
// The board side of the game scene: the board, the cloner, the sell bin, the
// background decorations and the debug aid, and the templates "Place" and "Box".
namespace dino {

class GameSystem;

void BuildBoard(GameSystem& game);

}  // namespace dino
