#pragma once
// The state ids of a board dinosaur: board states and track-side states. Whether the
// tutorial is teaching the dinosaur is not a state of its own (Dinosaur::InLesson).
namespace dino {

enum class DinosaurState : int {
    None = 0,
    Idle = 1,
    Drag = 2,
    CheckPlace = 3,
    CheckBox = 4,
    CheckDinosaur = 5,
    MoveToPlace = 6,
    Merging = 7,
    Sell = 8,
    StartRun = 9,
    RecoverRun = 10,
    Running = 11,
    RunDrag = 12,
    RunCheckPlace = 13,
    RunCheckDinosaur = 14,
    RunMoveToPlace = 15,
    RunMerging = 16,
    RunSell = 17,
    EndRun = 18,
};

}  // namespace dino
