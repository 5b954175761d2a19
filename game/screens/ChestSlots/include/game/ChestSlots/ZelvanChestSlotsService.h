#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/TypeInfo.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/ChestSlots/IZelvanChestSlotsService.h"
#include "game/ChestSlots/TimedSlotSystem.h"
#include "game/Competitions/ICompetitionsService.h"

#include <cstdint>
#include <memory>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Events
{
    class ChestSlotUnlockedArgs;
}

namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Settings
{
    class ArenaChestsSettings;
}

namespace Scripts::Runtime::ChestSlots
{
    // The chest slots ("Chest_Slots_System"): a won chest with an unlock time lands in the first
    // empty slot, unlocks one at a time on its slot's timer, can be finished early through the
    // unlock popup, and opens into a roll at the highest arena reached.
    class ZelvanChestSlotsService final : public TimedSlotSystem,
                                          public IZelvanChestSlotsService,
                                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanChestSlotsService, TimedSlotSystem, IZelvanChestSlotsService,
                             Boothstrap::IInitializableContext);

        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        static constexpr const char* SourceName = "Chest_Slot";
        // Under this many scaled minutes left an unlock is free.
        static constexpr double FreeMinutes = 15;

        ZelvanChestSlotsService(int32_t size, Timers::ITimersManager* timersManager,
                                std::shared_ptr<ChestSlotsStorage> dataStorage, int32_t concurrentProcessSize);
        ~ZelvanChestSlotsService() override;

        // The time scale and the gems; without a call the settings registry's are read.
        void UseSettings(const Settings::ArenaChestsSettings* chestSettings,
                         Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> gems);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void OnSlotClicked(int32_t slotIndex) override;
        Korvel::Framework::Currencies::CurrencyChange GetUnlockCost(int32_t slotIndex) const override;
        const Rewards::ZelvanRewardChestReference* GetReference(int32_t id) const override;
        const RewardChest* Get(int32_t id) const override;

        // The chest's unlock time, scaled.
        Engine::TimeSpan ScaledUnlockTime(const Rewards::ZelvanRewardChestReference& chest) const;

        void HandleChestAcquired(RewardChest* chest);
        void HandleChestUnlock(Events::ChestSlotUnlockedArgs* args);

    private:
        void StartUnlock(int32_t slotIndex, const Rewards::ZelvanRewardChestReference& chest);
        void TryToUnlock(int32_t slotIndex, const Rewards::ZelvanRewardChestReference& chest);
        void OpenSlot(int32_t slotIndex);
        float TimeScale() const;

        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Competitions::ICompetitionsService* m_CompetitionsService = nullptr;
        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        const Settings::ArenaChestsSettings* m_ChestSettings = nullptr;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> m_Gems;
        bool m_SettingsGiven = false;
        bool m_Subscribed = false;
        mutable bool m_BadScaleLogged = false;
    };
} // namespace Scripts::Runtime::ChestSlots
