/*
 * Steps for the competitions screen that highlight parts of it found by object name, and a closing
 * step that waits for a tap or the next button. The object step looks up its target under the
 * trigger screen, then sets target, hint and click guide in that order. A target that cannot be
 * found does not stop the tutorial: the object step logs a warning and completes, and the
 * leaderboard step falls back to the whole screen.
 */
#include "game/Tutorials/Steps/Competitions/CompetitionsTutorialSteps.h"

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Tutorials::Steps::Competitions
{
    // Searches depth first: a child is compared, then its whole subtree, then the next sibling. If
    // the first child A contains an X and the second child is itself named X, the one inside A is
    // returned. The parent's own name is not compared, and a null parent gives null.
    Engine::Transform* FindChildRecursive(const Engine::Transform* parent, std::string_view name)
    {
        if (parent == nullptr)
            return nullptr;
        for (size_t i = 0; i < parent->ChildCount(); ++i)
        {
            Engine::Transform* child = parent->GetChild(i);
            if (child->Owner()->Name() == name)
                return child;
            if (Engine::Transform* found = FindChildRecursive(child, name))
                return found;
        }
        return nullptr;
    }

    void CompetitionsObjectStep::OnStart()
    {
        BeforeStart();
        const Engine::Transform* root = triggerScreen != nullptr ? triggerScreen->Owner()->GetTransform() : nullptr;
        // An object that exists but whose transform is not a LayoutRect is treated like a missing
        // one, and so is a null screen.
        auto* target = dynamic_cast<Engine::UI::LayoutRect*>(FindChildRecursive(root, m_ObjectName));
        if (target == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CompetitionsObjectStep>().Warning(
                "{0}: Could not find {1}", m_StepClass, m_ObjectName);
            // Completing here lets the tutorial move on, where waiting for a tap on a target that
            // was not set could leave the player stuck.
            Complete();
            return;
        }
        SetTarget(target);
        // Runs after SetTarget so that a derived step can adjust what it left on the overlay, as
        // ShowCompetitionCurrencyTutorialStep does with the mask.
        AfterTarget();
        SetHint(target, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        if (auto* guide = overlay->WithClickGuide())
        {
            // The rect is read after SetTarget so that it belongs to the new target. The offset is
            // added straight to it: x of 100 with an offset of -20 puts the guide at 80.
            const Engine::Rect rect = overlay->TargetRect();
            const Engine::Vector3 offset = Definition.FollowingObjectOffset;
            guide->WithLoacaPosition({rect.x + offset.x, rect.y + offset.y, 0}).Show();
        }
    }

    void ShowCompetitionCurrencyTutorialStep::AfterTarget()
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetMask(nullptr);
    }

    void ShowLeaderboardTutorialStep::OnStart()
    {
        BeforeStart();
        const Engine::Transform* root = triggerScreen != nullptr ? triggerScreen->Owner()->GetTransform() : nullptr;
        Engine::Transform* found = FindChildRecursive(root, "CompetitionLeaderboard");
        // The second name is tried only when nothing bears the first. A CompetitionLeaderboard
        // without a LayoutRect therefore leads to the whole-screen fallback, not to
        // LeaderboardSection.
        if (found == nullptr)
            found = FindChildRecursive(root, "LeaderboardSection");
        auto* target = dynamic_cast<Engine::UI::LayoutRect*>(found);
        if (target == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ShowLeaderboardTutorialStep>().Warning(
                "ShowLeaderboardTutorialStep: Could not find leaderboard, showing whole screen");
            target = triggerScreen != nullptr
                         ? dynamic_cast<Engine::UI::LayoutRect*>(triggerScreen->Owner()->GetTransform())
                         : nullptr;
        }
        SetTarget(target);
        SetHint(target, "", true);
    }

    void CompetitionsFinishTutorialStep::OnStart()
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        overlay->Default();
        SetHint(triggerScreen != nullptr ? triggerScreen->Owner()->GetTransform() : nullptr, "", true);
        // Set after Default() so that the reset does not come later and undo it.
        overlay->SetBlockRaycasts(false);
        // Navigation is optional; without it, taps inside or outside the target still end the
        // step.
        if (auto* navigation = overlay->WithNavigation())
            navigation->WithNext([this] { Complete(); });
    }

    void CompetitionsFinishTutorialStep::OnTargetClick(Engine::Vector3)
    {
        Complete();
    }

    void CompetitionsFinishTutorialStep::OnOutsideClick(Engine::Vector3)
    {
        Complete();
    }

    void CompetitionsFinishTutorialStep::Complete()
    {
        // The next button and a tap may both come.
        if (Completed())
            return;
        // The overlay is switched off before the base completes the step, so whatever completion
        // starts next finds it already hidden.
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->Owner()->SetActive(false);
        CompetitionsStep::Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Competitions
