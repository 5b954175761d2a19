/*
 * Handles the clicks of a consent popup. Three handlers open a page in the browser and leave the
 * popup open, while OkClick records the agreement through the player settings service and then
 * closes it.
 */
#include "game/Popups/GDPRPopup.h"

#include "engine/platform/Browser.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Player/IPlayerSettingsService.h"

namespace Scripts::Runtime::Screens::Popups
{
    void GDPRPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_PlayerSettings = context.ServiceLocator().Get<Player::IPlayerSettingsService>();
    }

    void GDPRPopup::GDPRClick()
    {
        Engine::Platform::Browser::OpenURL(GDPRLink);
    }

    void GDPRPopup::TermsOfServiceClick()
    {
        Engine::Platform::Browser::OpenURL(TermsOfServiceLink);
    }

    void GDPRPopup::PrivacyPolicyClick()
    {
        Engine::Platform::Browser::OpenURL(PrivacyPolicyLink);
    }

    // Without a settings service the popup still closes, but no agreement is stored.
    void GDPRPopup::OkClick()
    {
        // Saved first, so the agreement stands even if the close is interrupted.
        if (*m_PlayerSettings != nullptr)
            (*m_PlayerSettings)->SetGDPRAgree(true);
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens::Popups
