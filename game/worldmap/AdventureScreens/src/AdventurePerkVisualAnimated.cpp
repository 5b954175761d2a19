/*
 * Pairs a perk visual with an animator: Setup hands the perk to the inner visual, and Fire sets
 * one trigger on the animator. The two are independent, and each does nothing when its target is
 * absent.
 */
#include "game/AdventureScreens/AdventurePerkVisualAnimated.h"

namespace Scripts::Runtime::AdventureScreens
{
    // The names are hashed once here, so Fire takes an int instead of a string. Each text has to
    // match the animator's trigger name exactly.
    const int AdventurePerkVisualAnimated::ShowTrigger = Engine::Animator::StringToHash("show");
    const int AdventurePerkVisualAnimated::ReadyTrigger = Engine::Animator::StringToHash("ready");
    const int AdventurePerkVisualAnimated::UncoverTrigger = Engine::Animator::StringToHash("uncover");
    const int AdventurePerkVisualAnimated::CoverTrigger = Engine::Animator::StringToHash("cover");
    const int AdventurePerkVisualAnimated::RerollTrigger = Engine::Animator::StringToHash("reroll");
    const int AdventurePerkVisualAnimated::ResetTrigger = Engine::Animator::StringToHash("reset");
    const int AdventurePerkVisualAnimated::ForceCoverTrigger = Engine::Animator::StringToHash("force_cover");
    const int AdventurePerkVisualAnimated::ForceUncoverTrigger = Engine::Animator::StringToHash("force_uncover");

    void AdventurePerkVisualAnimated::Setup(const Settings::Perk& perk)
    {
        if (AdventurePerkVisual* visual = m_AdventurePerkVisual.Get())
            visual->Setup(perk);
    }

    void AdventurePerkVisualAnimated::Fire(int trigger)
    {
        if (Engine::Animator* animator = m_Animator.Get())
            animator->SetTrigger(trigger);
    }
} // namespace Scripts::Runtime::AdventureScreens
