#pragma once

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IApplicationState.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/AutoHeal/PlayerMapMovementPointsUserData.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/IPlayerMapMovementPointsService.h"

#include <memory>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Settings
{
    class CurrencySettings;
    class MapMovementPointsSettings;
} // namespace Scripts::Runtime::Settings
namespace Scripts::Runtime::TimedEvents
{
    class ITimedEventsSystem;
    class ITimedEvent;
} // namespace Scripts::Runtime::TimedEvents
namespace Engine
{
    class AnimationCurve;
}

namespace Scripts::Runtime::Services::AutoHeal
{
    // Regenerates the movement points up to the maximum (and catches up the time spent away),
    // and sells gem refills priced by how many were bought on the same UTC day. Every change of
    // the points goes through the wallet with its reason. The saved record is the one its
    // storage holds, so the persistence manager's regular saves write it. Without its clock,
    // wallet or settings it logs an error at initialization and does nothing.
    class PlayerMapMovementPointsService final : public IPlayerMapMovementPointsService,
                                                 public Boothstrap::IInitializableContext,
                                                 public Korvel::Framework::Core::IStarteable,
                                                 public Korvel::Framework::Core::IUpdateable,
                                                 public Korvel::Framework::Core::IApplicationState
    {
    public:
        ENGINE_DECLARE_BASES(PlayerMapMovementPointsService, IPlayerMapMovementPointsService,
                             Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable,
                             Korvel::Framework::Core::IUpdateable);

        using Storage = Korvel::Framework::Persistence::DataStorage::BasicDataStorage<
            std::shared_ptr<PlayerMapMovementPointsUserData>>;
        static constexpr const char* PersistenceKey = "PlayerMapMovementPoints";

        // Without settings records the registry's are read at initialization.
        explicit PlayerMapMovementPointsService(std::unique_ptr<Storage> storage,
                                                const Settings::MapMovementPointsSettings* settings = nullptr,
                                                const Settings::CurrencySettings* currencies = nullptr);

        // Raised after every grant of points (ticks, catch-up, refills).
        Engine::Event<> OnAddMapMovementPoints;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;
        void OnUpdate() override;
        void ApplicationPause(bool pause) override;
        void ApplicationFocus(bool) override {}

        void MapMovementPointsRefill() override;
        void BulkMapMovementPointsRefill() override;
        float GetBulkRefillGemCostMultiplier() override;
        int32_t GetMovementRefillCost(int32_t& movementRefillCostIndex, bool cheapest) override;
        float GetRemainingSecondsToNextMapMovementPoints() override;
        const Korvel::Framework::Currencies::GameCurrency* GetMapMovementPointsID() override;
        void ResetMapMovementPoints() override;
        void ResetMovementPointsRefreshTime() override;

        Storage& DataStorage() { return *m_DataStorage; }
        const PlayerMapMovementPointsUserData* Data() const { return m_Data.get(); }

    private:
        double GetTimeSecondsNow() const;
        // Whole seconds of the regeneration period; 0 (with an error logged) below one second.
        int32_t Period() const;
        bool GetIsMapMovementPointsRefillActive() const;
        int32_t Points() const;
        void AddMapMovementPoints(int32_t count, bool capMapMovementPoints);
        void SyncMapMovementPointsRefill();
        void SyncMapMovementPointsOffline();
        void UpdateMapMovementPointsRefill();
        void CheckDayChange();
        bool CanRefillMapMovementPoints();
        // The first running event whose difficulty the player may choose, or null.
        TimedEvents::ITimedEvent* DifficultyEvent() const;
        const Engine::AnimationCurve* CostCurve() const;

        bool m_SyncMapMovementPoints = false;
        double m_NextMapMovementPointsTime = 0;
        bool m_LastRefillActiveState = false;
        int32_t m_MaxMovementPoints = 0;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        const Korvel::Framework::Currencies::GameCurrency* m_GemID = nullptr;
        const Korvel::Framework::Currencies::GameCurrency* m_MapMovementPointsID = nullptr;
        bool m_SyncFirstUpdatePassed = false;
        std::unique_ptr<Storage> m_DataStorage;
        std::shared_ptr<PlayerMapMovementPointsUserData> m_Data = std::make_shared<PlayerMapMovementPointsUserData>();
        Engine::DateTime m_LastMovementRefillTime;
        Engine::DateTime m_LastMovementUIUpdate;
        TimedEvents::ITimedEventsSystem* m_TimedEventsSystem = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        const Settings::MapMovementPointsSettings* m_Settings = nullptr;
        const Settings::CurrencySettings* m_Currencies = nullptr;
        mutable bool m_PeriodErrorLogged = false;
        // Everything needed was there at initialization.
        bool m_Ready = false;
    };
} // namespace Scripts::Runtime::Services::AutoHeal
