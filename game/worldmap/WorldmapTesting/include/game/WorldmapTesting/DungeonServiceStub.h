/*
 * Stands in for the dungeon service with records in a map that the test fills and reads back. Most
 * answers come from looking an id up there, and an unknown id gives null or false instead of an
 * error. Calls that change something are logged by id, and only unlocking and making accessible
 * also change a record's state.
 */
#pragma once

#include "game/Dungeons/IDungeonService.h"

#include <functional>
#include <map>
#include <vector>

namespace Scripts::Testing
{
    // Dungeons by id that the test fills; the current dungeon is the one the test sets. It writes
    // down the dungeons made known, entered and finished, and unlocks when Unlockable says so.
    class DungeonServiceStub final : public Scripts::Runtime::Dungeons::IDungeonService
    {
    public:
        ENGINE_DECLARE_BASES(DungeonServiceStub, IDungeonService);
        using DungeonData = Scripts::Runtime::Dungeons::DungeonData;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        void OnStart() override {}
        int32_t CurrentDungeon() const override { return Current; }
        std::optional<std::vector<DungeonData*>> GetDungeons(Scripts::Runtime::Map::DungeonClass) override
        {
            return std::nullopt;
        }
        // The pointer leads into the map itself, so changes through it are kept. It stays valid
        // while other dungeons are added, until its own record is removed.
        DungeonData* GetDungeon(int32_t id) override
        {
            auto found = Records.find(id);
            return found != Records.end() ? &found->second : nullptr;
        }
        // The id is written down before anything is awaited, so a test can see the entry while
        // Entering is still pending. The check is needed because calling an empty std::function
        // throws.
        Engine::Task<> EnterDungeon(int32_t id) override
        {
            Entered.push_back(id);
            if (Entering)
                co_await Entering(id);
        }
        // Needs both the switch and a record. The earlier state is not looked at, so a finished
        // dungeon would become unlocked again.
        bool UnlockDungeon(int32_t id) override
        {
            DungeonData* record = GetDungeon(id);
            if (!Unlockable || record == nullptr)
                return false;
            record->State = Scripts::Runtime::Map::DungeonState::Unlocked;
            return true;
        }
        // The id is logged even when there is no record for it; only an existing record becomes
        // Locked.
        void SetDungeonAccessible(int32_t id) override
        {
            Discovered.push_back(id);
            if (DungeonData* record = GetDungeon(id))
                record->State = Scripts::Runtime::Map::DungeonState::Locked;
        }
        // Leaves the record's state alone, so IsFinished stays false until the test sets the state
        // itself.
        void DungeonFinished(int32_t id) override { Finished.push_back(id); }
        void CelebrationDone(int32_t) override {}
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> GetRewardPreview(
            int32_t) override
        {
            return {};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t) override
        {
            return {};
        }
        // Turns true with the first call of SetDungeonAccessible, whether or not that id has a
        // record.
        bool IsActive() override { return !Discovered.empty(); }
        void RewardWasClaimed(int32_t) override {}
        bool TryGetRewardChest(int32_t, std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest) override
        {
            chest = nullptr;
            return false;
        }
        Miskana::Settings::DungeonSettings* GetSettings(int32_t id) override
        {
            DungeonData* record = GetDungeon(id);
            return record != nullptr ? record->Settings : nullptr;
        }
        bool IsFinished(int32_t id) override
        {
            DungeonData* record = GetDungeon(id);
            return record != nullptr && record->State == Scripts::Runtime::Map::DungeonState::Finished;
        }

        std::map<int32_t, DungeonData> Records;
        int32_t Current = -1;
        bool Unlockable = false;
        std::vector<int32_t> Discovered;
        std::vector<int32_t> Finished;
        std::vector<int32_t> Entered;
        // What entering does besides being written down (the real one shows the dungeon's map).
        std::function<Engine::Task<>(int32_t)> Entering;
    };
} // namespace Scripts::Testing
