/*
 * Shows the campfire popup with the authored dialogue chapters and holds the interaction open
 * until the player closes it. Initialize must run first, since it finds the screen holder locator
 * that OnInteraction needs.
 */
#include "game/Interaction/Behaviours/CampfireInteractionBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Popups/CampfirePopup.h"
#include "game/Screens/IScreenHolderLocator.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void CampfireInteractionBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    // Rebuilt on each interaction from the authored segments, leaving out blank keys and chapters
    // with nothing to play.
    Screens::Popups::CampfirePopupData CampfireInteractionBehaviour::PopupData() const
    {
        Screens::Popups::CampfirePopupData data;
        for (const CampfireSegment& segment : m_Segments)
        {
            Screens::Popups::CampfireSegmentData chapter{segment.Name, {}};
            for (const Utils::SelectableString& key : segment.DialogueSegments)
                if (!key.Value.empty())
                    chapter.DialogueSegmentKeys.push_back(key.Value);
            // Segments with the keys {"a", ""} and {""} give one chapter holding only "a"; the
            // second is dropped.
            if (!chapter.DialogueSegmentKeys.empty())
                data.Segments.push_back(std::move(chapter));
        }
        return data;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> CampfireInteractionBehaviour::OnInteraction(IInteractable*)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // Reached both when Initialize has not run and when the locator has no holder to give.
        if (holder == nullptr)
            throw std::logic_error("CampfireInteractionBehaviour is not initialized");
        auto operation = holder->Show(Screens::Popups::CampfirePopup::ID, PopupData(), true);
        co_await operation->WaitForHide();
        // An empty result, so after-steps waiting for a pick-up find none.
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
