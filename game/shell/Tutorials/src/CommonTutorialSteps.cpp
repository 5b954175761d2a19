/*
 * Small steps that suit any screen: one records the run as completed, one shows a hint with a
 * portrait until a click, one shows text alone.
 */
#include "game/Tutorials/CommonTutorialSteps.h"

#include <typeinfo>

namespace Scripts::Runtime::Tutorials
{
    void SetTutorialAsCompletedStep::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        ScreenStep::Initialize(context);
        m_TutorialManager = Detail::ServiceOf<ITutorialManager>(context);
    }

    Engine::Task<> SetTutorialAsCompletedStep::OnStartAsync()
    {
        // Without the service or a running tutorial nothing is recorded, and the step still
        // finishes.
        if (m_TutorialManager != nullptr && m_Tutorial != nullptr)
            m_TutorialManager->TutorialCompleted(*m_Tutorial);
        co_return;
    }

    Engine::Task<> ShowAvatarTutorialHint::OnStartAsync()
    {
        auto* overlay = m_TutorialOverlay.Get();
        // A missing overlay and a hint of another class both end as null here, so both raise the
        // same std::bad_cast.
        auto* hint = overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
        if (hint == nullptr)
            throw std::bad_cast();
        hint->WithAvatar(m_Avatar).WithText(HintText());
        co_await overlay->WaitForAnyClick();
    }

    void ShowTextTutorialStep::OnStart()
    {
        SetHint(nullptr, "", false);
    }
} // namespace Scripts::Runtime::Tutorials
