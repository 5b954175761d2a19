/*
 * Reacts to the Escape key on the battle hub by asking the player to confirm leaving the game.
 * Initialize stores the settings service, OnUpdate watches the key, and ShowLeaveGamePopup hands a
 * generic popup its texts and an action that quits through that service. Initialize has to come
 * first, because with a null service the confirm action does nothing.
 */
#include "game/Screens/BattleScreen.h"

#include "engine/core/ObjectRef.h"
#include "engine/input/Input.h"
#include "framework/Localization/Terms.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Screens/GenericZelvanPopup.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A term with no translation comes back as its own key, so the popup shows the key instead
        // of a blank text.
        std::string Translate(std::string_view term)
        {
            return Korvel::Framework::Core::Localization::Terms::Find(term).value_or(std::string(term));
        }
    } // namespace

    void BattleScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_PlayerSettingsService = context.ServiceLocator().Get<Player::IPlayerSettingsService>();
    }

    void BattleScreen::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        // Only while on top: the same key closes a popup over the hub first.
        if (isTopScreen && Engine::Input::GetKeyDown(Engine::Input::Key::Escape))
            ShowLeaveGamePopup();
    }

    void BattleScreen::ShowLeaveGamePopup()
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            return;
        GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        data.Caption = Translate(LeaveGameCaptionTerm);
        data.Description = Translate(LeaveGameDescriptionTerm);
        Player::IPlayerSettingsService* settings = *m_PlayerSettingsService;
        // Captures the service pointer by value and not the screen, so confirming does not depend
        // on this screen still existing.
        data.ConfirmAction = [settings]
        {
            if (settings != nullptr)
                settings->QuitApplication();
        };
        holder->Show(GenericZelvanPopup::ID, std::move(data));
    }
} // namespace Scripts::Runtime::Screens
