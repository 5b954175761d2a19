#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "game/ChestSlots/ChestSlotPanel.h"
#include "game/ChestSlots/ZelvanChestSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Notifications
{
    class ILocalNotificationService;
}
namespace Scripts::Runtime::Rewards
{
    class ChestMigrationSetup;
    class IZelvanRewardService;
    class ZelvanRewardChest;
} // namespace Scripts::Runtime::Rewards
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::ChestSlots
{
    struct OldChestSlots;

    // The older chest bar as the game uses it: every acquired chest goes into it, the unlock
    // popup is offered for a locked or still priced chest, the chest-ready reminder follows each
    // unlock, opened chests are announced, and the oldest save format is migrated.
    class ZelvanChestSlotPanel
        : public Engine::Behaviour<ZelvanChestSlotPanel, ChestSlotPanel<ZelvanChestSlot, ZelvanChest>>,
          public Korvel::Framework::Persistence::Migration::IMigrationPersistentDataObject<
              std::shared_ptr<ChestSlots>, std::shared_ptr<OldChestSlots>>
    {
    public:
        // The oldest save format.
        struct OldChestSlotData
        {
            int32_t SlotIndex = 0;
            bool IsEmpty = false;
            // Was unlocking.
            bool Active = false;
            int32_t ChestId = 0;
            bool Unlocked = false;
            int32_t State = 0;
        };

        struct ChestArgs
        {
            const RewardChest* Chest = nullptr;
            int32_t SlotIndex = 0;
        };

        // Designer fields.
        std::string PersistentDataKey;
        std::string OldMigrationPersistentDataKey;
        float m_ChangeStateAnimationsDuration = 0.52f;
        // Maps the oldest format's chest ids to chests.
        std::shared_ptr<const Rewards::ChestMigrationSetup> MigrationData;

        static Engine::Event<ZelvanChestSlotPanel&, const ChestArgs&>& OnChestUnlocked();

        std::string Key() const override { return PersistentDataKey; }
        std::string MigrationKey() const override { return OldMigrationPersistentDataKey; }
        void Save() override;
        void Load() override;
        void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override;
        void OnMigratedLoaded(std::shared_ptr<OldChestSlots> old) override;

        void Initialize(Boothstrap::IZelvanGameContext& context);
        void DeInitialize();
        void OnStart() override;

        void Refresh() { RefreshSlots(); }
        bool IsSlotAvailable() const;
        // The first slot holding a chest of that id plays its drop; none when no slot holds it.
        void AnimateNewChest(const RewardChest& chest);
        // Raises OnChestUnlocked for the slot and collects its chest.
        void ChestUnlocked(Slot& sender, ZelvanChestSlot& slot);

    protected:
        void UnlockChest(ZelvanChestSlot& slot) override;
        void CollectChest(ZelvanChest& chest, ZelvanChestSlot& slot) override;
        void PromtForUnlock(ZelvanChestSlot& slot) override;
        void SetupSlotData(ZelvanChestSlot& slot, const ChestSlotData& data, ChestSlotState state) override;
        void OnSlotTimerSet(ZelvanChestSlot& slot) override;
        RewardList GetChestRewards(const RewardChest& chest) override;
        const RewardChest* GetChestFromId(int32_t chestId) override;

    private:
        void OnRewardChestAccuired(RewardChest* chest);
        void RegisterReminder(ZelvanChestSlot& slot);
        // The catalogue's chest of the id, loaded; none when the catalogue has no such chest.
        std::shared_ptr<Rewards::ZelvanRewardChest> LoadChest(int32_t chestId) const;

        Engine::Transient<Korvel::Framework::Persistence::IPersistenceManager*> m_Manager;
        Engine::Transient<Screens::IScreenHolderLocator*> m_ScreenHolderLocator;
        Engine::Transient<Notifications::ILocalNotificationService*> m_LocalNotifications;
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgress;
        Engine::Transient<Rewards::IZelvanRewardService*> m_RewardService;
        Engine::Transient<Configuration::IZelvanConfiguration*> m_Configuration;
        // Last, so that it ends first when the panel goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };

    // The oldest record of the older chest bar.
    struct OldChestSlots
    {
        std::vector<ZelvanChestSlotPanel::OldChestSlotData> SlotData;
    };
} // namespace Scripts::Runtime::ChestSlots

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ChestSlots::ZelvanChestSlotPanel::OldChestSlotData>()
{
    using T = Scripts::Runtime::ChestSlots::ZelvanChestSlotPanel::OldChestSlotData;
    return Record<T>("OldChestSlotData")
        .Field("SlotIndex", &T::SlotIndex)
        .Field("IsEmpty", &T::IsEmpty)
        .Field("Active", &T::Active)
        .Field("ChestId", &T::ChestId)
        .Field("Unlocked", &T::Unlocked)
        .Field("State", &T::State);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ChestSlots::OldChestSlots>()
{
    using T = Scripts::Runtime::ChestSlots::OldChestSlots;
    return Record<T>("OldChestSlots").Field("SlotData", &T::SlotData);
}
