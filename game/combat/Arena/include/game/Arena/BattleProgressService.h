#pragma once

#include "framework/Core/Interfaces/IPrioritizedStarteable.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Arena
{
    // The player's battle statistics and arena position, saved under "Battle_Progress" at once
    // after every change. It loads when it starts (priority 2, before the account details);
    // with nothing stored, or an unreadable record, it starts from a new record with the arena
    // still locked.
    class BattleProgressService final : public IBattleProgressService,
                                        public Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                                        public Boothstrap::IInitializableContext,
                                        public Firebase::PersistentObjectBase<std::shared_ptr<BattleProgressState>>
    {
    public:
        ENGINE_DECLARE_BASES(BattleProgressService, IBattleProgressService,
                             Korvel::Framework::Core::Interfaces::IPrioritizedStarteable,
                             Boothstrap::IInitializableContext);

        static constexpr const char* PersistenceKey = "Battle_Progress";

        BattleProgressService();

        // Registers with the context's persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t Priority() const override { return 2; }
        void OnStart() override;

        BattleProgressState& Progress() override { return *m_Progress; }
        const BattleProgressState& Progress() const override { return *m_Progress; }

        void LogResult(bool win) override;
        void LogChest() override;
        void UnlockArena() override;
        void StartArena() override;

        BattleProgressEvent& OnProgressLoaded() override { return m_OnProgressLoaded; }
        BattleProgressEvent& OnProgressChanged() override { return m_OnProgressChanged; }

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<BattleProgressState> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<BattleProgressState> OnSave() override { return m_Progress; }

    private:
        static std::shared_ptr<BattleProgressState> NewRecord();
        void Changed();

        std::shared_ptr<BattleProgressState> m_Progress;
        BattleProgressEvent m_OnProgressLoaded;
        BattleProgressEvent m_OnProgressChanged;
    };
} // namespace Scripts::Runtime::Arena
