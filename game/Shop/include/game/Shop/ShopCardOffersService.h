#pragma once

#include "game/Shop/IShopCardOffersService.h"

#include <memory>

namespace Scripts::Runtime::Settings
{
    class ShopCardOffersDefinition;
}

namespace Scripts::Runtime::Shop
{
    // The card offers of one definition as far as the start needs them: the service exists.
    // The offers themselves come with the shop; until then they never start.
    class ShopCardOffersService final : public IShopCardOffersService
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOffersService, IShopCardOffersService);

        explicit ShopCardOffersService(std::shared_ptr<const Settings::ShopCardOffersDefinition> definition);

        bool TryToInit() override;
        // No offer starts, so the row is empty.
        int SlotCount() const override { return 0; }
        int UnlockedSlotCount() const override { return 0; }
        std::vector<std::shared_ptr<ShopCardOffer>> GetOffers() const override { return {}; }
        Timers::ITimer* GetTimer() const override { return nullptr; }
        void OnOfferPurchased(ShopCardOffer& offer) override { offer.Purchased = true; }

        const Settings::ShopCardOffersDefinition* Definition() const { return m_Definition.get(); }

    private:
        std::shared_ptr<const Settings::ShopCardOffersDefinition> m_Definition;
    };

    namespace ShopCardOffersDefinitionExtension
    {
        // A new card offers service built from the definition (every call makes a new one), as
        // its own class so that registering it files it under its interface.
        std::shared_ptr<ShopCardOffersService> GetService(
            std::shared_ptr<const Settings::ShopCardOffersDefinition> definition);
    } // namespace ShopCardOffersDefinitionExtension
} // namespace Scripts::Runtime::Shop
