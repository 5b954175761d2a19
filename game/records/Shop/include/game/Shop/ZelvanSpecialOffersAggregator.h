#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/SpecialOffers/SpecialOffer.h"
#include "framework/SpecialOffers/SpecialOffersAggregator.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Data
{
    class IGameStateDataService;
}

namespace Scripts::Runtime::Shop
{
    namespace Offers = Korvel::Framework::Shop::SpecialOffers;

    // Holds the offer systems in the installer's order, ages the active offers every frame and
    // asks the systems for new ones every 5 s of game time, from 1 s on. Saved under
    // "Special_Offers", each system's last-offer time by its place in the list; a bought offer is
    // marked in the game state under "offer_purchased_" + its id. Given a key per system, it also
    // keeps the list of keys the times were saved with (game state "special_offer_systems"), so
    // when the installer's list changes each saved time goes back to its own system.
    class ZelvanSpecialOffersAggregator final : public Offers::SpecialOffersAggregator<Boothstrap::IZelvanGameContext>,
                                                public IZelvanSpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanSpecialOffersAggregator, IZelvanSpecialOffersAggregator,
                             Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>,
                             Korvel::Framework::Core::IUpdateable, Korvel::Framework::Core::IStarteable);

        static constexpr const char* PersistenceKey = "Special_Offers";
        static constexpr const char* PurchasedKeyPrefix = "offer_purchased_";
        static constexpr const char* SystemOrderKey = "special_offer_systems";

        using SpecialOffersAggregator::SpecialOffersAggregator;

        std::string Key() const override { return PersistenceKey; }

        // One key per system, in the systems' order, and the keys that a save without a kept
        // list was written in (a key no system has any more is skipped).
        void SetSystemKeys(std::vector<std::string> keys, std::vector<std::string> unkeptOrder);
        using SpecialOffersAggregator::AddOfferSystem;
        // A system added after the installer's list (a timed event's) with the key its time is
        // kept by, so that it does not leave the others' times without keys.
        void AddOfferSystem(std::shared_ptr<Offers::ISpecialOffersSetting> settingsToAdd,
                            Engine::DateTime lastOfferAdded, std::string key);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;
        void OnUpdate() override;

        using SpecialOffersAggregator::Show;
        void Show(Offers::ISpecialOffer& offer, const std::string& placement) override;
        void Hide(Offers::ISpecialOffer& offer, const std::string& placement) override;
        void Purchase(Offers::ISpecialOffer& offer, const std::string& placement) override;
        void PurchaseCompleted(const std::shared_ptr<Offers::ISpecialOffer>& offer, bool successful,
                               const std::string& placement) override;
        void OfferBought(const std::shared_ptr<Offers::ISpecialOffer>& offer) override;

        void AddOffer(Offers::OfferType type) override;
        // Adds the offer with the id through the first system that holds it (debug tools).
        void AddOffer(const std::string& offerId);
        // Every offer id the systems know, each once, systems in order.
        std::vector<std::string> ListAllOfferIds();

    protected:
        // A system of the game is asked only when its payload names one of the ids, so a
        // restart loads just the settings assets that hold a saved offer.
        Offers::SpecialOfferList GetLoadedOffers(const std::vector<std::string>& ids) override;
        void OnSpecialOfferAdded(const std::shared_ptr<Offers::ISpecialOffer>& offer) override;

    private:
        using SpecialOffersAggregator::AddOffer;
        void AddThrough(size_t systemIndex, std::shared_ptr<Offers::ISpecialOffer> offer);
        // After the load: gives each system the time saved under its key and keeps the keys.
        void MatchSavedTimesToSystems();

        int32_t m_NextUpdate = 1;
        Data::IGameStateDataService* m_GameStateData = nullptr;
        std::vector<std::string> m_SystemKeys;
        std::vector<std::string> m_UnkeptOrder;
    };
} // namespace Scripts::Runtime::Shop
