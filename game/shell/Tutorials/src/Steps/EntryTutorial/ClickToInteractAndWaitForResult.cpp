/*
 * Runs the reached object's own interaction to its end before completing the step, with the
 * overlay's raycast blocking off in the meantime.
 */
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndWaitForResult.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    Engine::Task<> ClickToInteractAndWaitForResult::OnInteractableReached(Interaction::IMapInteractable* mapTarget)
    {
        if (auto* overlay = m_TutorialOverlay.Get())
        {
            // Replaces the area framed for the tap with an empty one.
            overlay->SetTarget(Engine::Rect());
            overlay->SetBlockRaycasts(false);
        }
        co_await mapTarget->InteractAsync();
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetBlockRaycasts(true);
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
