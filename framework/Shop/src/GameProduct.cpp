/*
 * Gives a product its ids and texts and runs its purchase. ProcessPurchase delegates the granting
 * to the assigned buy action and then raises either OnProductBought or, through PurchaseFailed,
 * OnProductBuyFailed, which is how views and other listeners learn the result.
 */
#include "framework/Shop/GameProduct.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Shop
{
    std::string GameProduct::ProductId() const
    {
        // Values below 1 mean no override. With override 3 the id "gold" becomes "gp3_gold".
        if (_productIdOverride < 1)
            return _ProductId;
        return "gp" + std::to_string(_productIdOverride) + "_" + _ProductId;
    }

    std::string GameProduct::GetAnalyticsProductId(int arenaNumber) const
    {
        if (_AnalyticsProductId.empty())
            return _ProductId;
        if (!_UseArenaInAnalytics)
            return _AnalyticsProductId;
        // Arena numbers above 30 share one id: arena 12 ends in "_12", arena 42 in "_30".
        return _AnalyticsProductId + "_" + std::to_string(std::min(arenaNumber, 30));
    }

    std::string GameProduct::ProductName() const
    {
        return _productName.Value();
    }

    std::string GameProduct::Description() const
    {
        return _productDescription.Value();
    }

    bool GameProduct::ProcessPurchase()
    {
        auto log = LoggingConfiguration::GetLogger<GameProduct>();
        BuyAction* action = _BuyAction.Get();
        if (action == nullptr)
        {
            // A product without an action counts as processed, but OnProductBought is not raised
            // on this path.
            log.Info("Processing purchase product with no purchase action {}", Name());
            return true;
        }
        log.Debug("Processing purchase action {}", action->Name());
        if (!action->ProcessPurchase(*this))
        {
            // The failure event goes out before false is returned, so callers need not raise it
            // again.
            PurchaseFailed(action->Name() + " process failed");
            return false;
        }
        log.Info("Processing purchase action {} completed sucesfully", action->Name());
        OnProductBought.Invoke({this, ""});
        return true;
    }

    // Announces a purchase without running the buy action, so nothing is granted here.
    void GameProduct::FireProductBoughtAction()
    {
        LoggingConfiguration::GetLogger<GameProduct>().Debug("FireProductBoughtAction");
        OnProductBought.Invoke({this, ""});
    }

    void GameProduct::ShowProduct(const std::string& placement)
    {
        OnProductShowImpression.Invoke({this, placement});
    }

    void GameProduct::PurchaseFailed(const std::string& reason)
    {
        LoggingConfiguration::GetLogger<GameProduct>().Debug("Processing purchase {} of product failed reason {}",
                                                             Name(), reason);
        OnProductBuyFailed.Invoke({this, reason});
    }
} // namespace Korvel::Framework::Shop
