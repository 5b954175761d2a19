#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Rewards/TimedRewards/GameplayRewardData.h"
#include "game/Rewards/TimedRewards/IGameplayRewardService.h"

#include <memory>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The daily rewards as far as their saved record goes: the days played, read and written.
    // The rewards themselves come with the timed rewards; until then there is none to claim.
    class GameplayRewardService final : public IGameplayRewardService,
                                        public Boothstrap::IInitializableContext,
                                        public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(GameplayRewardService, IGameplayRewardService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        using Storage =
            Korvel::Framework::Persistence::DataStorage::BasicDataStorage<std::shared_ptr<GameplayRewardData>>;
        static constexpr const char* PersistenceKey = "GameplayRewardService";

        explicit GameplayRewardService(std::unique_ptr<Storage> storage);

        // Registers the record with the persistence manager; std::invalid_argument without one.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Loads the record, so that a save before any change writes what was loaded.
        void OnStart() override;

        bool AllGameplayRewardsClaimed() const override { return true; }

        // The saved record, loaded on first use (a fresh one when none is saved).
        GameplayRewardData& Data();
        void Save();

    private:
        std::unique_ptr<Storage> m_DataStorage;
        std::shared_ptr<GameplayRewardData> m_Data;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
