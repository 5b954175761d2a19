#pragma once

#include "engine/core/Transient.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

namespace Scripts::Runtime::Player
{
    class IPlayerSettingsService;
}

namespace Scripts::Runtime::Screens
{
    // The game's main screen, the battle hub: the first screen shown and the bottom of the stack.
    // So far it shows the game's name and the arena panel, and the back key asks whether to leave
    // the game.
    class BattleScreen : public Korvel::Framework::Screens::ScreenView<BattleScreen>,
                         public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/BattleScreen";
        static constexpr const char* LeaveGameCaptionTerm = "GenericPopup/GenericPopup_Caption_LeaveGame";
        static constexpr const char* LeaveGameDescriptionTerm = "GenericPopup/GenericPopup_Description_LeaveGame";

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

    protected:
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        void ShowLeaveGamePopup();

        Engine::Transient<Player::IPlayerSettingsService*> m_PlayerSettingsService;
    };
} // namespace Scripts::Runtime::Screens
