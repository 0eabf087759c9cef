/*
 * Builds a store link from the shared settings and one identifier, then asks the platform to open
 * it. Both public open calls go through Open, which returns false when PageUrl gives an empty
 * string.
 */
#include "services/StoreLink.h"

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {

StoreSettings& Current() {
    // Created on first use and shared by all callers, so SetSettings affects every later link.
    static StoreSettings settings;
    return settings;
}

}  // namespace

void StoreLink::SetSettings(StoreSettings settings) {
    Current() = std::move(settings);
}

const StoreSettings& StoreLink::Settings() {
    return Current();
}

bool StoreLink::IsPlainIdentifier(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        // Explicit ASCII ranges do not depend on the locale; a character such as '&' or '/' fails
        // the whole identifier.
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
    // The template is only known at run time, so a bad one throws here: "{1}", for instance, asks
    // for an argument that is not passed.
    try {
        return fmt::format(fmt::runtime(Current().pageTemplate), id);
    } catch (const fmt::format_error& e) {
        Log::Error("Store link template \"{}\" cannot be filled: {}", Current().pageTemplate,
                   e.what());
        return {};
    }
}

bool StoreLink::Open(std::string_view id) {
    const std::string url = PageUrl(id);
    if (url.empty()) return false;
    Log::Info("Open store page {}", url);
    return platform::Engine::Get().platform().OpenURL(url);
}

bool StoreLink::OpenRatePage() {
    return Open(Current().applicationId);
}

bool StoreLink::OpenPromotedProduct() {
    return Open(Current().promotedProductId);
}

}  // namespace dino
