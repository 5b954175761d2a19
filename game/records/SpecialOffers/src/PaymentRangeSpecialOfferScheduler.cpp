/*
 * Picks an offer by the size of the last store purchase, which it reads from the shop data service
 * found at initialisation.
 */
#include "game/SpecialOffers/PaymentRangeSpecialOfferScheduler.h"

#include "game/Shop/ZelvanShopDataService.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void PaymentRangeSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&)
    {
        m_ShopData = context.ServiceLocator().Get<IZelvanShopDataService>();
    }

    std::shared_ptr<ISpecialOffer> PaymentRangeSpecialOfferScheduler::OnGetNewOffer(
        PaymentRangeSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        if (m_ShopData == nullptr)
            return nullptr;
        const double lastPurchase = m_ShopData->Data().LastPurchase;
        // The first range holding the purchase decides, so order matters where ranges overlap. If
        // its pick is null, later ranges are not tried.
        for (const PaymentRangeSpecialOfferDefinition& definition : setting.Definitions())
            if (definition.InRange(lastPurchase))
                return definition.PickRandomOffer();
        return nullptr;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
