/*
 * Sells and runs a timed auto-heal period. Initialize looks up the collaborators, and a null
 * m_Settings afterwards marks the service as not running. OnStart must follow, since it loads the
 * record m_Data that the other methods work on. A purchase, reported by the awaited call or by the
 * product's own event, ends in ActivateAutoHeal, which stores the start time. No timer ends the
 * period: its expiry is noticed when the state is asked for.
 */
#include "game/AutoHeal/ArmyAutoHealService.h"

#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Shop/IPurchaser.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Services::AutoHeal
{
    ArmyAutoHealService::ArmyAutoHealService(std::unique_ptr<Storage> storage, Settings::AutoHealSettings* settings)
        : m_DataStorage(std::move(storage)), m_Settings(settings)
    {
    }

    void ArmyAutoHealService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        // Without a store nothing can be bought; the offer then fails.
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        // Settings handed to the constructor win. The global ones are the fallback, and if they
        // are of another type the cast gives null, which ends in the error below.
        if (m_Settings == nullptr)
            m_Settings = dynamic_cast<Settings::AutoHealSettings*>(Settings::SettingsManager::AutoHealSettings());
        if (m_TimeService == nullptr || persistence == nullptr || m_Settings == nullptr)
        {
            // The rest of the game goes on; the auto-heal is neither sold nor active.
            LoggingConfiguration::GetLogger<ArmyAutoHealService>().Error(
                "The auto-heal does not run: it needs the clock (ITimeService), the persistence manager and "
                "the settings \"AutoHealSettings\".");
            // Cleared even when only the clock or the persistence manager is absent, so this one
            // pointer tells the other methods to leave m_Data and m_TimeService alone.
            m_Settings = nullptr;
            return;
        }
        m_DataStorage->RegisterToManager(*persistence);
        // Gives null, without failing, when no shared_ptr owns the settings; their owner must then
        // keep them alive as long as the service.
        m_SettingsKeptAlive = m_Settings->weak_from_this().lock();
        m_Product = m_Settings->InAppProduct.Shared();
        if (m_Product != nullptr)
            m_Product->OnProductBought.Add({this, &ArmyAutoHealService::OnProductBought});
        m_ProductConditions = m_Settings->ProductShowConditions.Instantiate();
        m_ProductConditions.SetContexts(context.GeneralLocator());
    }

    void ArmyAutoHealService::DeInitialize()
    {
        // The handler points at this object, so it has to leave the product before the service
        // dies: the product is shared and can live longer. The pair must match the one given to
        // Add.
        if (m_Product != nullptr)
            m_Product->OnProductBought.Remove({this, &ArmyAutoHealService::OnProductBought});
        m_Product.reset();
        m_SettingsKeptAlive.reset();
    }

    void ArmyAutoHealService::OnStart()
    {
        if (m_Settings == nullptr)
            return;
        std::shared_ptr<AutoHealData> data;
        m_DataStorage->TryLoadData(data);
        m_Data = data;
        // Nothing was loaded, as on a first start. A default record is saved, so m_Data is
        // non-null from here on.
        if (m_Data == nullptr)
        {
            m_Data = std::make_shared<AutoHealData>();
            m_DataStorage->SaveData(m_Data);
        }
    }

    Engine::Task<bool> ArmyAutoHealService::TryToBuyOffer()
    {
        if (m_Purchaser == nullptr || m_Settings == nullptr || m_Product == nullptr)
        {
            LoggingConfiguration::GetLogger<ArmyAutoHealService>().Warning(
                "No purchaser is registered, the auto-heal has no product, or it does not run: it cannot be bought.");
            co_return false;
        }
        const bool bought = co_await m_Purchaser->BuyProductAsync(*m_Product);
        if (bought)
            ActivateAutoHeal();
        co_return bought;
    }

    void ArmyAutoHealService::OnProductBought(const Korvel::Framework::Shop::GameProductEventArgs&)
    {
        ActivateAutoHeal();
    }

    // The start is replaced, not extended: with a period of 3600 s, activating again at 600 s left
    // gives 3600 s, not 4200. A purchase reported twice therefore adds no second period.
    void ArmyAutoHealService::ActivateAutoHeal()
    {
        m_Data->Active = true;
        m_Data->ActivatedIn = m_TimeService->Now();
        // Saved at once: a bought period must survive a crash before the next regular save.
        m_DataStorage->SaveData(m_Data);
    }

    // The healing time is in seconds, and a time equal to the threshold already shows the offer.
    bool ArmyAutoHealService::ShouldShowOffer(double getTotalHealingTime)
    {
        return m_Settings != nullptr && m_Settings->Enabled && m_ProductConditions.IsTrue() &&
               m_Settings->OfferShowHealTime.TotalSeconds() <= getTotalHealingTime;
    }

    // Saves only when the period ends, so frequent calls cost no writes. Exactly zero left counts
    // as over.
    void ArmyAutoHealService::CheckActive()
    {
        if (m_Data->Active && GetAutoHealTimeRemaining().TotalSeconds() <= 0)
        {
            m_Data->Active = false;
            m_DataStorage->SaveData(m_Data);
        }
    }

    bool ArmyAutoHealService::IsAutoHealActive()
    {
        if (m_Settings == nullptr)
            return false;
        CheckActive();
        return m_Data->Active;
    }

    // Start plus period minus now: 60 s into a 3600 s period, 3540 s remain, and after the end the
    // value is negative. ActivatedIn was taken from Now() too; UtcNow() here would shift the
    // result by the local offset.
    Engine::TimeSpan ArmyAutoHealService::GetAutoHealTimeRemaining()
    {
        if (m_Settings == nullptr)
            return Engine::TimeSpan();
        return m_Data->ActivatedIn.DateTime() + m_Settings->FreeHealPeriod.TimeSpan() - m_TimeService->Now();
    }
} // namespace Scripts::Runtime::Services::AutoHeal
