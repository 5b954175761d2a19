/*
 * Finds the view asset of a special offer by checking whether it implements
 * ISpecialOfferWithPrefab; for other offers the result is null.
 */
#include "game/Shop/ZelvanSpecialOfferMonoTemplate.h"

namespace Scripts::Runtime::Shop
{
    const Engine::AssetRef* ZelvanSpecialOfferMonoTemplate::ViewAssetOf(
        const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer) const
    {
        const auto* withView = dynamic_cast<const ISpecialOfferWithPrefab*>(&offer);
        return withView != nullptr ? &withView->PrefabReference() : nullptr;
    }
} // namespace Scripts::Runtime::Shop
