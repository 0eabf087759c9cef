/*
 * Builds a hidden card on its own overlay canvas and shows it while the player's data reports that
 * saving is blocked. Tick compares the wanted state with the card's on every update and acts only
 * on a difference. A tap sets a flag that keeps the card away until saving has worked again.
 */
#include "ui/SaveNotice.h"

#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"

namespace dino {

using namespace platform;

namespace {

Text& Label(const char* name, Transform& parent, float size, Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    auto& text = o.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetFont(std::string(LocalizationTable::DefaultFont()));
    // The label takes no taps itself, leaving them to the card's image behind it.
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

SaveNotice& SaveNotice::Build() {
    GameObject& root = CreateOverlayCanvas(ObjectName, CanvasOrder);

    GameObject& card = GameObject::Create("Card", &root.transform());
    card.AddComponent<RectTransform>().Place({0.5f, 1}, {0, -330}, {980, 300});
    card.AddComponent<Image>().SetColor(Color::Bytes(150, 40, 30, 235));
    Text& title = Label("Title", card.transform(), 44, Color::Bytes(255, 236, 200));
    title.gameObject().GetComponent<RectTransform>()->Place({0.5f, 1}, {0, -55}, {920, 70});
    Text& body = Label("Body", card.transform(), 32, Color::White());
    body.gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 110}, {920, 190});
    card.SetActive(false);

    // On the root, which stays active: a tap on the card reaches it.
    auto& notice = root.AddComponent<SaveNotice>();
    notice.card_ = &card;
    notice.title_ = &title;
    notice.body_ = &body;
    // Ticks from the root's component, not the card's, as the card is inactive most of the time.
    notice.tick_ = Scheduler::Get().EveryUpdate([&notice] { notice.Tick(); }, &root);
    return notice;
}

bool SaveNotice::IsShown() const {
    return card_ && card_->activeSelf();
}

void SaveNotice::Tick() {
    const bool blocked = PlayerDataSystem::Instance().IsSaveBlocked();
    // The dismissal lasts for one spell of failures: after a tap the card stays hidden while
    // saving is blocked, one unblocked tick clears the flag, and the next block shows it again.
    if (!blocked) dismissed_ = false;
    const bool show = blocked && !dismissed_;
    if (show == IsShown()) return;
    // An empty title marks a card not yet written, so the texts are looked up when first needed.
    // If the table can't be loaded the title stays empty, and the next showing tries again.
    if (show && title_->text().empty()) Fill();
    card_->SetActive(show);
}

void SaveNotice::Fill() {
    const LocalizationTable* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!table) return;
    title_->SetText(table->LocalizationText("SaveBlocked_Title"));
    // Where the store keeps the game: the data folder (named), or this browser.
    const IPreferenceStore& store = PreferenceSystem::Store();
    body_->SetText(store.KeptBy() == IPreferenceStore::Keeper::Browser
                       ? table->LocalizationText("SaveBlocked_BrowserBody")
                       : table->LocalizationFormat("SaveBlocked_Body", store.Place()));
}

// Hides the card at once; the next Tick then finds it already in the wanted state.
void SaveNotice::OnPointerClick(PointerEventData&) {
    dismissed_ = true;
    card_->SetActive(false);
}

}  // namespace dino
