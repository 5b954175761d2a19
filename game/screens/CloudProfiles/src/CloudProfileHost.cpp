/*
 * Shows the cloud save's popups by looking up the screen holder through the game context at each
 * call, and completes a popup's task once it has hidden. The popup calls throw when there is no
 * holder; CanShowPopups makes the same lookup, so a caller can ask beforehand.
 */
#include "game/CloudProfiles/CloudProfileHost.h"

#include "framework/Screens/GenericPopupType.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CloudProfiles/ProfilePopup.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::CloudProfiles
{
    Korvel::Framework::Screens::IScreenHolder* CloudProfileHost::Holder() const
    {
        // The context is null before Initialize and after DeInitialize. A missing locator gives
        // null as well, so callers need a single check.
        if (m_Context == nullptr)
            return nullptr;
        const auto* locator = m_Context->ServiceLocator().Get<Screens::IScreenHolderLocator>();
        return locator != nullptr ? locator->GetScreenHolder() : nullptr;
    }

    bool CloudProfileHost::CanShowPopups() const
    {
        return Holder() != nullptr;
    }

    Engine::Task<> CloudProfileHost::ShowProfileChoice(Firebase::ProfileScreenData data)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = Holder();
        // Returning quietly would look like a popup closed by the back key, where neither action
        // runs.
        if (holder == nullptr)
            throw std::logic_error("The profile choice needs the screen stack.");
        const auto operation = holder->Show(ProfilePopup::ID, std::move(data), true);
        // ProfilePopup runs the chosen action before it closes, so that action has been called by
        // the time this wait ends.
        co_await operation->WaitForHide();
    }

    Engine::Task<> CloudProfileHost::ShowNotice(std::string caption, std::string description)
    {
        Korvel::Framework::Screens::IScreenHolder* holder = Holder();
        if (holder == nullptr)
            throw std::logic_error("The cloud save's notice needs the screen stack.");
        Screens::GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
        data.Caption = std::move(caption);
        data.Description = std::move(description);
        const auto operation = holder->Show(Screens::GenericZelvanPopup::ID, std::move(data), true);
        co_await operation->WaitForHide();
    }

    void CloudProfileHost::RestartGame()
    {
        // A missing context ends in the same logic_error as a missing service.
        auto* settings =
            m_Context != nullptr ? m_Context->ServiceLocator().Get<Player::IPlayerSettingsService>() : nullptr;
        if (settings == nullptr)
            throw std::logic_error("The game cannot restart without the player settings service.");
        settings->RestartGame();
    }
} // namespace Scripts::Runtime::CloudProfiles
