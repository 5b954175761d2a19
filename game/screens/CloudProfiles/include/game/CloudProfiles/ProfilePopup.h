#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Firebase/ProfileScreenData.h"

namespace Scripts::Runtime::CloudProfiles
{
    // The choice between a provider account's copy of the game and the running one: the two
    // summaries side by side, and a button for each (wired by the template to LoadClick and
    // KeepClick) that runs its action, then closes.
    class ProfilePopup : public Korvel::Framework::Screens::ScreenView<ProfilePopup, Firebase::ProfileScreenData>
    {
    public:
        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Text> NewProfileDesc;
        Engine::ObjectRef<Engine::UI::Text> CurrentProfileDesc;
        Engine::ObjectRef<Engine::UI::Button> LoadButton;
        Engine::ObjectRef<Engine::UI::Button> KeepButton;

        const Firebase::ProfileScreenData& Data() const { return m_Data; }

        void LoadClick();
        void KeepClick();

    protected:
        Engine::Task<> OnSetupBeforeShow(Firebase::ProfileScreenData data) override;

    private:
        void Run(const std::function<void()>& action);

        Firebase::ProfileScreenData m_Data;
    };
} // namespace Scripts::Runtime::CloudProfiles
