#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Arena
{
    // The live battle record and its counting, new at every start: loading and saving it under
    // "Battle_Progress" come with the profile services.
    class BattleProgressService final : public IBattleProgressService,
                                        public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                        public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(BattleProgressService, IBattleProgressService,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Boothstrap::IInitializableContext);

        BattleProgressService();

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return 2; }
        void OnStart() override;

        BattleProgressState& Progress() override { return m_Progress; }
        const BattleProgressState& Progress() const override { return m_Progress; }

        // Counts a battle and its streaks, then saves.
        void LogResult(bool win);
        // One more battle chest picked; saves.
        void LogChest();
        // Raises the rank and the best rank to at least 1; saves.
        void StartArena();

    private:
        void Save();

        BattleProgressState m_Progress;
    };
} // namespace Scripts::Runtime::Arena
