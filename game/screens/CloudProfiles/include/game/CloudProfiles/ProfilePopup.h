#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/Firebase/ProfileScreenData.h"

#include <functional>
#include <string>

namespace Scripts::Runtime::CloudProfiles
{
    // The choice between a provider account's copy of the game and the running one: the two
    // summaries side by side, a warning that the other copy is lost, and a button for each (wired
    // by the template to LoadClick and KeepClick) that runs its action, then closes. At most one
    // action runs, once; a close by the back key runs neither.
    class ProfilePopup : public Korvel::Framework::Screens::ScreenView<ProfilePopup, Firebase::ProfileScreenData>
    {
    public:
        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Engine::UI::Text> NewProfileDesc;
        Engine::ObjectRef<Engine::UI::Text> CurrentProfileDesc;
        Engine::ObjectRef<Engine::UI::Text> warningText;
        Engine::ObjectRef<Engine::UI::Button> LoadButton;
        Engine::ObjectRef<Engine::UI::Button> KeepButton;

        static constexpr const char* WarningCaptionTerm = "Captions/Warning";
        static constexpr const char* LostProgressTerm = "Progress/Info_Lost_Progress";

        const Firebase::ProfileScreenData& Data() const { return m_Data; }
        // The warning line as the popup shows it.
        static std::string WarningText();

        void LoadClick();
        void KeepClick();

    protected:
        Engine::Task<> OnSetupBeforeShow(Firebase::ProfileScreenData data) override;

    private:
        void Run(std::function<void()> Firebase::ProfileScreenData::*action);

        Firebase::ProfileScreenData m_Data;
    };
} // namespace Scripts::Runtime::CloudProfiles
