/*
 * Frames one overlay panel of the map screen, points the hand at it and waits for a click
 * anywhere. The panel is chosen by the type given to the constructor.
 */
#include "game/Tutorials/Steps/FocusOnMapOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps
{
    FocusOnMapOverlay::FocusOnMapOverlay(Screens::OverlayType type,
                                         const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
        : TutorialStep(definition), m_Type(type)
    {
    }

    Engine::Task<> FocusOnMapOverlay::OnStartAsync()
    {
        Screens::MapScreen* screen = triggerScreen;
        auto* overlay = m_TutorialOverlay.Get();
        // A missing screen or overlay ends the step quietly, whereas a map screen without the
        // wanted panel throws below.
        if (screen == nullptr || overlay == nullptr)
            co_return;
        Screens::MapOverlays* overlays = screen->Overlays.Get();
        if (overlays == nullptr)
            throw std::logic_error("FocusOnMapOverlay: the map screen has no overlay panels");
        Engine::SceneObject* panel = overlays->GetOverlay(m_Type);
        // The frame needs a layout rect, so a panel with a plain transform counts as missing.
        auto* target = panel != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(panel->GetTransform()) : nullptr;
        if (target == nullptr)
            throw std::logic_error("FocusOnMapOverlay: the overlay panel is not laid out on the screen");

        SetTarget(target);
        SetHint(target, HintText(), true);
        if (auto* guide = overlay->WithClickGuide())
        {
            // The hand is placed in local coordinates, so the panel's world position is converted
            // to the space of the overlay's parent. Without a parent the two spaces are taken as
            // the same.
            const Engine::Transform* space = overlay->Owner()->GetTransform()->Parent();
            const Engine::Vector3 at =
                space != nullptr ? space->InverseTransformPoint(target->Position()) : target->Position();
            guide->WithOffset(Definition.FollowingObjectOffset).WithLoacaPosition(at).WithFollowing().Show();
        }
        co_await overlay->WaitForAnyClick();
    }
} // namespace Scripts::Runtime::Tutorials::Steps
