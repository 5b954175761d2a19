/*
 * Leads the player to press a button, a chest slot or the competitions tab on the hub. A step
 * frames its object on the overlay and places the hand at the centre of that frame, at once or,
 * for the chest, after a short delay. The click on the frame is then passed on to the real control
 * and completes the step. Controls are looked up again at the click, because the hub may have
 * changed since the start.
 */
#include "game/Tutorials/Steps/Hub/HubTutorialSteps.h"

#include "engine/async/Routine.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/ChestSlots/ChestSlotPrefab.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::Hub
{
    namespace
    {
        Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            // Gives null both for a missing object and for one whose transform is not a layout
            // rect.
            return object != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform()) : nullptr;
        }

        // The framed target's centre, in the overlay's own space.
        Engine::Vector3 TargetCentre(const Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay& overlay)
        {
            const Engine::Rect rect = overlay.TargetRect();
            return {rect.x, rect.y, 0};
        }
    } // namespace

    Engine::UI::Button* HubButtonClickStep::Button() const
    {
        // m_Button is a pointer to a member of the screen, so one class serves any of the screen's
        // button fields. It is resolved on each call and gives null when the screen or the button
        // is gone.
        return triggerScreen != nullptr ? (triggerScreen->*m_Button).Get() : nullptr;
    }

    void HubButtonClickStep::OnStart()
    {
        BeforeStart();
        Engine::UI::Button* button = Button();
        if (button == nullptr)
            throw std::logic_error("The hub has no button for this tutorial step");
        Engine::UI::LayoutRect* rect = RectOf(button->Owner());
        SetTarget(rect);
        SetHint(rect, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        // A negative value means that the overlay keeps its alpha, as with the -1 that
        // BattleButtonGuideTutorialStep passes; 0 is a real value and is applied.
        if (m_Alpha >= 0)
            overlay->SetAlpha(m_Alpha);
        // TargetCentre reads the overlay's target, so this has to come after SetTarget.
        if (auto* guide = overlay->WithClickGuide())
            guide->WithLoacaPosition(TargetCentre(*overlay)).Show();
    }

    void HubButtonClickStep::OnTargetClick(Engine::Vector3)
    {
        // The button's own handlers and Complete() can both lead to the hub being torn down. The
        // reference lets the code see that and skip ClickOn.
        Engine::ObjectRef<Engine::UI::Button> button(Button());
        if (button.Get() != nullptr)
            button->onClick.Invoke();
        Complete();
        if (button.Get() != nullptr)
            ClickOn(PressedObject(*button));
    }

    BattleButtonGuideTutorialStep::BattleButtonGuideTutorialStep()
        : HubButtonClickStep(&Screens::BattleScreen::BattleButton, -1.0f, nullptr)
    {
    }

    // Climbs two levels, from the button to its parent and then to the panel above, and returns
    // the panel's object. If either level is missing, the button's own object is used.
    Engine::SceneObject* BattleButtonGuideTutorialStep::PressedObject(Engine::UI::Button& button) const
    {
        const Engine::Transform* parent = button.Owner()->GetTransform()->Parent();
        const Engine::Transform* panel = parent != nullptr ? parent->Parent() : nullptr;
        return panel != nullptr ? panel->Owner() : button.Owner();
    }

    // m_Self is a shared cell holding this step's address. The delayed routine keeps a copy of the
    // cell, so it can tell whether the step still exists.
    ChestClickTutorialStep::ChestClickTutorialStep(const HubStepDefinition* definition)
        : HubStep(definition), m_Self(std::make_shared<ChestClickTutorialStep*>(this))
    {
    }

    // The routine may still be waiting when the step dies. Clearing the cell makes it skip
    // FrameFirstSlot instead of calling into a destroyed object.
    ChestClickTutorialStep::~ChestClickTutorialStep()
    {
        *m_Self = nullptr;
    }

    void ChestClickTutorialStep::OnStart()
    {
        Screens::BattleScreen* hub = triggerScreen;
        if (hub == nullptr)
            return;
        // On the hub, so it dies with the hub's object.
        hub->StartRoutine(
            [](std::shared_ptr<ChestClickTutorialStep*> self) -> Engine::Routine
            {
                // The cell arrives as a parameter, not a capture. A coroutine copies its
                // parameters into its own frame, while captures would live in the temporary
                // lambda, which is gone by the time the wait ends.
                co_yield Engine::Routine::WaitSeconds{SetUpDelay};
                if (*self != nullptr)
                    (*self)->FrameFirstSlot();
            }(m_Self));
    }

    void ChestClickTutorialStep::FrameFirstSlot()
    {
        Screens::BattleScreen* hub = triggerScreen;
        auto* overlay = m_TutorialOverlay.Get();
        ChestSlots::ChestSlotPrefabPanel* panel = hub != nullptr ? hub->ChestSlots.Get() : nullptr;
        ChestSlots::ChestSlotPrefab* slot = panel != nullptr ? panel->GetSlot(0) : nullptr;
        // The step may have completed, or the hub lost its slots, during the delay, so everything
        // is tested here and not in OnStart.
        if (overlay == nullptr || slot == nullptr || Completed())
            return;
        // The frame goes round the first slot alone, while the hint is attached to the whole panel
        // of slots.
        SetTarget(RectOf(slot->Owner()));
        SetHint(panel->Owner()->GetTransform(), "", true);
        if (auto* guide = overlay->WithClickGuide())
            guide->WithLoacaPosition(TargetCentre(*overlay));
    }

    void ChestClickTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Complete() comes first here, so the hub, panel and slot are looked up after it and
        // tested afresh.
        Complete();
        Screens::BattleScreen* hub = triggerScreen;
        ChestSlots::ChestSlotPrefabPanel* panel = hub != nullptr ? hub->ChestSlots.Get() : nullptr;
        ChestSlots::ChestSlotPrefab* slot = panel != nullptr ? panel->GetSlot(0) : nullptr;
        if (slot != nullptr && slot->ChestHolder.Get() != nullptr)
            ClickOn(slot->ChestHolder->Owner());
    }

    UI::Navigation::CompetitionsScreenNavigation* CompetitionsClickTutorialStep::FindTab() const
    {
        return triggerScreen != nullptr
                   ? triggerScreen->GetComponentInChildren<UI::Navigation::CompetitionsScreenNavigation>()
                   : nullptr;
    }

    // Looks through the overlay's direct children for the one named TapHandName. Null tells
    // OnStart to use the overlay's click guide instead.
    Engine::SceneObject* CompetitionsClickTutorialStep::TapHand() const
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return nullptr;
        const Engine::Transform* own = overlay->Owner()->GetTransform();
        for (size_t i = 0; i < own->ChildCount(); ++i)
            if (Engine::Transform* child = own->GetChild(i); child->Owner()->Name() == TapHandName)
                return child->Owner();
        return nullptr;
    }

    void CompetitionsClickTutorialStep::OnStart()
    {
        BeforeStart();
        UI::Navigation::CompetitionsScreenNavigation* tab = FindTab();
        // A missing tab is logged and the step completes, so the tutorial goes on;
        // HubButtonClickStep throws in the same situation.
        if (tab == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CompetitionsClickTutorialStep>().Error(
                "CompetitionsClickTutorialStep: Could not find CompetitionsScreenNavigation!");
            Complete();
            return;
        }
        Engine::UI::LayoutRect* rect = RectOf(tab->Owner());
        SetTarget(rect);
        SetHint(rect, "", true);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        overlay->SetAlpha(FramedAlpha);
        const Engine::Vector3 centre = TargetCentre(*overlay);
        if (Engine::SceneObject* hand = TapHand())
        {
            hand->SetActive(true);
            const Engine::Vector3 offset = Definition.FollowingObjectOffset;
            // The definition's offset shifts the hand from the centre of the frame: centre (120,
            // -40) with offset (10, -20) gives (130, -60). The depth is set to zero whatever the
            // offset says.
            hand->GetTransform()->SetLocalPosition({centre.x + offset.x, centre.y + offset.y, 0});
        }
        else if (auto* guide = overlay->WithClickGuide())
            guide->WithLoacaPosition(centre).Show();
    }

    void CompetitionsClickTutorialStep::OnTargetClick(Engine::Vector3)
    {
        // Undoes the activation from OnStart; the hand is a child of the overlay and would
        // otherwise stay visible.
        if (Engine::SceneObject* hand = TapHand())
            hand->SetActive(false);
        Engine::ObjectRef<UI::Navigation::CompetitionsScreenNavigation> tab(FindTab());
        if (tab.Get() != nullptr)
            if (Engine::UI::Button* button = tab->m_Button.Get())
                button->onClick.Invoke();
        // The step completes even when the tab or its button is gone. The tab is tested again
        // afterwards, since the handlers may have removed it.
        Complete();
        if (tab.Get() != nullptr)
            ClickOn(tab->Owner());
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Hub
