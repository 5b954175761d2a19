#pragma once

#include "engine/core/SceneObject.h"
#include "game/Shop/MultipleSpecialOfferPrefab.h"
#include "game/Shop/SingleProductSpecialOfferPrefab.h"

// The sample offer views: filed as view assets that offers name, and used as built-in views.
namespace Scripts::UI::Shop::Templates
{
    inline constexpr const char* SingleProductOfferViewAddress = "ui/offers/SingleProductOffer";
    inline constexpr const char* BundleOfferViewAddress = "ui/offers/BundleOffer";
    // A view asset's root, centred at the offer views' own size (`Runtime::Shop::OfferViewSize`).
    Engine::SceneObject* OfferViewRoot(const char* name);

    // Fills its parent: background, name, picture, the currencies as generated rows, the
    // countdown, the crossed-out price and a buy button that shows the price. A compact one (a
    // bundle's cell) has smaller texts and no countdown.
    Runtime::Shop::SingleProductSpecialOfferPrefab* SingleOfferView(Engine::SceneObject* parent, const char* name,
                                                                    bool compact = false);
    // Fills its parent: background, name and countdown over a row of `cells` product cells.
    Runtime::Shop::MultipleSpecialOfferPrefab* BundleOfferView(Engine::SceneObject* parent, const char* name,
                                                               int cells = 3);

    Engine::SceneObject* BuildSingleProductOfferView();
    Engine::SceneObject* BuildBundleOfferView();
    // Files both view assets under their addresses.
    void RegisterSpecialOfferViews();
} // namespace Scripts::UI::Shop::Templates
