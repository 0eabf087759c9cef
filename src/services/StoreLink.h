#pragma once
// Opens the pages behind "Rate us" and "More games". Where the platform has an app store,
// both are store pages: one fixed https template filled with this game's identifier or
// the promoted product's; an identifier that is not a plain package name is refused, so
// nothing else can shape the link. Where it has none (the desktop, the browser), rating
// opens this game's own web page and nothing is promoted. The addresses are the
// StoreTable's; an entry without an address is not offered.
#include <optional>
#include <string>
#include <string_view>

namespace dino {

struct StoreSettings {
    // {0}: the identifier, carried by the query key "id".
    std::string pageTemplate;
    std::string applicationId;
    // Empty: no product is promoted.
    std::string promotedProductId;
    // This game's page for platforms without a store; empty: none.
    std::string gamePage;
};

class StoreLink {
public:
    // Replaces the table's addresses (tests); nullopt goes back to the table.
    static void SetSettings(std::optional<StoreSettings> settings);
    // The replaced addresses, else the StoreTable's (empty when it does not load).
    static StoreSettings Settings();

    // Whether "Rate us" leads somewhere on this platform.
    static bool CanRate();
    // Whether "More games" leads somewhere on this platform.
    static bool CanPromote();
    // The store page of this game, or its own page where there is no store.
    static bool OpenRatePage();
    // The store page of the cross-promoted product.
    static bool OpenPromotedProduct();

    // Letters, digits, '.' and '_', not empty: what store identifiers are made of.
    static bool IsPlainIdentifier(std::string_view id);
    // The store page link, or "" (logged) for an identifier that is not plain.
    static std::string PageUrl(std::string_view id);

private:
    static bool HasStore();
    static bool Open(const std::string& url);
};

}  // namespace dino
