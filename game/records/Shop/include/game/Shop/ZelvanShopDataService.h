#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Shop
{
    // The player's store purchases.
    struct ShopData
    {
        int32_t Purchases = 0;
        Korvel::Framework::Core::Serialization::SerializableDateTime LastPurchaseTime;
        // In euros, or in the purchase's own currency when no rate was to be had.
        double LastPurchase = 0;
        // Amounts without a rate are added in their own currency.
        double CumuletiveSpendInUSD = 0;
    };

    class IZelvanShopDataService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IZelvanShopDataService, Korvel::Framework::Core::IService);

        virtual const ShopData& Data() const = 0;
        // Whether a store purchase was ever booked.
        virtual bool IsPayer() const = 0;
        // What one unit of the currency is worth in the target currency; -1 for a reply that is
        // not a number. A failed request throws.
        virtual Engine::Task<double> GetPriceRate(std::string currency, std::string targetCurrency) = 0;
    };

    // Books every store purchase (saved under "Purchase_Details") with its euro and dollar value,
    // converted through the exchange-rate service.
    class ZelvanShopDataService final : public IZelvanShopDataService,
                                        public Boothstrap::IInitializableContext,
                                        public Korvel::Framework::Core::IStarteable,
                                        public Firebase::PersistentObjectBase<std::shared_ptr<ShopData>>
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanShopDataService, IZelvanShopDataService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        static constexpr const char* PersistenceKey = "Purchase_Details";
        static constexpr const char* ExchangePath = "/composer/vendor/exchange.php";

        ZelvanShopDataService(std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> inAppProducts,
                              std::string exchangeBaseAddress);
        ~ZelvanShopDataService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        const ShopData& Data() const override { return *m_Data; }
        bool IsPayer() const override { return m_Data != nullptr && m_Data->Purchases > 0; }
        Engine::Task<double> GetPriceRate(std::string currency, std::string targetCurrency) override;

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<ShopData> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<ShopData> OnSave() override { return m_Data; }

        // A rate reply in any number style of the invariant culture; none when it is not a number.
        static std::optional<double> ParseRate(std::string_view body);

    private:
        void OnProductBought(const Korvel::Framework::Shop::GameProductEventArgs& args);
        Engine::Task<> BookPurchaseAsync(double price, std::string currency);

        std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> m_InAppProducts;
        std::string m_ExchangeBaseAddress;
        std::shared_ptr<ShopData> m_Data = std::make_shared<ShopData>();
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        // Cancelled when the service goes, for bookings still waiting for a rate.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::ShopData>()
{
    using T = Scripts::Runtime::Shop::ShopData;
    return Record<T>("ShopData")
        .Field("Purchases", &T::Purchases)
        .Field("LastPurchaseTime", &T::LastPurchaseTime)
        .Field("LastPurchase", &T::LastPurchase)
        .Field("CumuletiveSpendInUSD", &T::CumuletiveSpendInUSD);
}
