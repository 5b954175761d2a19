#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenView.h"
#include "game/AdventureScreens/AdventureFinishedPopupData.h"

#include <functional>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::AdventureScreens
{
    // Asks at the adventure's finishing object whether to end the run.
    class AdventureFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<AdventureFinishedPopup, AdventureFinishedPopupData>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureFinishedPopup, Korvel::Framework::Screens::Screen);

        static constexpr const char* TemplateAddress = "ui/screens/AdventureFinishedPopup";

        // Designer fields: the buttons bound to Confirm and Decline.
        Engine::ObjectRef<Engine::UI::Button> ConfirmButton;
        Engine::ObjectRef<Engine::UI::Button> DeclineButton;

        // Runs the kept action, when there is one, then closes.
        void Confirm();
        // Closes only: the run goes on.
        void Decline();

        static Engine::SceneObject* BuildTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(AdventureFinishedPopupData data) override;

    private:
        std::function<void()> m_OnConfirmed;
    };
} // namespace Scripts::Runtime::AdventureScreens
