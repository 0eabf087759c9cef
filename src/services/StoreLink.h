#pragma once
// Opens the store pages of this game (to rate it) and of the promoted product. The
// links come from one fixed https template and the configured identifiers only;
// an identifier that is not a plain package name is refused, so nothing else can
// shape the link.
#include <string>
#include <string_view>

namespace dino {

struct StoreSettings {
    // {0}: the identifier, carried by the query key "id".
    std::string pageTemplate = "https://play.google.com/store/apps/details?id={0}";
    std::string applicationId = "studio.dinolaps.game";
    std::string promotedProductId = "studio.dinolaps.tarvo";
};

class StoreLink {
public:
    static void SetSettings(StoreSettings settings);
    static const StoreSettings& Settings();

    // The store page of this game.
    static bool OpenRatePage();
    // The store page of the cross-promoted product.
    static bool OpenPromotedProduct();

    // Letters, digits, '.' and '_', not empty: what store identifiers are made of.
    static bool IsPlainIdentifier(std::string_view id);
    // The page link, or "" (logged) for an identifier that is not plain.
    static std::string PageUrl(std::string_view id);

private:
    static bool Open(std::string_view id);
};

}  // namespace dino
