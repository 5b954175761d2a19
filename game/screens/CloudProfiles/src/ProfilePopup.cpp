#include "game/CloudProfiles/ProfilePopup.h"

namespace Scripts::Runtime::CloudProfiles
{
    Engine::Task<> ProfilePopup::OnSetupBeforeShow(Firebase::ProfileScreenData data)
    {
        if (Engine::UI::Text* text = NewProfileDesc.Get())
            text->SetText(data.NewProfileDesc);
        if (Engine::UI::Text* text = CurrentProfileDesc.Get())
            text->SetText(data.CurrentProfileDesc);
        m_Data = std::move(data);
        co_return;
    }

    void ProfilePopup::LoadClick()
    {
        Run(m_Data.LoadAction);
    }

    void ProfilePopup::KeepClick()
    {
        Run(m_Data.KeepAction);
    }

    void ProfilePopup::Run(const std::function<void()>& action)
    {
        if (action)
        {
            // A copy: the action may show this popup again and so replace the data.
            const std::function<void()> run = action;
            run();
        }
        CloseScreen();
    }
} // namespace Scripts::Runtime::CloudProfiles
