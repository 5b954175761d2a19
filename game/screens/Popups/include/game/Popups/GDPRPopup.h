#pragma once

#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <string>

namespace Scripts::Runtime::Player
{
    class IPlayerSettingsService;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Asks the player to accept the data-protection terms: three pages to read in the browser, and
    // OK, which records the agreement before the popup closes.
    class GDPRPopup : public Korvel::Framework::Screens::ScreenView<GDPRPopup>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GDPRPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        // Designer fields: the pages' addresses.
        std::string GDPRLink;
        std::string TermsOfServiceLink;
        std::string PrivacyPolicyLink;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Bound to the popup's buttons.
        void GDPRClick();
        void TermsOfServiceClick();
        void PrivacyPolicyClick();
        void OkClick();

    private:
        Engine::Transient<Player::IPlayerSettingsService*> m_PlayerSettings{nullptr};
    };
} // namespace Scripts::Runtime::Screens::Popups
