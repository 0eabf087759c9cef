#pragma once
// A phone with an app store, for the entries that only lead somewhere there: the harness
// options of its desktop, and store addresses that also promote a product (the shipped
// tables promote none). StoreAddresses puts the table's addresses back when it goes.
#include <memory>
#include <optional>

#include "platform/IPlatform.h"
#include "services/StoreLink.h"
#include "support/GameHarness.h"

namespace dino::test {

inline HarnessOptions OnAPhoneWithAStore(HarnessOptions options = {}) {
    options.platform = [] {
        auto os = std::make_unique<platform::ScriptedPlatform>();
        os->appStore = true;
        return os;
    };
    return options;
}

struct StoreAddresses {
    // The shipped store page and game identifier, and a promoted product.
    static StoreSettings WithAPromotedProduct() {
        return {.pageTemplate = "https://play.google.com/store/apps/details?id={0}",
                .applicationId = "studio.dinolaps.game",
                .promotedProductId = "studio.dinolaps.second"};
    }
    explicit StoreAddresses(StoreSettings settings) { StoreLink::SetSettings(std::move(settings)); }
    ~StoreAddresses() { StoreLink::SetSettings(std::nullopt); }
    StoreAddresses(const StoreAddresses&) = delete;
    StoreAddresses& operator=(const StoreAddresses&) = delete;
};

}  // namespace dino::test
