#include "ui/UiLineUp.h"

namespace dino {

void UiLineUp::AddToLine(UI ui, LineUpEntry entry) {
    // A second request for a queued id keeps the first one's function and arguments.
    actions.try_emplace(static_cast<int>(ui), std::move(entry));
    if (isLiningUp_) return;
    isLiningUp_ = true;
    // Until the next physics step, so that a burst of requests in one frame is
    // sorted by priority before the first popup opens.
    wait_ = platform::Scheduler::Get().Start(WaitThenExecute(), "UiLineUp.Wait", owner_);
}

platform::Routine UiLineUp::WaitThenExecute() {
    co_await platform::NextFixedStep();
    ExecuteAction();
}

void UiLineUp::ExecuteAction() {
    if (actions.empty()) return;
    // A copy: the open function may change the queue.
    const LineUpEntry entry = actions.begin()->second;
    if (entry.open) entry.open(entry.args);
}

void UiLineUp::RemoveAction(UI ui) {
    actions.erase(static_cast<int>(ui));
    if (actions.empty()) {
        isLiningUp_ = false;
        wait_.Dispose();
        return;
    }
    ExecuteAction();
}

}  // namespace dino
