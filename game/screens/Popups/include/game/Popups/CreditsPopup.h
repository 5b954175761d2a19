/*
 * A screen that is shown without a data argument and adds no fields of its own, so nothing carries
 * over between showings; its one instance action closes it.
 */
#pragma once

#include "framework/Screens/ScreenView.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Who made what the game shows; its content is the template's.
    class CreditsPopup : public Korvel::Framework::Screens::ScreenView<CreditsPopup>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CreditsPopup";
        // The licence allows use on condition of attribution, so keep the authors, licence name
        // and licence address when rewording.
        static constexpr const char* IconsCredit =
            "Icons: Game Icons (game-icons.net) by Lorc, Delapouite and contributors, under the Creative Commons "
            "Attribution 3.0 licence (CC BY 3.0): creativecommons.org/licenses/by/3.0";

        void Close() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();
    };
} // namespace Scripts::Runtime::Screens::Popups
