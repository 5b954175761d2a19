/*
 * Holds the purchase flow common to purchasers. SendBuy checks the state and hands the request to
 * ProcessBuyRequest, SetPurchaseInProgress marks the start and end that BuyProductAsync waits on,
 * and ProcessBuy runs the paid product's own processing.
 */
#include "framework/Shop/PurchaserBase.h"

namespace Korvel::Framework::Shop
{
    const std::vector<std::shared_ptr<ShopProduct>>& PurchaserBase::Products() const
    {
        if (!*m_ProductsRead)
        {
            // Set before the config is looked up, so the catalogue is read once; if there is no
            // config then, later calls do not try again.
            m_ProductsRead = true;
            if (const PurchaserProducts* config = ProductConfig.Get())
                *m_Products = config->Resolved();
        }
        return *m_Products;
    }

    ShopProduct* PurchaserBase::GetProduct(const std::string& productId) const
    {
        for (const auto& product : Products())
            if (product != nullptr && product->ProductId() == productId)
                return product.get();
        return nullptr;
    }

    void PurchaserBase::BuyProductID(const std::string& productId)
    {
        if (ShopProduct* product = GetProduct(productId))
            BuyProduct(*product);
    }

    // Returns true only when a request went out, which tells BuyProductAsync whether there is a
    // result to wait for.
    bool PurchaserBase::SendBuy(ShopProduct& product)
    {
        if (Debug)
        {
            product.ProcessPurchase();
            return false;
        }
        if (!IsInitialized())
        {
            LogPurchaseFailedShopNotInitialised(product);
            return false;
        }
        // Cleared before the request, so an earlier success cannot be taken for this purchase's
        // result.
        m_LastPurchaseSucesfull = false;
        ProcessBuyRequest(product);
        return true;
    }

    void PurchaserBase::BuyProduct(ShopProduct& product)
    {
        SendBuy(product);
    }

    Engine::Task<bool> PurchaserBase::BuyProductAsync(ShopProduct& product)
    {
        if (!SendBuy(product))
            co_return false;
        // If no purchase is in progress after the request, there is nothing to await and the
        // result is read at once.
        if (*m_PurchaseInProgress)
        {
            Engine::Task<> ended = m_PurchaseEnded->GetTask();
            co_await ended;
        }
        co_return *m_LastPurchaseSucesfull;
    }

    void PurchaserBase::SetPurchaseInProgress(bool inProgress)
    {
        // Repeating the same state must do nothing: a second true would replace the completion
        // source and strand whoever awaits the first.
        if (inProgress == *m_PurchaseInProgress)
            return;
        // The flag changes before the completion is signalled, so a resumed buyer already sees the
        // purchase as over.
        m_PurchaseInProgress = inProgress;
        if (inProgress)
            *m_PurchaseEnded = Engine::TaskCompletionSource<>();
        else
            m_PurchaseEnded->TrySetResult();
    }

    void PurchaserBase::ProcessBuy(const std::string& productId, const std::string& token)
    {
        ShopProduct* product = GetProduct(productId);
        if (product == nullptr)
        {
            // A payment for an id outside the catalogue is only logged, because there is no
            // product to process.
            LogPaymentWithoutBuy(productId);
            return;
        }
        LogPayment(*product, token);
        if (product->ProcessPurchase())
            LogPurchaseSucesfull(*product, token);
        else
            LogPurchaseFail(*product, token);
    }

    void PurchaserBase::OnPurchaseProcessingFail(ShopProduct& product, const std::string& reason)
    {
        product.PurchaseFailed(reason);
    }
} // namespace Korvel::Framework::Shop
