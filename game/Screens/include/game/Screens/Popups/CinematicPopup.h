#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Screens/Popups/DataPopup.h"
#include "game/Settings/MapCinematicsSettings.h"

#include <cstdint>

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens::Popups
{
    // Where a cinematic was started from, for the analytics.
    enum class CinematicSource : int32_t
    {
        FirstStartIntroAutoplay = 0,
        MapFirstEntryAutoplay = 1,
        MapObjectInteraction = 2,
        MapInfoPopup = 3,
        CampaignInfoPopup = 4,
    };

    struct CinematicPopupData
    {
        Settings::CinematicData CinematicData;
        Popups::CinematicSource CinematicSource = Popups::CinematicSource::FirstStartIntroAutoplay;
    };

    // Stands where the video would play: no video player exists here, so it writes down the
    // clip it would play and names it on a dark screen until the player skips it.
    class CinematicPopup : public DataPopup<CinematicPopup, CinematicPopupData>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/CinematicPopup";

        Engine::ObjectRef<Engine::UI::Text> ClipText;
        Engine::ObjectRef<Engine::UI::Button> SkipButton;

        void SkipClick() { CloseScreen(); }

        static Engine::SceneObject* BuildTemplate();
        static void RegisterTemplate();

    protected:
        Engine::Task<> OnSetupBeforeShow(CinematicPopupData data) override;
    };
} // namespace Scripts::Runtime::Screens::Popups
