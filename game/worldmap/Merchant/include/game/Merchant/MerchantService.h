#pragma once

#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/IMerchantService.h"
#include "game/Merchant/MerchantUserData.h"

#include <map>
#include <memory>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Timers
{
    class ITimer;
    class ITimersManager;
} // namespace Scripts::Runtime::Timers

namespace Scripts::Runtime::Merchant
{
    // Keeps the merchant record of every map, saved under "Merchant_Data", and a persistent timer
    // per map ("MerchantTimer" and the map id) that the map screen's merchant button follows.
    // Without a clock or a persistence manager it logs an error and keeps the records unsaved.
    class MerchantService final : public Map::IMerchantService,
                                  public Boothstrap::IInitializableContext,
                                  public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(MerchantService, Map::IMerchantService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        static std::string TimerId(int32_t mapId);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        bool IsMerchantVisited(int32_t mapId) override;
        void MakeMerchantVisited(int32_t mapId, Engine::TimeSpan expiration) override;
        bool IsMerchantExpired(int32_t mapId) override;
        bool IsRewardClaimed(int32_t mapId, int32_t rewardIndex) override;
        void SetRewardClaimed(int32_t mapId, int32_t rewardIndex, bool claimed) override;
        bool AreAllRewardsClaimed(int32_t mapId) override;
        void ClearData(int32_t mapId) override;
        void RegisterButton(int32_t mapId, Map::IMerchantButton& button) override;
        void UnregisterButton(int32_t mapId, Map::IMerchantButton& button) override;

        const MerchantData& Data() const { return m_UserData != nullptr ? *m_UserData->Data : m_Unsaved; }

    private:
        MapMerchantData& GetMerchantData(int32_t mapId);
        // The saved record, or one kept in memory only when there is no persistence manager.
        MerchantData& Records();
        void Save();
        std::shared_ptr<Timers::ITimer> FindTimer(int32_t mapId) const;

        std::unique_ptr<MerchantUserData> m_UserData;
        MerchantData m_Unsaved;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        Timers::ITimersManager* m_TimersManager = nullptr;
        std::map<int32_t, Map::IMerchantButton*> m_RegisteredButtons;
    };
} // namespace Scripts::Runtime::Merchant
