/*
 * Puts up a title, a body text and up to two buttons on a card when the start-up cannot go on. Two
 * entry points choose text ids with plain English fallbacks and hand them to one builder, which
 * loads the text table and the font, creates the objects and returns the component at their root.
 * Starting a new game takes two presses that share one flag: the first copies the damaged save
 * aside, the next asks the engine to restart. The quit button and the Escape key run the same
 * function, which writes no save.
 */
#include "app/ErrorScreen.h"

#include <filesystem>

#include "app/UiBuilder.h"
#include "assets/FileExtension.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"

namespace dino {

using namespace platform;

namespace {

// The panel gets no place or size here; the caller must follow with Place or Stretch.
GameObject& Panel(const char* name, Transform& parent, Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    o.AddComponent<Image>().SetColor(color);
    return o;
}

// The font is given by its key, not as an asset, so EnsureDefaultFont has to run before the labels
// are of use.
Text& Label(const char* name, Transform& parent, const std::string& text, float size, Color color,
            float smallest = ui::SmallestCaption) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    auto& t = o.AddComponent<Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetSmallestSize(smallest);
    t.SetColor(color);
    t.SetFont(std::string(LocalizationTable::DefaultFont()));
    return t;
}

// Without the game's data there is no font list either: the screen still needs words.
void EnsureDefaultFont() {
    // A system font is registered under the key the labels already use, so they need not know
    // which file was found.
    IRenderer& renderer = Engine::Get().renderer();
    const std::string key(LocalizationTable::DefaultFont());
    if (renderer.HasFont(key)) return;
    for (const char* path : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        // The error_code form does not throw: a path that cannot be examined counts as absent and
        // the next one is tried.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        renderer.RegisterFont(key, path, 0);
        return;
    }
    // This does not stop the screen: the buttons and the Escape key are still built, only without
    // words.
    Log::Error("No font for the error screen; its texts stay blank");
}

// Plain-text fallbacks for when even the text table cannot be read.
std::string TextOr(const LocalizationTable* table, std::string_view id, std::string fallback) {
    // A null table and an empty translation both end in the fallback, so callers may pass the
    // table without checking it.
    if (!table) return fallback;
    std::string text = table->LocalizationText(id);
    return text.empty() ? fallback : text;
}

// The text's {0} filled with detail; a translation without a fitting {0} gets it after.
std::string Filled(std::string text, const std::string& detail) {
    // The text comes from data, so its format is checked only at run time. "Kept here: {0}" with
    // "/a" gives "Kept here: /a"; a stray "{" throws, and the detail goes on a line of its own. A
    // text with no placeholder does not throw and comes back without the detail, because fmt
    // ignores unused arguments; the browser's fallback body counts on that.
    try {
        return fmt::format(fmt::runtime(text), detail);
    } catch (const fmt::format_error&) {
        return text + "\n" + detail;
    }
}

// The position is measured from the middle of the parent's bottom edge, the anchor that
// ScreenButton passes to Place.
struct ButtonLook {
    Vec2 at, size;
    float fontSize;
    Color color;
};

// The caption comes back through label, for a caller that changes it later.
GameObject& ScreenButton(const char* name, Transform& parent, const std::string& text,
                         const ButtonLook& look, Button::Listener onClick, Text*& label) {
    GameObject& button = Panel(name, parent, look.color);
    button.GetComponent<RectTransform>()->Place({0.5f, 0}, look.at, look.size);
    label = &Label("Label", button.transform(), text, look.fontSize, Color::White(),
                   ui::SmallestButtonText);
    label->gameObject().GetComponent<RectTransform>()->Stretch();
    auto& press = button.AddComponent<Button>();
    press.normalColor = look.color;
    // Pressing darkens each channel to four fifths, so a red of 235 becomes 188; the alpha is set
    // to 1 whatever the normal colour has.
    press.pressedColor = {look.color.r * 0.8f, look.color.g * 0.8f, look.color.b * 0.8f, 1};
    press.SetTargetGraphic(button.GetComponent<Image>());  // in the colours just set
    press.AddListener(std::move(onClick));
    return button;
}

}  // namespace

ErrorScreen& ErrorScreen::ShowUnreadableSave(const std::vector<std::string>& dataLocations) {
    // One location per line, with no line break before the first: "/a" and "/b" become "/a", a
    // break, "/b". An empty list leaves the string empty.
    std::string where;
    for (const std::string& l : dataLocations) where += (where.empty() ? "" : "\n") + l;
    Log::Error("The saved game cannot be read from either slot; showing the error screen. Data: {}",
               where);
    // A browser's storage has no place to name: the words say this browser instead.
    if (PreferenceSystem::Store().KeptBy() == IPreferenceStore::Keeper::Browser)
        return Show(
            {"SaveError_Title", "SaveError_BrowserBody", "Your saved game could not be read",
             "Nothing was changed. Your data is kept in this browser."},
            where, true);
    return Show({"SaveError_Title", "SaveError_Body", "Your saved game could not be read",
                 "Nothing was changed. Your data is kept here:\n{0}"},
                where, true);
}

// No new game is offered here, so newGame_ and newGameLabel_ stay null and OnNewGame cannot be
// reached.
ErrorScreen& ErrorScreen::ShowBrokenFiles(const std::string& reason) {
    Log::Error("A game file cannot be read; showing the error screen: {}", reason);
    return Show({"LoadError_Title", "LoadError_Body", "The game's files could not be read",
                 "Your saved game is safe and was not changed.\nPlease reinstall Dino Laps.\n{0}"},
                reason, false);
}

ErrorScreen& ErrorScreen::Show(const Texts& texts, const std::string& detail, bool offerNewGame) {
    ResourceStation& station = ResourceStation::Instance();
    // The text table may be the broken file: every text has a fallback.
    const LocalizationTable* table = station.LoadJson<LocalizationTable>();
    // The result is not looked at; EnsureDefaultFont asks the renderer whether the key is there
    // and falls back if it is not.
    station.LoadAsset<FontAsset>(Bundle::Font, LocalizationTable::DefaultFont(),
                                 FileExtension::Font);
    EnsureDefaultFont();

    const std::string title = TextOr(table, texts.titleId, texts.titleFallback);
    const std::string body = Filled(TextOr(table, texts.bodyId, texts.bodyFallback), detail);

    GameObject& root = GameObject::Create("ErrorScreen");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(5000);
    root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0);
    // Added before the card, since body_ and the button pointers are filled in while the objects
    // are built.
    auto& screen = root.AddComponent<ErrorScreen>();

    Panel("Dim", root.transform(), Color::Bytes(30, 40, 48, 235))
        .GetComponent<RectTransform>()
        ->Stretch();
    GameObject& card = Panel("Card", root.transform(), Color::Bytes(255, 247, 226));
    card.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 80}, {900, 900});
    Label("Title", card.transform(), title, 58, Color::Bytes(120, 60, 30), ui::SmallestTitle)
        .gameObject()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 1}, {0, -110}, {820, 140});
    screen.body_ = &Label("Body", card.transform(), body, 38, Color::Bytes(70, 60, 50));
    screen.body_->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 20},
                                                                    {820, 520});

    const std::string quit = TextOr(table, "SaveError_Quit", "Quit");
    const Color quitColor = Color::Bytes(235, 120, 60);
    // A web page opened on its own cannot be left from inside: only the new game is offered.
    const bool canLeave = Engine::Get().platform().CanLeave();
    // Receives the quit button's caption, which never changes; only the new-game caption is kept
    // in a field.
    Text* label = nullptr;
    if (offerNewGame) {
        const std::string newGame = TextOr(table, "SaveError_NewGame", "Start a new game");
        // With two buttons the centres are 430 apart and each is 400 wide, which leaves a gap of
        // 30. A lone new-game button sits at 0 instead.
        ErrorScreen* self = &screen;
        screen.newGame_ = &ScreenButton(
            "NewGame", card.transform(), newGame,
            {{canLeave ? -215.0f : 0.0f, 120}, {400, 140}, 46, Color::Bytes(90, 170, 90)},
            [self] { self->OnNewGame(); }, screen.newGameLabel_);
        if (canLeave)
            screen.quit_ = &ScreenButton(
                "Quit", card.transform(), quit, {{215, 120}, {400, 140}, 46, quitColor},
                [] { Quit(); }, label);
    } else if (canLeave) {
        screen.quit_ = &ScreenButton(
            "Quit", card.transform(), quit, {{0, 120}, {420, 140}, 52, quitColor}, [] { Quit(); },
            label);
    }
    // The Back key leaves too.
    screen.back_ = Scheduler::Get().EveryUpdate(
        [] {
            // Quit asks CanLeave itself, so the key does nothing where the platform cannot be
            // left.
            if (Input::GetKeyDown(Key::Escape)) Quit();
        },
        &root);
    return screen;
}

// setAside_ becomes true only after a copy has succeeded, so no press can restart the game while
// the damaged data has no copy.
void ErrorScreen::OnNewGame() {
    if (setAside_) {
        Log::Info("A new game starts over the saved game that could not be read");
        Engine::Get().RequestRestart();
        return;
    }
    const LocalizationTable* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    const platform::SetAsideResult result = PlayerDataSystem::Instance().SetAsideDamaged();
    // The flag and the caption stay as they were on failure, so the next press tries the copy
    // again. result.text fills the placeholder in both outcomes: the cause here, the copy's place
    // below.
    if (!result.done) {
        body_->SetText(Filled(TextOr(table, "SaveError_CopyFailed",
                                     "Your saved game could not be copied, so nothing was "
                                     "changed and no new game was started:\n{0}"),
                              result.text));
        return;
    }
    setAside_ = true;
    // A browser offered the copy as a download (and keeps one of its own).
    const bool browser = PreferenceSystem::Store().KeptBy() == IPreferenceStore::Keeper::Browser;
    // Both ids share one fallback, so without a table a browser shows the same words as a desktop.
    body_->SetText(Filled(TextOr(table, browser ? "SaveError_BrowserCopied" : "SaveError_Copied",
                                 "A copy of your saved game is kept here, and the game never "
                                 "deletes it:\n{0}\nYour new game starts now."),
                          result.text));
    newGameLabel_->SetText(TextOr(table, "SaveError_Play", "Play"));
}

void ErrorScreen::Quit() {
    // Without saving: nothing of this run is worth keeping, and the game did not run. A page
    // goes back to the page before it, never leaving a stopped game behind.
    IPlatform& platform = Engine::Get().platform();
    // Three outcomes: nothing happens if the platform cannot be left, the engine is left alone if
    // Leave succeeds, and the engine is asked to quit if Leave returns false.
    if (!platform.CanLeave() || platform.Leave()) return;
    Engine::Get().RequestQuit();
}

}  // namespace dino
