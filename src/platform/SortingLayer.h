#pragma once
// Draw order of the world, back to front; UI canvases draw after all of it.
namespace dino::platform {

enum class SortingLayer : int {
    Default = 0,
    Background,
    Track,
    Place,
    Dinosaur,
    Runner,
    Bonus,
    DragDinosaur,
    Effect,
};

}  // namespace dino::platform
