/*
 * Keeps the player's purchase points and turns them into a tier. Initialize finds the
 * collaborators, registers for persistence and subscribes to purchases; OnStart then loads, and
 * the load callbacks fill m_Data, which the getters and point changes read without a null check. A
 * completed purchase raises the points after its price is converted to euros, which may take a
 * while; an offer impression without a purchase lowers them.
 */
#include "game/PurchaseTier/PurchaseTierService.h"

#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Shop/IPurchaser.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Settings/PurchaseTierSettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Services::PurchaseTier
{
    PurchaseTierService::PurchaseTierService(Settings::PurchaseTierSettings* settings) : m_Settings(settings) {}

    PurchaseTierService::~PurchaseTierService()
    {
        // Purchases still waiting for their rate hold a token of this lifetime, and cancelling it
        // stops them before they touch the members again.
        m_Lifetime.Cancel();
    }

    void PurchaseTierService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Settings given to the constructor win; the settings manager is asked only when there are
        // none.
        if (m_Settings == nullptr)
            m_Settings = dynamic_cast<Settings::PurchaseTierSettings*>(Settings::SettingsManager::PurchaseTier());
        auto& locator = context.ServiceLocator();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        m_ShopData = locator.Get<Shop::IZelvanShopDataService>();
        if (auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>())
            RegisterToManager(*persistence);
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Add({this, &PurchaseTierService::OnPurchaseCompleted});
    }

    void PurchaseTierService::DeInitialize()
    {
        // The pair must match the one added in Initialize for the handler to be found.
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Remove({this, &PurchaseTierService::OnPurchaseCompleted});
    }

    void PurchaseTierService::OnStart()
    {
        if (m_PresistenceManager != nullptr)
            Load();
    }

    void PurchaseTierService::OnLoadSuccessful(std::shared_ptr<PurchaseTierData> loadedData)
    {
        // A load that succeeds with no record counts as a failed one, so m_Data is set either way.
        if (loadedData == nullptr)
            OnLoadUnSuccessful();
        else
            m_Data = std::move(loadedData);
    }

    void PurchaseTierService::OnLoadUnSuccessful()
    {
        m_Data = std::make_shared<PurchaseTierData>();
        m_Data->Points =
            m_Settings != nullptr ? m_Settings->DefaultPoints : Settings::PurchaseTierSettings().DefaultPoints;
    }

    bool PurchaseTierService::IsEnabled() const
    {
        return m_Settings != nullptr && m_Settings->Enabled;
    }

    int32_t PurchaseTierService::GetPurchaseTier() const
    {
        if (IsEnabled())
            return m_Settings->GetTier(m_Data->Points);
        return m_Settings != nullptr ? m_Settings->DefaultTier : Settings::PurchaseTierSettings().DefaultTier;
    }

    int32_t PurchaseTierService::GetPoints() const
    {
        // Disabling hides the points but keeps them; they show again once the service is enabled.
        return IsEnabled() ? m_Data->Points : 0;
    }

    void PurchaseTierService::OfferImpression(bool bought, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*)
    {
        if (!IsEnabled() || bought)
            return;
        // The floor is zero: with a decrease of 60, 100 points become 40 and then 0, not -20.
        m_Data->Points = std::max(0, m_Data->Points - m_Settings->DecreasePointsOnImpression);
    }

    void PurchaseTierService::OnPurchaseCompleted(const Engine::Platform::Store::Product& product, const std::string&)
    {
        AddPurchaseAsync(product.metadata.isoCurrencyCode, product.metadata.localizedPrice).Forget();
    }

    // The currency is taken by value because the coroutine outlives the event call that passed it.
    Engine::Task<> PurchaseTierService::AddPurchaseAsync(std::string currency, double price)
    {
        if (m_ShopData == nullptr || m_Settings == nullptr)
            co_return;
        // The token is a local of the coroutine, so it can still be asked when the service itself
        // is gone.
        const Engine::CancellationToken gone = m_Lifetime.Token();
        try
        {
            const double rate = co_await m_ShopData->GetPriceRate(currency, "EUR");
            // This check has to stay ahead of every member access that follows the wait.
            if (gone.IsCancellationRequested())
                co_return;
            // Stays in force when the rate is zero or negative, whatever the price was.
            int32_t increase = m_Settings->DefaultIncreasePointsOnImpression;
            // The rate comes from the network: a huge one saturates instead of wrapping the points.
            if (rate > 0)
                increase =
                    Engine::MathCs::RoundToInt(std::abs(rate * price * m_Settings->EuroIncreasePointsOnImpression));
            // Summed in 64 bits, since 2147483647 + 1 would overflow int32_t before the clamp
            // could act.
            const int64_t points = static_cast<int64_t>(m_Data->Points) + increase;
            m_Data->Points = static_cast<int32_t>(std::clamp<int64_t>(points, 0, std::numeric_limits<int32_t>::max()));
        }
        catch (const std::exception& error)
        {
            // A failed lookup leaves the points as they were, and after the service's end it is
            // not logged either.
            if (!gone.IsCancellationRequested())
                LoggingConfiguration::GetLogger<PurchaseTierService>().Warning("The purchase adds no tier points: {}",
                                                                               error.what());
        }
    }
} // namespace Scripts::Runtime::Services::PurchaseTier
