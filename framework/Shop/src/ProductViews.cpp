/*
 * Adds the store refresh subscription and the video click to the generic product view.
 * Subscriptions follow enable and disable, while a video click ends in the buy action or a
 * reported failure.
 */
#include "framework/Shop/Views/ProductViews.h"

namespace Korvel::Framework::Shop::Views
{
    void ShopProductMonoTemplate::OnEnable()
    {
        // The base call keeps the purchase subscription alive; without it the view would redraw
        // but never report purchases.
        GenericProductMonoTemplate::OnEnable();
        if (_Product != nullptr)
            _Product->OnProductDetailsRefreshed.Add({this, &ShopProductMonoTemplate::DetailsRefreshed});
    }

    void ShopProductMonoTemplate::OnDisable()
    {
        GenericProductMonoTemplate::OnDisable();
        if (_Product != nullptr)
            _Product->OnProductDetailsRefreshed.Remove({this, &ShopProductMonoTemplate::DetailsRefreshed});
    }

    void ShopProductMonoTemplate::DetailsRefreshed(ShopProduct&)
    {
        FillDetails();
    }

    void VideoProductMonoTemplate::ItemClick()
    {
        // A local copy lets the callback capture the product rather than the view, so a later Init
        // cannot change what is granted.
        InGameVideoProduct* product = _Product;
        RewardedVideoAction* runner = product != nullptr ? product->_VideoRunner.Get() : nullptr;
        const bool started = runner != nullptr && runner->RunVideo(
                                                      [product](bool watched)
                                                      {
                                                          // A video that was not watched grants nothing.
                                                          if (!watched)
                                                              return;
                                                          if (BuyAction* action = product->GetBuyAction().Get())
                                                              action->ProcessPurchase(*product);
                                                      });
        // Covers a missing product, a missing runner and a video that would not start.
        if (!started)
            ProductBuyFailed("Video not avaliable");
    }
} // namespace Korvel::Framework::Shop::Views
