/*
 * Brings offers matched to the player's last payment at a fixed interval. ShouldAddOffer ends in a
 * test of elapsed time alone, with no designer conditions; GetNewOffer then loads the settings and
 * leaves the choice of range and offer to OnGetNewOffer. Initialize has to run first, as it hands
 * OnInitialize the game context.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <memory>

namespace Scripts::Runtime::Shop
{
    // A forward declaration is enough, since this header only keeps a pointer.
    class IZelvanShopDataService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Every m_TimedOfferInterval, a random offer of the first range that holds the player's
    // last store purchase; none without the shop data.
    class PaymentRangeSpecialOfferScheduler final
        : public Engine::DataAssetOf<PaymentRangeSpecialOfferScheduler,
                                     SpecialOffersScheduler<PaymentRangeSpecialOfferSettings>>
    {
    public:
        // Designer field.
        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_TimedOfferInterval;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        // The base calls this after it has released the settings asset.
        void OnDeinitialize() override { m_ShopData = nullptr; }
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override
        {
            // Inclusive, unlike the strict test of the day-based schedulers: with an interval of
            // 24 hours an offer is due at exactly 24 hours. With a zero interval it is due at
            // once.
            return now - input.LastOfferAdded() >= m_TimedOfferInterval.TimeSpan();
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(PaymentRangeSpecialOfferSettings& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override;

    private:
        // Borrowed, not owned; null before initialization and again after OnDeinitialize.
        const IZelvanShopDataService* m_ShopData = nullptr;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::PaymentRangeSpecialOfferScheduler;
    return Record<T>("PaymentRangeSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_TimedOfferInterval", &T::m_TimedOfferInterval);
}
