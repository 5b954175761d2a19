/*
 * Opens the set-up screen through the holder of the screen that the control belongs to.
 */
#include "game/SetupScreen/VersusControl.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/SetupScreen/SetupScreen.h"

namespace Scripts::UI::SetupScreen
{
    void VersusControl::Open()
    {
        auto* provider = GetWidgetProvider();
        // Either link can be null, for the provider or its holder; both cases end in the same
        // logged error.
        auto* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder == nullptr)
        {
            Engine::Log::Get("Scripts.UI.SetupScreen.VersusControl")
                .Error("The versus control sits on no screen of a stack; the set-up screen is not opened");
            return;
        }
        // The show is not awaited, so Open can return before the screen is up.
        holder->Show(SetupScreen::ID, true);
    }
} // namespace Scripts::UI::SetupScreen
