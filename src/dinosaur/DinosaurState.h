/*
 * Numbers the steps a dinosaur can be in; DinosaurStateContext turns a number into the state
 * object that carries out the step.
 */
#pragma once
// The state ids of a board dinosaur: board states, track-side states and their
// tutorial variants.
namespace dino {

// A new id also needs a case in one of the context's Build methods, and in TakesPlace if it works
// on a target place; otherwise it yields the do-nothing state.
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
    TutorialIdle = 19,
    TutorialDrag = 20,
    TutorialCheckPlace = 21,
    TutorialCheckDinosaur = 22,
    TutorialMoveToPlace = 23,
    TutorialMerging = 24,
    TutorialStartRun = 25,
    TutorialRecoverRun = 26,
    TutorialRunning = 27,
    TutorialRunDrag = 28,
    TutorialRunCheckPlace = 29,
    TutorialRunCheckDinosaur = 30,
    TutorialRunMoveToPlace = 31,
    TutorialRunMerging = 32,
    TutorialEndRun = 33,
};

}  // namespace dino
