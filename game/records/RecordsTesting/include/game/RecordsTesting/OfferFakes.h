/*
 * Supplies what shop screens need around them: scene parts to build a view from, a store, card
 * offers and video reward portions. The fakes answer from lists the test fills and record
 * purchases or claims for it to look at afterwards. They mostly record plain addresses, so the
 * products, offers and portions must stay alive while those lists are read.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Store.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Shop/IPurchaser.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/Rewards/TimedRewards/IVideoRewardsService.h"
#include "game/Rewards/TimedRewards/VideoRewardWithDelayPortion.h"
#include "game/Shop/IShopCardOffersService.h"
#include "game/Shop/ISpecialOfferWithPrefab.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ShopCardOffer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ShopUiTesting
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    // A laid-out child of the root with one component.
    template <typename T> T* Part(Engine::SceneObject* root, const char* name)
    {
        // The object hangs under root from the start, and its LayoutRect is already there when T
        // is added.
        Engine::SceneObject* object = Engine::SceneObject::Create(name, root);
        object->AddComponent<Engine::UI::LayoutRect>();
        return object->AddComponent<T>();
    }

    // An offer of one store product; with a view of its own unless told otherwise.
    using Scripts::Testing::PlainOffer;
    using Scripts::Testing::ViewOffer;

    using RecordingAggregator = Scripts::Testing::RecordingOffersAggregator;

    // A store that sells the products it lists; a purchase stays open until the test answers it.
    class HeldStore final : public Korvel::Framework::Shop::IPurchaser
    {
    public:
        ENGINE_DECLARE_BASES(HeldStore, Korvel::Framework::Shop::IPurchaser);
        using ShopProduct = Korvel::Framework::Shop::ShopProduct;

        // Makes the id known to GetProductInfo only; Products stays empty and GetProduct still
        // gives null.
        void Sell(const std::string& id)
        {
            Engine::Platform::Store::Product info;
            info.definition.id = id;
            info.availableToPurchase = true;
            // Selling an id again overwrites its entry in place. Map entries do not move and none
            // is removed, so pointers from GetProductInfo stay valid while the store lives.
            m_Info[id] = info;
        }

        const std::vector<std::shared_ptr<ShopProduct>>& Products() const override { return m_None; }
        void InitializePurchasing() override {}
        bool IsInitialized() const override { return true; }
        // An id that was never passed to Sell gives null.
        const Engine::Platform::Store::Product* GetProductInfo(const std::string& productId) const override
        {
            auto found = m_Info.find(productId);
            return found != m_Info.end() ? &found->second : nullptr;
        }
        void BuyProductID(const std::string&) override {}
        // Only the address is noted and no outcome is reported, which is what keeps the purchase
        // open. Buying the same product twice lists it twice.
        void BuyProduct(ShopProduct& product) override { Open.push_back(&product); }
        // Finishes with false and adds nothing to Open, so a held purchase has to go through
        // BuyProduct.
        Engine::Task<bool> BuyProductAsync(ShopProduct&) override { co_return false; }
        ShopProduct* GetProduct(const std::string&) const override { return nullptr; }

        // Oldest first; the store itself takes nothing out.
        std::vector<ShopProduct*> Open;

    private:
        std::map<std::string, Engine::Platform::Store::Product> m_Info;
        std::vector<std::shared_ptr<ShopProduct>> m_None;
    };

    // Card offers the test lines up; purchases are written down.
    class LinedUpCardOffers final : public Scripts::Runtime::Shop::IShopCardOffersService
    {
    public:
        ENGINE_DECLARE_BASES(LinedUpCardOffers, IShopCardOffersService);
        bool TryToInit() override { return true; }
        int SlotCount() const override { return Slots; }
        int UnlockedSlotCount() const override { return Unlocked; }
        // The list is a copy but its pointers are shared, so a caller sees an offer turn Purchased
        // even in a list fetched earlier.
        std::vector<std::shared_ptr<Scripts::Runtime::Shop::ShopCardOffer>> GetOffers() const override
        {
            return Offers;
        }
        Scripts::Runtime::Timers::ITimer* GetTimer() const override { return nullptr; }
        // The offer is marked and listed but stays in Offers. A second call for the same offer
        // lists it again.
        void OnOfferPurchased(Scripts::Runtime::Shop::ShopCardOffer& offer) override
        {
            offer.Purchased = true;
            Purchased.push_back(&offer);
        }
        // The slot numbers are not tied to Offers: by default there are three unlocked slots and
        // no offers to fill them.
        int Slots = 3;
        int Unlocked = 3;
        std::vector<std::shared_ptr<Scripts::Runtime::Shop::ShopCardOffer>> Offers;
        std::vector<Scripts::Runtime::Shop::ShopCardOffer*> Purchased;
    };

    // Claims are written down; a claimed portion waits until the test lets it expire.
    class ClaimedPortions final : public Scripts::Runtime::Rewards::TimedRewards::IVideoRewardsService
    {
    public:
        ENGINE_DECLARE_BASES(ClaimedPortions, IVideoRewardsService);

        // The five named portions are null whatever Portions holds; a portion is reached only by
        // its id through GetPortion.
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* ChestRewardPortion() const override
        {
            return nullptr;
        }
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* GemsRewardPortion() const override
        {
            return nullptr;
        }
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* CoinsRewardPortion() const override
        {
            return nullptr;
        }
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* SkillBooksRewardPortion() const override
        {
            return nullptr;
        }
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* ResourceRewardPortion() const override
        {
            return nullptr;
        }
        Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* GetPortion(
            int32_t portionId) const override
        {
            // With a repeated id the first portion listed wins. Entries are read without a null
            // check, so the list must hold real portions.
            for (Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion* portion : Portions)
                if (portion->Id() == portionId)
                    return portion;
            return nullptr;
        }
        // Nothing in this class raises the event; it can be raised through the returned reference.
        AvailableEvent& OnVideoRewardAvailable() override { return m_Available; }
        void ClaimPortion(Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion& portion) override
        {
            // Counts each call, whether or not the portion had expired: two claims of one portion
            // give 2.
            ++Claims;
            // Clearing the flag starts the wait again; the test sets it back to true to end the
            // wait.
            portion.Expired = false;
        }
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnStart() override {}

        // Not owned, and searched in this order.
        std::vector<Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion*> Portions;
        int Claims = 0;

    private:
        AvailableEvent m_Available;
    };
} // namespace ShopUiTesting
