/*
 * Holds one candidate game in pending_ and swaps it in once the player confirms. Paste fills it
 * from the clipboard and ShowReplaced from the game kept by an earlier import; both also set
 * problem_ and end in ShowPending, which draws everything from those fields. bringBack_ remembers
 * which way the popup was opened and decides the layout, the question and the call that Replace
 * makes.
 */
#include "popups/PopupImport.h"

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "popups/SaveSummaryText.h"
#include "save/PlayerDataSystem.h"

namespace dino {

void PopupImport::Start() {
    if (ButtonReplace) ButtonReplace->AddListener([this] { Replace(); });
    if (ButtonPaste)
        ButtonPaste->AddListener([this] {
            GameActions::Instance().PressButton(ButtonKind::Yes);
            Paste();
        });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupImport::Show() {
    // Cleared before Paste, because ShowPending reads it and an earlier ShowReplaced may have left
    // it set.
    bringBack_ = false;
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    Paste();
}

void PopupImport::ShowReplaced() {
    bringBack_ = true;
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    pending_ = PlayerDataSystem::Instance().ReplacedGame();
    // With no kept game there is no code to blame, so the absence borrows the Unreadable problem
    // and its message.
    problem_ = pending_ ? SaveCodeProblem::None : SaveCodeProblem::Unreadable;
    ShowPending();
}

void PopupImport::Paste() {
    pending_.reset();
    const std::optional<std::string> text = platform::Engine::Get().platform().GetClipboardText();
    // A clipboard without text is read as an empty code, so it needs no path of its own.
    SaveCodeRead read = SaveCode::Read(text.value_or(std::string()));
    problem_ = read.problem;
    pending_ = std::move(read.data);
    ShowPending();
}

void PopupImport::ShowPending() {
    if (ButtonReplace) {
        ButtonReplace->gameObject().SetActive(pending_.has_value());
        // Alone in the middle when there is nothing to paste.
        auto* rt = ButtonReplace->gameObject().GetComponent<platform::RectTransform>();
        // With a pasted game the buttons stand at -200 and 200; when bringing a game back, this
        // one stands alone at 0. The template's height is kept.
        rt->SetAnchoredPosition({bringBack_ ? 0 : -PasteBesideX, rt->anchoredPosition().y});
    }
    if (SummaryBox) SummaryBox->SetActive(pending_.has_value());
    if (ButtonPaste) {
        // The kept game is not pasted: only the way back is offered.
        ButtonPaste->gameObject().SetActive(!bringBack_);
        auto* rt = ButtonPaste->gameObject().GetComponent<platform::RectTransform>();
        rt->SetAnchoredPosition({pending_ ? PasteBesideX : 0, rt->anchoredPosition().y});
    }
    if (!pending_) {
        ShowMessage(SaveCode::MessageId(problem_));
        if (TextSummary) TextSummary->SetText("");
        return;
    }
    ShowMessage(bringBack_ ? "Import_BringBackAsk" : "Import_Ask");
    if (TextSummary)
        TextSummary->SetText(
            SaveSummaryText(SaveCode::Summary(*pending_, PlayerDataSystem::Instance().NowScene())));
}

void PopupImport::Replace() {
    if (!pending_) return;
    GameActions::Instance().PressButton(ButtonKind::Yes);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    // On failure pending_ and the button stay, so the player can try again without another paste.
    if (!(bringBack_ ? data.BringBackReplaced(*pending_) : data.Replace(*pending_))) {
        ShowMessage("Import_Failed");
        return;
    }
    // Dropping the game and hiding the button keep a second tap from replacing the save again
    // before the restart takes place.
    pending_.reset();
    if (ButtonReplace) ButtonReplace->gameObject().SetActive(false);
    platform::Log::Info(bringBack_
                            ? "Import: the game starts again on the game kept before the import"
                            : "Import: the game starts again on the imported save");
    platform::Engine::Get().RequestRestart();
}

void PopupImport::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    pending_.reset();
    GUIBase::Hide();
}

void PopupImport::ShowMessage(std::string_view textId) {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (TextInfo && table) TextInfo->SetText(table->LocalizationText(textId));
}

}  // namespace dino
