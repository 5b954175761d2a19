#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/Core/IUpdateable.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Dungeons/DungeonData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    // The dungeons: where the player stands with each, unlocking for currency, entering and
    // leaving their maps, the finish and its reward claim. The operations that take an id
    // throw std::invalid_argument for an id without a dungeon.
    class IDungeonService : public virtual Korvel::Framework::Core::IService,
                            public Boothstrap::IInitializableContext,
                            public Korvel::Framework::Core::IUpdateable,
                            public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IDungeonService, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IUpdateable, Korvel::Framework::Core::IStarteable);

        // -1 outside dungeons.
        virtual int32_t CurrentDungeon() const = 0;
        // A copy of the class's list; none when no dungeon has the class.
        virtual std::optional<std::vector<DungeonData*>> GetDungeons(Map::DungeonClass dungeonClass) = 0;
        // Null for an id without a dungeon.
        virtual DungeonData* GetDungeon(int32_t dungeonId) = 0;
        virtual Engine::Task<> EnterDungeon(int32_t dungeonId) = 0;
        // Pays the price and unlocks a Locked dungeon; false, changing nothing, otherwise.
        virtual bool UnlockDungeon(int32_t dungeonId) = 0;
        virtual void SetDungeonAccessible(int32_t dungeonId) = 0;
        virtual void DungeonFinished(int32_t dungeonId) = 0;
        virtual void CelebrationDone(int32_t dungeonId) = 0;
        virtual std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>
        GetRewardPreview(int32_t dungeonId) = 0;
        virtual std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GetRewards(
            int32_t dungeonId) = 0;
        // At least one dungeon is no longer Inaccessible.
        virtual bool IsActive() = 0;
        virtual void RewardWasClaimed(int32_t dungeonId) = 0;
        virtual bool TryGetRewardChest(int32_t dungeonId, std::shared_ptr<Rewards::ZelvanRewardChest>& chest) = 0;
        virtual Miskana::Settings::DungeonSettings* GetSettings(int32_t dungeonId) = 0;
        // False for an id without a dungeon.
        virtual bool IsFinished(int32_t dungeonId) = 0;
    };
} // namespace Scripts::Runtime::Dungeons
