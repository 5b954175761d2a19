#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Shop/IGameProduct.h"
#include "game/AutoHeal/AutoHealData.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionInstances.h"
#include "game/Map/IArmyAutoHeal.h"

#include <memory>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Scripts::Runtime::Settings
{
    class AutoHealSettings;
}
namespace Korvel::Framework::Shop
{
    class IPurchaser;
    class ShopProduct;
} // namespace Korvel::Framework::Shop

namespace Scripts::Runtime::Services::AutoHeal
{
    // Sells a time-limited auto-heal as an in-app product. A purchase (through the offer or the
    // shop, which raises the product's bought event) starts the period and is saved at once, so
    // a bought period survives a crash. Without its clock or settings it logs an error at
    // initialization and is never active.
    class ArmyAutoHealService final : public Map::IArmyAutoHeal,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(ArmyAutoHealService, Map::IArmyAutoHeal, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage = Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<AutoHealData>>;
        static constexpr const char* PersistenceKey = "AutoHeal";

        // Without a settings record the registry's is read at initialization.
        explicit ArmyAutoHealService(std::unique_ptr<Storage> storage, Settings::AutoHealSettings* settings = nullptr);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        Engine::Task<bool> TryToBuyOffer() override;
        bool ShouldShowOffer(double getTotalHealingTime) override;
        bool IsAutoHealActive() override;
        Engine::TimeSpan GetAutoHealTimeRemaining() override;

        Storage& DataStorage() { return *m_DataStorage; }

    private:
        void OnProductBought(const Korvel::Framework::Shop::GameProductEventArgs& args);
        void ActivateAutoHeal();
        void CheckActive();

        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        // The product the service listens to, from the settings.
        std::shared_ptr<Korvel::Framework::Shop::ShopProduct> m_Product;
        std::unique_ptr<Storage> m_DataStorage;
        std::shared_ptr<AutoHealData> m_Data = std::make_shared<AutoHealData>();
        Conditions::ConditionInstances m_ProductConditions;
        Settings::AutoHealSettings* m_Settings = nullptr;
        // Keeps the settings (and the product the service listens to) alive until the service is
        // de-initialised: a restart reloads the settings before the services go.
        std::shared_ptr<Engine::Object> m_SettingsKeptAlive;
    };
} // namespace Scripts::Runtime::Services::AutoHeal
