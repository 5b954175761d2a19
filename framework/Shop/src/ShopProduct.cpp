/*
 * Fills store products from the platform store's data, starts their purchase through an
 * IPurchaser, and formats prices for store and in-game products. Init has to run once the
 * purchaser can supply product info; until then the store texts and price are not filled in. Every
 * Init ends with OnProductDetailsRefreshed, which makes enabled store views redraw.
 */
#include "framework/Shop/ShopProduct.h"

#include "engine/assets/DataAssetTypes.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Shop/IPurchaser.h"
#include "framework/Shop/ShopItem.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Shop
{
    std::string ShopProduct::PriceString() const
    {
        // A subscription price of "$4.99" reads "$4.99/ per week"; other types show the store's
        // string unchanged.
        if (_ProductType == Engine::Platform::Store::ProductType::Subscription)
            return _ProductPrice + "/ per week";
        return _ProductPrice;
    }

    std::string ShopProduct::ProductName() const
    {
        std::string name = GameProduct::ProductName();
        // The product's own name wins; the store title is only the fallback when that name is
        // empty.
        return name.empty() ? m_ActualProductName : name;
    }

    std::string ShopProduct::Description() const
    {
        std::string description = GameProduct::Description();
        return description.empty() ? m_ProductDescription : description;
    }

    // Can be repeated to refresh the details. Available is set on every path, but price, currency,
    // description and receipt are taken over only when the store offers the product.
    void ShopProduct::Init(IPurchaser& purchaser)
    {
        auto log = LoggingConfiguration::GetLogger<ShopProduct>();
        const std::string productId = ProductId();
        const bool isCompetition = productId.find("competition") != std::string::npos;
        const Engine::Platform::Store::Product* info = purchaser.GetProductInfo(productId);
        // Null means the purchaser has no entry for this id, which is treated like a product that
        // cannot be bought.
        if (info == nullptr)
        {
            Available = false;
            SetNotAvaliable("ShopProduct.Init");
        }
        else
        {
            Available = info->availableToPurchase;
            if (Available)
            {
                // The localized title passes through TrimParenthesisText, so the name shown can
                // differ from the title that is logged below.
                m_ActualProductName = Core::Helpers::StringHelper::TrimParenthesisText(info->metadata.localizedTitle);
                m_ProductDescription = info->metadata.localizedDescription;
                // The formatted string is for display; Price and Currency keep the number and
                // currency code separately.
                _ProductPrice = info->metadata.localizedPriceString;
                Price = info->metadata.localizedPrice;
                Currency = info->metadata.isoCurrencyCode;
                // Reset first, so a refresh without a receipt does not leave an old one behind.
                Receipt.reset();
                if (info->hasReceipt())
                    Receipt = Receipts::IapReceiptParser::Parse(info->receipt);
                log.Info("[IAP-PROG137] ShopProduct.Init AVAILABLE productId={0} isCompetition={1} priceString='{2}' "
                         "price={3} currency='{4}' title='{5}' hasReceipt={6}",
                         productId, isCompetition, _ProductPrice, Price, Currency, info->metadata.localizedTitle,
                         HasReceipt());
            }
            else
            {
                log.Warning("[IAP-PROG137] ShopProduct.Init UNAVAILABLE productId={0} isCompetition={1} "
                            "definitionId='{2}' storeSpecificId='{3}' type={4} — calling SetNotAvaliable",
                            productId, isCompetition, info->definition.id, info->definition.storeSpecificId,
                            Engine::Platform::Store::ToString(info->definition.type));
                SetNotAvaliable("ShopProduct.Init");
            }
        }
        // Raised for unavailable products too, so views also pick up the placeholder texts.
        OnProductDetailsRefreshed.Invoke(*this);
    }

    // True means the request was handed to the purchaser, not that the purchase succeeded; the
    // outcome arrives later through the product's events.
    bool ShopProduct::TryToPurchase(IPurchaser& purchaser)
    {
        const Engine::Platform::Store::Product* info = purchaser.GetProductInfo(ProductId());
        if (info != nullptr && info->availableToPurchase)
        {
            purchaser.BuyProduct(*this);
            return true;
        }
        // Raises the failure event, so listeners hear of the refusal as well as the caller.
        PurchaseFailed("Product not Available");
        return false;
    }

    void ShopProduct::SetNotAvaliable(const std::string& caller)
    {
        LoggingConfiguration::GetLogger<ShopProduct>().Warning(
            "[IAP-PROG137] ShopProduct.SetNotAvaliable productId={} (called from: {})", ProductId(), caller);
        // Stored in the store-side name, so it shows only for products whose own name is empty.
        // The price has no such fallback and always reads "NaN" here, or "NaN/ per week" for a
        // subscription.
        m_ActualProductName = "Not avaliable";
        _ProductPrice = "NaN";
    }

    std::string InGameProduct::PriceString() const
    {
        const Currencies::GameCurrency* currency = _BuyingCurrency.Get();
        // A price of 250 with the caption "Gems" gives "250 Gems"; without a currency the number
        // and the trailing space remain.
        return std::to_string(_Price) + " " + (currency != nullptr ? currency->GetCaption() : std::string());
    }

    // Builds a new list on each call, in the order of the links. Links that resolve to nothing are
    // left out, so the result can be shorter than Products and its indexes may not match.
    std::vector<std::shared_ptr<ShopProduct>> PurchaserProducts::Resolved() const
    {
        std::vector<std::shared_ptr<ShopProduct>> products;
        for (const auto& link : Products)
            if (const auto& product = link.Shared())
                products.push_back(product);
        return products;
    }

    // Registers each asset class under its type name. A new product class needs its own line here
    // to be registered with the others, and changing a string changes the name that class is
    // registered under.
    void RegisterShopAssetTypes()
    {
        Engine::DataAssetTypes::Register<ShopProduct>("ShopProduct");
        Engine::DataAssetTypes::Register<GameShopConfiguration>("GameShopConfiguration");
        Engine::DataAssetTypes::Register<ConsumableShopProduct>("ConsumableShopProduct");
        Engine::DataAssetTypes::Register<NonConsumableShopProduct>("NonConsumableShopProduct");
        Engine::DataAssetTypes::Register<ChestAndCurrencyShopProduct>("ChestAndCurrencyShopProduct");
        Engine::DataAssetTypes::Register<UnlockEntityShopProduct>("UnlockEntityShopProduct");
        Engine::DataAssetTypes::Register<InGameProduct>("InGameProduct");
        Engine::DataAssetTypes::Register<InGameChestProduct>("InGameChestProduct");
        Engine::DataAssetTypes::Register<InGameExchangeProduct>("InGameExchangeProduct");
        Engine::DataAssetTypes::Register<InGameUnlockProduct>("InGameUnlockProduct");
        Engine::DataAssetTypes::Register<InGameVideoProduct>("InGameVideoProduct");
        Engine::DataAssetTypes::Register<PurchaserProducts>("PurchaserProducts");
    }
} // namespace Korvel::Framework::Shop
