/*
 * Frames one part of the pre-fight popup and attaches an empty hint to it. OnStart asks GetTarget
 * which part to frame, and the answer depends on how far the running tutorial has come.
 */
#include "game/Tutorials/Steps/PreFightScreen/PreFightTutorialStep.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/PreFightPopup/ArmyHealingPanel.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::PreFightScreen
{
    namespace
    {
        // The healing lesson is the tutorial's third step.
        constexpr int HealingStep = 2;

        Engine::UI::LayoutRect* RectOf(const Engine::Component* component)
        {
            // A null component gives a null rect, so callers can pass the result of a failed
            // lookup straight in.
            return component != nullptr ? component->Owner()->GetComponent<Engine::UI::LayoutRect>() : nullptr;
        }
    } // namespace

    Engine::UI::LayoutRect* PreFightTutorialStep::GetTarget(
        ::Scripts::Screens::Popups::PreFightPopup& mainScreen,
        const Korvel::Framework::TutorialManager::Tutorial* tutorialDefinition)
    {
        // With LastStep at 2 the healing bar's fill is framed; with 0, 1 or any other value, or
        // without a tutorial, it is the hero's army.
        if (tutorialDefinition != nullptr && tutorialDefinition->LastStep == HealingStep)
        {
            auto* healing = mainScreen.ArmyHealing.Get();
            return RectOf(healing != nullptr ? healing->FulleHealedFill.Get() : nullptr);
        }
        return RectOf(mainScreen.HeroArmy.Get());
    }

    void PreFightTutorialStep::OnStart()
    {
        if (triggerScreen == nullptr)
            throw std::logic_error("PreFightTutorialStep: the pre-fight popup is not the top screen");
        Engine::UI::LayoutRect* target = GetTarget(*triggerScreen, m_Tutorial);
        SetTarget(target);
        // The target may be null when the popup lacks that part, so its transform is read only
        // after a test.
        SetHint(target != nullptr ? target->Owner()->GetTransform() : nullptr, "", true);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::PreFightScreen
