#pragma once

#include "engine/async/Task.h"
#include "framework/Screens/IScreen.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::Map
{
    class CameraControl;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // Glides the camera to a map object, pings it and explains it (with a speaker only); any tap
    // goes on. The camera stays where it glided to.
    class FocusMapInteractableTutorialStep final
        : public Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>
    {
    public:
        FocusMapInteractableTutorialStep(int32_t interactableId, std::optional<Avatar> avatarDescription,
                                         const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : TutorialStep(definition), m_InteractableId(interactableId), m_Avatar(avatarDescription)
        {
        }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::logic_error when the object is there but the run has no camera control.
        Engine::Task<> OnStartAsync() override;

    private:
        Map::CameraControl* m_Camera = nullptr;
        int32_t m_InteractableId;
        std::optional<Avatar> m_Avatar;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
