/*
 * Binds the view and panel templates to concrete product types. A panel names both its view class
 * and its product type, and the two must agree because SetupPrefab hands the product straight to
 * the view's Init.
 */
#pragma once

#include "framework/Shop/ShopProduct.h"
#include "framework/Shop/Views/GenericProductMonoTemplate.h"
#include "framework/Shop/Views/ShopProductPanel.h"

namespace Korvel::Framework::Shop::Views
{
    // A store product; its details are redrawn whenever the store refreshes them.
    class ShopProductMonoTemplate
        : public Engine::Behaviour<ShopProductMonoTemplate, GenericProductMonoTemplate<ShopProduct>>
    {
    protected:
        // Adds the details subscription to the purchase subscription of the base.
        void OnEnable() override;
        void OnDisable() override;

    private:
        // The argument is ignored: the view redraws from its own _Product.
        void DetailsRefreshed(ShopProduct& product);
    };

    // Needs no code of its own, as the in-game template already draws currency and price.
    class InGameChestProductMonoTemplate
        : public Engine::Behaviour<InGameChestProductMonoTemplate, InGameProductMonoTemplate<InGameChestProduct>>
    {
    };

    class InGameExchangeProductMonoTemplate
        : public Engine::Behaviour<InGameExchangeProductMonoTemplate, InGameProductMonoTemplate<InGameExchangeProduct>>
    {
    };

    // A product paid by watching a video: a click plays the video instead of buying.
    class VideoProductMonoTemplate
        : public Engine::Behaviour<VideoProductMonoTemplate, GenericProductMonoTemplate<InGameVideoProduct>>
    {
    public:
        // Replaces the base click entirely, so _OnProductClick is not raised for videos.
        void ItemClick() override;
    };

    class InAppShopProductPanel final
        : public Engine::Behaviour<InAppShopProductPanel, ShopProductPanel<ShopProductMonoTemplate, ShopProduct>>
    {
    };

    class InGameChestProductPanel final
        : public Engine::Behaviour<InGameChestProductPanel,
                                   ShopProductPanel<InGameChestProductMonoTemplate, InGameChestProduct>>
    {
    };

    class InGameExchangeProductPanel final
        : public Engine::Behaviour<InGameExchangeProductPanel,
                                   ShopProductPanel<InGameExchangeProductMonoTemplate, InGameExchangeProduct>>
    {
    };
} // namespace Korvel::Framework::Shop::Views
