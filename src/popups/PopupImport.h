#pragma once
// Reads a save code from the clipboard, shows what game it holds and asks before it
// replaces the current one (which is kept, to be brought back from the options); then
// the game starts again on it. A code that is refused changes nothing and says why.
// Opened by the options' way back, it shows the kept game and asks the same way.
#include <optional>

#include "save/PlayerData.h"
#include "save/SaveCode.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class PopupImport : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupImport";
    // The paste button stands beside the replace button, or alone in the middle.
    static constexpr float PasteBesideX = 200;

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::Text* TextInfo = nullptr;
    platform::Text* TextSummary = nullptr;
    // The frame of the summary, shown only with a game to replace.
    platform::GameObject* SummaryBox = nullptr;
    platform::Button* ButtonReplace = nullptr;
    platform::Button* ButtonPaste = nullptr;
    platform::Button* ButtonClose = nullptr;

    SaveCodeProblem Problem() const { return problem_; }
    bool HasGame() const { return pending_.has_value(); }

    void Start() override;
    void Show() override;
    // Shows the game the last import replaced, to bring it back.
    void ShowReplaced();
    bool BringsBack() const { return bringBack_; }
    // Reads the clipboard again (the player copied the code after opening this).
    void Paste();
    void Replace();
    void Close();

private:
    void ShowMessage(std::string_view textId);
    // The buttons, the message and the summary for pending_.
    void ShowPending();

    std::optional<PlayerData> pending_;
    bool bringBack_ = false;
    SaveCodeProblem problem_ = SaveCodeProblem::None;
};

}  // namespace dino
