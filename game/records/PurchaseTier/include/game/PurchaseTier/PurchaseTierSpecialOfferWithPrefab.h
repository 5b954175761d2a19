#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/SpecialOffers/ProductSelector.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Services::PurchaseTier
{
    class IPurchaseTierService;

    // An offer with an id of its own whose product is the variant of the player's purchase tier.
    // The tier is frozen the first time the product is asked for and saved with the offer, so a
    // player who spends more later keeps the price first offered.
    class PurchaseTierSpecialOfferWithPrefab
        : public Shop::SpecialOfferWithPrefab,
          public virtual Korvel::Framework::Shop::SpecialOffers::IPurchaseTierSpecialOffer,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PurchaseTierSpecialOfferWithPrefab, Shop::SpecialOfferWithPrefab,
                             Korvel::Framework::Shop::SpecialOffers::IPurchaseTierSpecialOffer,
                             Boothstrap::IInitializableContext);

        static constexpr int32_t NotFrozen = -1;

        std::string Id() const override { return m_OfferId; }

        // Takes the purchase-tier service; without it the offer has no product.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // Gives back the loaded variants and forgets the service.
        void DeInitialize() override;

        // Null before Initialize; otherwise the variant of the frozen tier.
        Korvel::Framework::Shop::IGameProduct* GetProduct() override;
        Korvel::Framework::Shop::GameProduct* OfferProduct() const override;

        // A saved -1 lets the next GetProduct freeze the tier again.
        void Load(const Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData& data) override;
        std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData> ToFLatData() const override;

        // The frozen tier; NotFrozen until the product was first asked for.
        int32_t PurchaseTier() const { return m_PurchaseTier; }

        // Designer fields.
        std::string m_OfferId;
        Korvel::Framework::Shop::SpecialOffers::LazyProductSelector m_ProductSelector;

    private:
        IPurchaseTierService* m_PurchaseTierService = nullptr;
        int32_t m_PurchaseTier = NotFrozen;
    };

    // Files the offer kind under its name, so that offer settings can hold it.
    void RegisterPurchaseTierOfferTypes();
} // namespace Scripts::Runtime::Services::PurchaseTier

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Services::PurchaseTier::PurchaseTierSpecialOfferWithPrefab>()
{
    using T = Scripts::Runtime::Services::PurchaseTier::PurchaseTierSpecialOfferWithPrefab;
    return Record<T>("PurchaseTierSpecialOfferWithPrefab")
        .Base<Scripts::Runtime::Shop::SpecialOfferWithPrefab>()
        .Field("m_OfferId", &T::m_OfferId)
        .Field("m_ProductSelector", &T::m_ProductSelector);
}
