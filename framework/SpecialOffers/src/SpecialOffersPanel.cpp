#include "framework/SpecialOffers/SpecialOffersPanel.h"

namespace Korvel::Framework::Shop::SpecialOffers
{
    void SpecialOffersPanel::SetupPrefab(const std::shared_ptr<ISpecialOffer>& offer, SpecialOfferMonoTemplate* prefab)
    {
        prefab->SetOffer(offer).Forget();
        prefab->_OnProductClick.Add({this, &SpecialOffersPanel::ForwardClick});
        // The listeners as they are now; later ones do not reach this row.
        prefab->_OnProductBought.AddListenersOf(OnProductBought);
    }

    void SpecialOffersPanel::ForwardClick(const void*, const std::shared_ptr<ISpecialOffer>& offer)
    {
        OnProductClick.Invoke(this, offer);
    }
} // namespace Korvel::Framework::Shop::SpecialOffers
