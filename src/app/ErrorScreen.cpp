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

namespace dino {

using namespace platform;

namespace {

GameObject& Panel(const char* name, Transform& parent, Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    o.AddComponent<Image>().SetColor(color);
    return o;
}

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
    IRenderer& renderer = Engine::Get().renderer();
    const std::string key(LocalizationTable::DefaultFont());
    if (renderer.HasFont(key)) return;
    for (const char* path : {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        renderer.RegisterFont(key, path, 0);
        return;
    }
    Log::Error("No font for the error screen; its texts stay blank");
}

// Plain-text fallbacks for when even the text table cannot be read.
std::string TextOr(const LocalizationTable* table, std::string_view id, std::string fallback) {
    if (!table) return fallback;
    std::string text = table->LocalizationText(id);
    return text.empty() ? fallback : text;
}

}  // namespace

ErrorScreen& ErrorScreen::ShowUnreadableSave(const std::vector<std::string>& dataLocations) {
    std::string where;
    for (const std::string& l : dataLocations) where += (where.empty() ? "" : "\n") + l;
    Log::Error("The saved game cannot be read from either slot; showing the error screen. Data: {}",
               where);
    return Show({"SaveError_Title", "SaveError_Body", "Your saved game could not be read",
                 "Nothing was changed. Your data is kept here:\n{0}"},
                where);
}

ErrorScreen& ErrorScreen::ShowBrokenFiles(const std::string& reason) {
    Log::Error("A game file cannot be read; showing the error screen: {}", reason);
    return Show({"LoadError_Title", "LoadError_Body", "The game's files could not be read",
                 "Your saved game is safe and was not changed.\nPlease reinstall Dino Laps.\n{0}"},
                reason);
}

ErrorScreen& ErrorScreen::Show(const Texts& texts, const std::string& detail) {
    ResourceStation& station = ResourceStation::Instance();
    // The text table may be the broken file: every text has a fallback.
    const LocalizationTable* table = station.LoadJson<LocalizationTable>();
    station.LoadAsset<FontAsset>(Bundle::Font, LocalizationTable::DefaultFont(),
                                 FileExtension::Font);
    EnsureDefaultFont();

    const std::string title = TextOr(table, texts.titleId, texts.titleFallback);
    std::string body = TextOr(table, texts.bodyId, texts.bodyFallback);
    try {
        body = fmt::format(fmt::runtime(body), detail);
    } catch (const fmt::format_error&) {
        body += "\n" + detail;
    }
    const std::string quit = TextOr(table, "SaveError_Quit", "Quit");

    GameObject& root = GameObject::Create("ErrorScreen");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(5000);
    root.AddComponent<CanvasScaler>().SetMatchWidthOrHeight(0);

    Panel("Dim", root.transform(), Color::Bytes(30, 40, 48, 235))
        .GetComponent<RectTransform>()
        ->Stretch();
    GameObject& card = Panel("Card", root.transform(), Color::Bytes(255, 247, 226));
    card.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 80}, {900, 900});
    Label("Title", card.transform(), title, 58, Color::Bytes(120, 60, 30), ui::SmallestTitle)
        .gameObject()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 1}, {0, -110}, {820, 140});
    Label("Body", card.transform(), body, 38, Color::Bytes(70, 60, 50))
        .gameObject()
        .GetComponent<RectTransform>()
        ->Place({0.5f, 0.5f}, {0, 20}, {820, 520});

    GameObject& button = Panel("Quit", card.transform(), Color::Bytes(235, 120, 60));
    button.GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 120}, {420, 140});
    Label("Label", button.transform(), quit, 52, Color::White(), ui::SmallestButtonText)
        .gameObject()
        .GetComponent<RectTransform>()
        ->Stretch();
    // The screen's behaviour sits on its button: a click there quits.
    auto& screen = button.AddComponent<ErrorScreen>();
    screen.quit_ = &button;
    // The Back key leaves too.
    screen.back_ = Scheduler::Get().EveryUpdate(
        [] {
            if (Input::GetKeyDown(Key::Escape)) Quit();
        },
        &root);
    return screen;
}

void ErrorScreen::OnPointerClick(PointerEventData&) {
    Quit();
}

void ErrorScreen::Quit() {
    // Without saving: nothing of this run is worth keeping, and the game did not run.
    Engine::Get().RequestQuit();
}

}  // namespace dino
