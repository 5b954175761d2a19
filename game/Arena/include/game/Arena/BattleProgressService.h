#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IInitializableContext.h"

namespace Scripts::Runtime::Arena
{
    // The battle progress as far as the start needs it: the live record, new at every start.
    // Loading and saving it under "Battle_Progress" and the battle results come with the
    // profile services.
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

    private:
        BattleProgressState m_Progress;
    };
} // namespace Scripts::Runtime::Arena
