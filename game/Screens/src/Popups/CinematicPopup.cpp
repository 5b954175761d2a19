/*
 * Stands in for a cinematic by logging the clip and showing its key, with a button to skip.
 * RegisterTemplate ties BuildTemplate to the popup's address, and the built tree gives
 * OnSetupBeforeShow the ClipText it writes to.
 */
#include "game/Screens/Popups/CinematicPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    Engine::Task<> CinematicPopup::OnSetupBeforeShow(CinematicPopupData data)
    {
        // The base setup takes the data over, so everything below reads it through Data() and has
        // to wait for this call.
        co_await DataPopup::OnSetupBeforeShow(std::move(data));
        const Settings::CinematicData& cinematic = Data().CinematicData;
        // A clip without a subtitle list counts as having 0 subtitles.
        const size_t subtitles = cinematic.Subtitles != nullptr ? cinematic.Subtitles->size() : 0;
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CinematicPopup>().Info(
            "Would play the video '{}' ({} subtitles, source {})", cinematic.VideoClip.Key(), subtitles,
            static_cast<int32_t>(Data().CinematicSource));
        if (Engine::UI::Text* text = ClipText.Get())
            text->SetText(cinematic.VideoClip.Key());
    }

    Engine::SceneObject* CinematicPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CinematicPopup");
        auto* popup = AddPopupOverCanvas<CinematicPopup>(root);
        TemplateBox(root, "Screen", {0, 0.3f}, {1, 0.7f}, {0.02f, 0.02f, 0.03f, 1});
        popup->ClipText = TemplateLabel(root, "Clip", "", 24, {0.05f, 0.45f}, {0.95f, 0.55f});
        // A child of the root and not of the "Screen" box, so its fractions are of the whole
        // popup. Its height, 0.32 to 0.4, lies just inside the box's lower edge at 0.3.
        Engine::SceneObject* skip =
            TemplateBox(root, "Skip", {0.62f, 0.32f}, {0.95f, 0.4f}, {0.3f, 0.3f, 0.34f, 1})->Owner();
        auto* button = skip->AddComponent<Engine::UI::Button>();
        AddEventSound(skip, TemplateClips::Tap);
        TemplateLabel(skip, "Label", "Skip", 26);
        button->onClick.Bind(popup, &CinematicPopup::SkipClick);
        // The popup keeps the button as well as the click binding, so its own code can reach it.
        popup->SkipButton = button;
        return root;
    }

    void CinematicPopup::RegisterTemplate()
    {
        Engine::TemplateRegistry::Register(TemplateAddress, &CinematicPopup::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Screens::Popups
