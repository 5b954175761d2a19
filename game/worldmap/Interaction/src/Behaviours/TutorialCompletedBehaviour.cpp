/*
 * Invokes the action if the tutorial is completed, checking once in Initialize and again on each
 * interaction. No earlier call is remembered here, so the action can run several times and its
 * listeners must cope with that.
 */
#include "game/Interaction/Behaviours/TutorialCompletedBehaviour.h"

#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void TutorialCompletedBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TutorialManager = context.ServiceLocator().Get<Tutorials::ITutorialManager>();
        CheckTutorialCompleted();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> TutorialCompletedBehaviour::OnInteraction(IInteractable*)
    {
        CheckTutorialCompleted();
        co_return InteractionResult::Empty(false);
    }

    void TutorialCompletedBehaviour::CheckTutorialCompleted()
    {
        if (m_TutorialManager == nullptr)
            return;
        const Tutorials::TutorialData* data = m_TutorialManager->GetTutorialData(m_TutorialId);
        // A tutorial without data counts as not completed.
        if (data != nullptr && data->Completed)
            m_Action.Invoke();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
