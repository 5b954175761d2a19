#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Shop/ShopCardOffer.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::Shop
{
    // One set of card offers in the shop.
    class IShopCardOffersService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IShopCardOffersService, Korvel::Framework::Core::IService);

        // Tries to start the offers; true when they start.
        virtual bool TryToInit() = 0;

        // The slots of the row, and how many of them are unlocked now.
        virtual int SlotCount() const = 0;
        virtual int UnlockedSlotCount() const = 0;
        // None before the offers start.
        virtual std::vector<std::shared_ptr<ShopCardOffer>> GetOffers() const = 0;
        // The countdown to the next renewal; none before the offers start.
        virtual Timers::ITimer* GetTimer() const = 0;
        // Marks the offer bought and gives its cards to the player; the caller has taken the
        // payment.
        virtual void OnOfferPurchased(ShopCardOffer& offer) = 0;

        // (sender, the unlocked slot count) after the offers were renewed.
        Engine::Event<const void*, int> OnOffersRefreshed;
        // (sender, the offer) after an offer was bought.
        Engine::Event<const void*, ShopCardOffer*> OnOfferBought;
    };
} // namespace Scripts::Runtime::Shop
