#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/DataPopup.h"
#include "game/Popups/MigrationPopupData.h"

#include <memory>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Rewards
{
    class IZelvanRewardService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Tells the player about an app update: a caption and a message, and the update's gift chest,
    // whose rewards are announced as acquired once the popup leaves the stack.
    class MigrationGenericPopup : public DataPopup<MigrationGenericPopup, MigrationPopupData>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MigrationGenericPopup, Korvel::Framework::Screens::Screen,
                             Boothstrap::IInitializableContext);

        // Designer fields; each may be absent.
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Engine::UI::Text> Description;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void Close() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(MigrationPopupData data) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void ProcessReward();

        Engine::Transient<std::shared_ptr<Runtime::Rewards::ZelvanRewardChest>> m_MigrationReward;
        Engine::Transient<Runtime::Rewards::IZelvanRewardService*> m_ZelvanRewardService{nullptr};
        Engine::Transient<Runtime::Arena::IBattleProgressService*> m_BattleProgressService{nullptr};
    };
} // namespace Scripts::Runtime::Screens::Popups
