#pragma once
// The popup queue: popups the game raises by itself wait here and open one at a
// time, lowest id first. An open popup keeps its entry until it hides, so nothing
// else from the queue opens over it.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "core/BigNumber.h"
#include "platform/Routine.h"
#include "ui/UI.h"

namespace dino {

using PopupArg = std::variant<int, BigNumber, std::string>;
using PopupArgs = std::vector<PopupArg>;
// A popup's static PopShow.
using PopupOpen = void (*)(const PopupArgs& parameters);

struct LineUpEntry {
    PopupOpen open = nullptr;
    PopupArgs args;
};

class UiLineUp {
public:
    // Waits run as routines of the owner, so they end with it.
    explicit UiLineUp(platform::GameObject* owner) : owner_(owner) {}
    ~UiLineUp() { wait_.Dispose(); }
    UiLineUp(const UiLineUp&) = delete;
    UiLineUp& operator=(const UiLineUp&) = delete;

    void AddToLine(UI ui, LineUpEntry entry);
    void ExecuteAction();
    void RemoveAction(UI ui);
    bool IsLiningUp(UI ui) const { return actions.contains(static_cast<int>(ui)); }

    bool isLiningUp() const { return isLiningUp_; }
    size_t count() const { return actions.size(); }

private:
    platform::Routine WaitThenExecute();

    platform::GameObject* owner_;
    std::map<int, LineUpEntry> actions;  // ordered: the first is the lowest id
    bool isLiningUp_ = false;
    platform::Disposable wait_;
};

}  // namespace dino
