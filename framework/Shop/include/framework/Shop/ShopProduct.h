/*
 * Defines what the shop sells, split by how it is paid: ShopProduct for real money through the
 * platform store, InGameProduct for game currency, InGameVideoProduct for watching a video. What a
 * product grants is a separate matter, exposed through small interfaces for currencies, a chest or
 * an entity, so that one kind of grant can serve several ways of paying. A store product is loaded
 * with its designer fields, then Init refreshes its store fields from the purchaser, and
 * TryToPurchase hands it back to the purchaser to buy. The Describe records at the end follow the
 * same inheritance and leave the store fields out.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/Shop/GameProduct.h"
#include "framework/Shop/Receipts/IapReceipt.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    // Declared only, because IPurchaser.h includes this header and including it back would form a
    // cycle. References are all that is needed here.
    class IPurchaser;
    // Needed ahead of its definition by the event in IIAPShopProduct.
    class ShopProduct;

    // A store product whose details a store refresh fills in.
    class IIAPShopProduct
    {
    public:
        virtual ~IIAPShopProduct() = default;
        Engine::Event<ShopProduct&> OnProductDetailsRefreshed;

    protected:
        IIAPShopProduct() = default;
        // Leaves the event out of the copy on purpose: a copied product starts without listeners,
        // as IGameProduct's copy constructor also arranges.
        IIAPShopProduct(const IIAPShopProduct&) {}
    };

    // What the buy actions read of a product.
    class IGameRewardsProduct
    {
    public:
        // The grant interfaces are not bases of GameProduct, so code that holds a GameProduct&, as
        // a buy action does, needs a cross-cast to reach them. A dynamic_cast can do that, since
        // the types are polymorphic.
        virtual ~IGameRewardsProduct() = default;
        virtual const Currencies::GameCurrencyRewards& Rewards() const = 0;
    };

    class IRewardChestProduct
    {
    public:
        virtual ~IRewardChestProduct() = default;
        // A pointer, so a product can report that it has no chest; ProcessRewardChestAction
        // refuses such a product.
        virtual const MetaRewards::RewardChest::RewardChestType* RewardChest() const = 0;
    };

    // The id -1 stands for no entity, and UnlockEntityBuyAction refuses it. The setter lets one
    // product object be pointed at another entity at run time.
    class IUnlockEntityProduct
    {
    public:
        virtual ~IUnlockEntityProduct() = default;
        virtual int EntityId() const = 0;
        virtual void SetEntityId(int entityId) = 0;
    };

    // A product sold for real money through the platform store.
    class ShopProduct : public Engine::DataAssetOf<ShopProduct, GameProduct>, public IIAPShopProduct
    {
    public:
        ShopProduct() = default;
        // The copy takes over the store fields as they stand, receipt included, and shares the
        // receipt's Details object with the source. Listeners are not carried over.
        ShopProduct(const ShopProduct&) = default;

        // The store's price text; "/ per week" follows it for a subscription.
        std::string PriceString() const override;
        // The designer's texts, or the store's when those are empty.
        std::string ProductName() const override;
        std::string Description() const override;

        // Refreshes the store fields from the purchaser's record of the product.
        void Init(IPurchaser& purchaser);
        // Buys through the purchaser when the store offers the product; otherwise reports
        // "Product not Available".
        bool TryToPurchase(IPurchaser& purchaser);
        // Shows the product as not for sale. The caller is named in the log line.
        virtual void SetNotAvaliable(const std::string& caller = "");
        // Tells only that a receipt is stored. Whether it was canceled or refunded has to be read
        // from the receipt's Details.
        bool HasReceipt() const { return Receipt.has_value(); }

        // The one field of this class that is in its Describe record, and so the only one a
        // designer sets here. Subclasses choose their own default in their constructors.
        Engine::Platform::Store::ProductType _ProductType = Engine::Platform::Store::ProductType::Consumable;
        // From here to Available, and in the two protected texts below, the members are store data
        // kept at run time. None of them is in the Describe record, so a freshly loaded product
        // has them at their defaults.
        std::string _ProductPrice;
        double Price = 0;
        std::string Currency;
        std::optional<Receipts::IapReceipt> Receipt;
        // False until code sets it, so a product that has only been loaded does not count as
        // offered.
        bool Available = false;

    protected:
        std::string m_ActualProductName;
        std::string m_ProductDescription;
    };

    class ConsumableShopProduct : public Engine::DataAssetOf<ConsumableShopProduct, ShopProduct>,
                                  public IGameRewardsProduct
    {
    public:
        // Assigned in the body because an initializer list cannot name a member of a base class.
        // It runs after ShopProduct's own default has been applied.
        ConsumableShopProduct() { _ProductType = Engine::Platform::Store::ProductType::Consumable; }
        ConsumableShopProduct(const ConsumableShopProduct&) = default;
        const Currencies::GameCurrencyRewards& Rewards() const override { return _GameRewards; }

        Currencies::GameCurrencyRewards _GameRewards;
    };

    // Adds no data of its own; it differs from ShopProduct in its default product type and in
    // being an asset type of its own.
    class NonConsumableShopProduct : public Engine::DataAssetOf<NonConsumableShopProduct, ShopProduct>
    {
    public:
        NonConsumableShopProduct() { _ProductType = Engine::Platform::Store::ProductType::NonConsumable; }
        NonConsumableShopProduct(const NonConsumableShopProduct&) = default;
    };

    // Offers both grant interfaces, which is what ProcessRewardChestAndCurrencyAction asks for;
    // that action refuses a product lacking either the chest or the currencies.
    class ChestAndCurrencyShopProduct : public Engine::DataAssetOf<ChestAndCurrencyShopProduct, ShopProduct>,
                                        public IGameRewardsProduct,
                                        public IRewardChestProduct
    {
    public:
        ChestAndCurrencyShopProduct() { _ProductType = Engine::Platform::Store::ProductType::Consumable; }
        ChestAndCurrencyShopProduct(const ChestAndCurrencyShopProduct&) = default;
        const Currencies::GameCurrencyRewards& Rewards() const override { return _GameRewards; }
        const MetaRewards::RewardChest::RewardChestType* RewardChest() const override { return Chest.Get(); }

        Currencies::GameCurrencyRewards _GameRewards;
        Engine::AssetLink<MetaRewards::RewardChest::RewardChestType> Chest;
    };

    // Gets its NonConsumable type from the base constructor, so its own constructor has nothing to
    // set.
    class UnlockEntityShopProduct : public Engine::DataAssetOf<UnlockEntityShopProduct, NonConsumableShopProduct>,
                                    public IUnlockEntityProduct
    {
    public:
        UnlockEntityShopProduct() = default;
        UnlockEntityShopProduct(const UnlockEntityShopProduct&) = default;
        int EntityId() const override { return _entityId; }
        void SetEntityId(int entityId) override { _entityId = entityId; }

        // Stays -1 when the asset names no entity, and the unlock is then refused. Zero is not
        // treated as missing, so do not use it as the empty value.
        int _entityId = -1;
    };

    // A product paid with game currency.
    class InGameProduct : public Engine::DataAssetOf<InGameProduct, GameProduct>
    {
    public:
        InGameProduct() = default;
        InGameProduct(const InGameProduct&) = default;
        // The price and the buying currency's caption.
        std::string PriceString() const override;

        Engine::AssetLink<Currencies::GameCurrency> _BuyingCurrency;
        // A whole number of units of _BuyingCurrency, unlike the fractional real-money Price of
        // ShopProduct.
        int _Price = 0;
    };

    class InGameChestProduct : public Engine::DataAssetOf<InGameChestProduct, InGameProduct>, public IRewardChestProduct
    {
    public:
        InGameChestProduct() = default;
        InGameChestProduct(const InGameChestProduct&) = default;
        const MetaRewards::RewardChest::RewardChestType* RewardChest() const override { return Chest.Get(); }

        Engine::AssetLink<MetaRewards::RewardChest::RewardChestType> Chest;
    };

    // Trades one currency for others: _Price in _BuyingCurrency is the cost, and _GameRewards is
    // what the player receives.
    class InGameExchangeProduct : public Engine::DataAssetOf<InGameExchangeProduct, InGameProduct>,
                                  public IGameRewardsProduct
    {
    public:
        InGameExchangeProduct() = default;
        InGameExchangeProduct(const InGameExchangeProduct&) = default;
        const Currencies::GameCurrencyRewards& Rewards() const override { return _GameRewards; }

        Currencies::GameCurrencyRewards _GameRewards;
    };

    // The game-currency counterpart of UnlockEntityShopProduct. The two share only the interface
    // and each keeps its own _entityId, so a change to how the id is held has to be made in both.
    class InGameUnlockProduct : public Engine::DataAssetOf<InGameUnlockProduct, InGameProduct>,
                                public IUnlockEntityProduct
    {
    public:
        InGameUnlockProduct() = default;
        InGameUnlockProduct(const InGameUnlockProduct&) = default;
        int EntityId() const override { return _entityId; }
        void SetEntityId(int entityId) override { _entityId = entityId; }

        int _entityId = -1;
    };

    // Designer asset: runs a rewarded video. The game has no concrete runner yet.
    class RewardedVideoAction : public Engine::DataAsset
    {
    public:
        // False when no video can be shown; otherwise the callback later hears whether it was
        // watched to the end.
        virtual bool RunVideo(std::function<void(bool)> onFinished) = 0;

    protected:
        RewardedVideoAction() = default;
        RewardedVideoAction(const RewardedVideoAction&) = default;
    };

    // A product paid by watching a video.
    class InGameVideoProduct : public Engine::DataAssetOf<InGameVideoProduct, GameProduct>, public IGameRewardsProduct
    {
    public:
        InGameVideoProduct() = default;
        InGameVideoProduct(const InGameVideoProduct&) = default;
        // GameProduct leaves PriceString abstract, so each way of paying supplies its own. There
        // is no amount to show here, hence a fixed text.
        std::string PriceString() const override { return "video free*"; }
        const Currencies::GameCurrencyRewards& Rewards() const override { return _GameRewards; }

        Engine::AssetLink<RewardedVideoAction> _VideoRunner;
        Currencies::GameCurrencyRewards _GameRewards;
    };

    // Designer asset: the store products the purchaser registers with the store.
    class PurchaserProducts : public Engine::DataAssetOf<PurchaserProducts>
    {
    public:
        // Links that do not resolve are left out of Resolved(), so positions in the two lists may
        // differ: if the second of three links fails, Resolved()[1] is the product of Products[2].
        std::vector<Engine::AssetLink<ShopProduct>> Products;
        // The products that resolve, in list order.
        std::vector<std::shared_ptr<ShopProduct>> Resolved() const;
    };

    // Registers the asset types of the shop with the asset loader.
    void RegisterShopAssetTypes();
} // namespace Korvel::Framework::Shop

// An explicit specialization must be declared before anything would instantiate the general
// template for this type, so it stays in the header beside the class.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::ShopProduct>()
{
    using T = Korvel::Framework::Shop::ShopProduct;
    return Record<T>("ShopProduct")
        .template Base<Korvel::Framework::Shop::GameProduct>()
        .Field("_ProductType", &T::_ProductType);
}

// Base pulls in ShopProduct's record, which pulls in GameProduct's, so only the fields added at
// this level are listed. The grant interface has no data and is not mentioned.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::ConsumableShopProduct>()
{
    using T = Korvel::Framework::Shop::ConsumableShopProduct;
    return Record<T>("ConsumableShopProduct")
        .template Base<Korvel::Framework::Shop::ShopProduct>()
        .Field("_GameRewards", &T::_GameRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::NonConsumableShopProduct>()
{
    using T = Korvel::Framework::Shop::NonConsumableShopProduct;
    return Record<T>("NonConsumableShopProduct").template Base<Korvel::Framework::Shop::ShopProduct>();
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>()
{
    using T = Korvel::Framework::Shop::ChestAndCurrencyShopProduct;
    return Record<T>("ChestAndCurrencyShopProduct")
        .template Base<Korvel::Framework::Shop::ShopProduct>()
        .Field("_GameRewards", &T::_GameRewards)
        .Field("Chest", &T::Chest);
}

// The base named here must be the direct one, NonConsumableShopProduct, even though that record
// adds no fields; it leads on to the product type and the common fields.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::UnlockEntityShopProduct>()
{
    using T = Korvel::Framework::Shop::UnlockEntityShopProduct;
    return Record<T>("UnlockEntityShopProduct")
        .template Base<Korvel::Framework::Shop::NonConsumableShopProduct>()
        .Field("_entityId", &T::_entityId);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::InGameProduct>()
{
    using T = Korvel::Framework::Shop::InGameProduct;
    return Record<T>("InGameProduct")
        .template Base<Korvel::Framework::Shop::GameProduct>()
        .Field("_BuyingCurrency", &T::_BuyingCurrency)
        .Field("_Price", &T::_Price);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::InGameChestProduct>()
{
    using T = Korvel::Framework::Shop::InGameChestProduct;
    return Record<T>("InGameChestProduct")
        .template Base<Korvel::Framework::Shop::InGameProduct>()
        .Field("Chest", &T::Chest);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::InGameExchangeProduct>()
{
    using T = Korvel::Framework::Shop::InGameExchangeProduct;
    return Record<T>("InGameExchangeProduct")
        .template Base<Korvel::Framework::Shop::InGameProduct>()
        .Field("_GameRewards", &T::_GameRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::InGameUnlockProduct>()
{
    using T = Korvel::Framework::Shop::InGameUnlockProduct;
    return Record<T>("InGameUnlockProduct")
        .template Base<Korvel::Framework::Shop::InGameProduct>()
        .Field("_entityId", &T::_entityId);
}

// Goes straight to GameProduct, so a video product has neither a price nor a buying currency to
// fill in.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::InGameVideoProduct>()
{
    using T = Korvel::Framework::Shop::InGameVideoProduct;
    return Record<T>("InGameVideoProduct")
        .template Base<Korvel::Framework::Shop::GameProduct>()
        .Field("_VideoRunner", &T::_VideoRunner)
        .Field("_GameRewards", &T::_GameRewards);
}

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::PurchaserProducts>()
{
    using T = Korvel::Framework::Shop::PurchaserProducts;
    return Record<T>("PurchaserProducts").Field("Products", &T::Products);
}
