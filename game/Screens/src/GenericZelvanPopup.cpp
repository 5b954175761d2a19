/*
 * Shows a caption and a description and holds one action for the confirm button. Confirm runs that
 * action after closing, and Cancel drops it.
 */
#include "game/Screens/GenericZelvanPopup.h"

namespace Scripts::Runtime::Screens
{
    Engine::Task<> GenericZelvanPopup::OnSetupBeforeShow(GenericZelvanScreenData data)
    {
        m_Data = std::move(data);
        if (Engine::UI::Text* caption = CaptionText.Get())
            caption->SetText(m_Data.Caption);
        if (Engine::UI::Text* description = DescriptionText.Get())
            description->SetText(m_Data.Description);
        return Engine::Task<>::CompletedTask();
    }

    void GenericZelvanPopup::Confirm()
    {
        // Taken first: the close cleans the data up.
        std::function<void()> action = std::move(m_Data.ConfirmAction);
        // A moved-from std::function has an unspecified state, so it is cleared here and a second
        // press finds nothing to run.
        m_Data.ConfirmAction = nullptr;
        CloseScreen();
        // Runs after the close, from a local that closing cannot reset.
        if (action)
            action();
    }

    void GenericZelvanPopup::Cancel()
    {
        m_Data.ConfirmAction = nullptr;
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens
