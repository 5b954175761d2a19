#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Screens/GenericPopupType.h"
#include "framework/Screens/ScreenView.h"

#include <functional>
#include <string>

namespace Scripts::Runtime::Screens
{
    struct GenericZelvanScreenData
    {
        Korvel::Framework::Screens::GenericPopupType Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        std::string Caption;
        std::string Description;
        // Run when the player confirms; may be empty.
        std::function<void()> ConfirmAction;
    };

    // The game's message popup; so far only its confirm layout: a caption, a description and the
    // confirm and close buttons.
    class GenericZelvanPopup
        : public Korvel::Framework::Screens::ScreenView<GenericZelvanPopup, GenericZelvanScreenData>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> CaptionText;
        Engine::ObjectRef<Engine::UI::Text> DescriptionText;

        const GenericZelvanScreenData& Data() const { return m_Data; }
        // Bound to the confirm button: closes the popup, then runs the action.
        void Confirm();
        // Bound to the close button.
        void Cancel();

    protected:
        Engine::Task<> OnSetupBeforeShow(GenericZelvanScreenData data) override;

    private:
        GenericZelvanScreenData m_Data;
    };
} // namespace Scripts::Runtime::Screens
