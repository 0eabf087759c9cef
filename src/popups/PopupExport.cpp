/*
 * Writes the current save as a code on every Show, keeps it in code_ and copies it at once,
 * without waiting for a tap. The copy button sends the same stored text again, so a change to the
 * save while the popup is open enters the code only at the next Show.
 */
#include "popups/PopupExport.h"

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "popups/SaveSummaryText.h"
#include "save/PlayerDataSystem.h"
#include "save/SaveCode.h"
#include "ui/UIStation.h"

namespace dino {

void PopupExport::Start() {
    if (ButtonCopy)
        ButtonCopy->AddListener([this] {
            GameActions::Instance().PressButton(ButtonKind::Yes);
            Copy();
        });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupExport::Show() {
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    code_ = SaveCode::Write(data.Data());
    if (TextCode) {
        // Up to 24 + 8 + 1 = 33 characters are shown whole, since cutting a single one for the
        // ellipsis would save nothing. Only the preview is shortened; Copy uses the full code.
        const std::string preview =
            code_.size() <= PreviewHead + PreviewTail + 1
                ? code_
                : code_.substr(0, PreviewHead) + "…" + code_.substr(code_.size() - PreviewTail);
        TextCode->SetText(preview);
    }
    if (TextSummary)
        TextSummary->SetText(SaveSummaryText(SaveCode::Summary(data.Data(), data.NowScene())));
    Copy();
}

void PopupExport::Copy() {
    const bool copied = platform::Engine::Get().platform().SetClipboardText(code_);
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (TextInfo && table)
        TextInfo->SetText(table->LocalizationText(copied ? "Export_Copied" : "Export_NoClipboard"));
}

void PopupExport::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    GUIBase::Hide();
}

}  // namespace dino
