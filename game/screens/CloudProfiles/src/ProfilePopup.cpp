/*
 * Fills the popup's texts before it shows and sends both buttons through Run, which picks the
 * action by a pointer to member.
 */
#include "game/CloudProfiles/ProfilePopup.h"

#include "framework/Localization/Terms.h"

#include <utility>

namespace Scripts::Runtime::CloudProfiles
{
    std::string ProfilePopup::WarningText()
    {
        using Korvel::Framework::Core::Localization::Terms::TextOrTerm;
        return "<uppercase><color=#f00>" + TextOrTerm(WarningCaptionTerm) +
               "</color></uppercase>: " + TextOrTerm(LostProgressTerm);
    }

    Engine::Task<> ProfilePopup::OnSetupBeforeShow(Firebase::ProfileScreenData data)
    {
        if (Engine::UI::Text* text = NewProfileDesc.Get())
            text->SetText(data.NewProfileDesc);
        if (Engine::UI::Text* text = CurrentProfileDesc.Get())
            text->SetText(data.CurrentProfileDesc);
        if (Engine::UI::Text* warning = warningText.Get())
            warning->SetText(WarningText());
        // Moved last, because the texts above are still read from data.
        m_Data = std::move(data);
        co_return;
    }

    void ProfilePopup::LoadClick()
    {
        Run(&Firebase::ProfileScreenData::LoadAction);
    }

    void ProfilePopup::KeepClick()
    {
        Run(&Firebase::ProfileScreenData::KeepAction);
    }

    void ProfilePopup::Run(std::function<void()> Firebase::ProfileScreenData::*action)
    {
        // Both are forgotten first: a second press runs nothing, and the action may show this
        // popup again and so replace the data.
        const std::function<void()> run = std::exchange(m_Data.*action, nullptr);
        // The other button's action goes too: after a press on Load, a press on Keep finds an
        // empty function and only asks to close again.
        m_Data.LoadAction = nullptr;
        m_Data.KeepAction = nullptr;
        // An empty action is allowed and just closes the popup. Running it before the close lets
        // whoever waits for the popup to hide find it already called.
        if (run)
            run();
        CloseScreen();
    }
} // namespace Scripts::Runtime::CloudProfiles
