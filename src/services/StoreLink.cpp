/*
 * Turns the configured addresses into a link for the rating page or the promoted product and hands
 * it to the platform to open. The Can and Open calls build the link in the same way, so a page is
 * offered on the terms on which it opens. Settings are read afresh on each call. An empty string
 * means "no page" all the way down to Open, which then returns false.
 */
#include "services/StoreLink.h"

#include <fmt/format.h>

#include "assets/ResourceStation.h"
#include "data/StoreTable.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

std::optional<StoreSettings>& Replaced() {
    static std::optional<StoreSettings> settings;
    return settings;
}

std::string RatePageUrl(const StoreSettings& s, bool hasStore) {
    // An empty identifier is answered below without PageUrl, which would log it as an error.
    if (!hasStore) return s.gamePage;
    return s.applicationId.empty() ? std::string() : StoreLink::PageUrl(s.applicationId);
}

}  // namespace

void StoreLink::SetSettings(std::optional<StoreSettings> settings) {
    Replaced() = std::move(settings);
}

StoreSettings StoreLink::Settings() {
    // Replaced settings win as a whole: a field left empty in them is not filled from the table.
    if (Replaced()) return *Replaced();
    const auto* table = ResourceStation::Instance().LoadJson<StoreTable>();
    if (!table) return {};
    const StoreData& links = table->Links();
    return {links.PageTemplate, links.ApplicationId, links.PromotedProductId, links.GamePage};
}

bool StoreLink::HasStore() {
    return platform::Engine::Get().platform().HasAppStore();
}

bool StoreLink::CanRate() {
    return !RatePageUrl(Settings(), HasStore()).empty();
}

bool StoreLink::CanPromote() {
    const StoreSettings s = Settings();
    return HasStore() && !s.promotedProductId.empty() && !PageUrl(s.promotedProductId).empty();
}

bool StoreLink::IsPlainIdentifier(std::string_view id) {
    if (id.empty()) return false;
    // "a.b_1" passes; "a/b" and "a&b" do not, as they could change the link's path or query.
    for (char c : id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '_';
        if (!plain) return false;
    }
    return true;
}

std::string StoreLink::PageUrl(std::string_view id) {
    if (!IsPlainIdentifier(id)) {
        Log::Error("Store link refused: \"{}\" is not a store identifier", id);
        return {};
    }
    const std::string pageTemplate = Settings().pageTemplate;
    // The template is data, so fmt can check it only at run time; a malformed one throws and ends
    // as "no page".
    try {
        return fmt::format(fmt::runtime(pageTemplate), id);
    } catch (const fmt::format_error& e) {
        Log::Error("Store link template \"{}\" cannot be filled: {}", pageTemplate, e.what());
        return {};
    }
}

bool StoreLink::Open(const std::string& url) {
    if (url.empty()) return false;
    Log::Info("Open store page {}", url);
    return platform::Engine::Get().platform().OpenURL(url);
}

bool StoreLink::OpenRatePage() {
    const std::string url = RatePageUrl(Settings(), HasStore());
    if (url.empty()) Log::Warning("Rating has no page on this platform");
    return Open(url);
}

bool StoreLink::OpenPromotedProduct() {
    if (!CanPromote()) {
        Log::Warning("No product is promoted on this platform");
        return false;
    }
    return Open(PageUrl(Settings().promotedProductId));
}

}  // namespace dino
