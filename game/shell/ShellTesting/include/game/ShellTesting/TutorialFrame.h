#pragma once

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Components/FocusedRectView.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <optional>
#include <string>

namespace Scripts::Testing
{
    // Where a player taps the running tutorial's frame: the centre of its hole on the screen; none
    // without a run, while its overlay is hidden or while it frames nothing.
    inline std::optional<Engine::Vector2> FrameCentre(const Korvel::Framework::TutorialManager::Tutorial* run)
    {
        const auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        if (overlay == nullptr || !overlay->Owner()->ActiveInHierarchy() || overlay->FocusView() == nullptr)
            return std::nullopt;
        const Engine::Rect rect = overlay->TargetRect();
        if (rect.width <= 0 || rect.height <= 0)
            return std::nullopt;
        const Engine::Transform* space = overlay->FocusView()->Owner()->GetTransform();
        return Engine::UI::LayoutRect::WorldToScreenPoint(space->TransformPoint({rect.x, rect.y, 0}));
    }

    // The text of the hint the run shows, beside its avatar or on its own; empty while none shows.
    inline std::string ShownHint(const Korvel::Framework::TutorialManager::Tutorial* run)
    {
        const auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        auto* hint = overlay != nullptr
                         ? dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint())
                         : nullptr;
        const bool shown =
            hint != nullptr && ((hint->AvatarsHolder.Get() != nullptr && hint->AvatarsHolder->ActiveSelf()) ||
                                hint->Owner()->ActiveSelf());
        return shown ? hint->m_AvatarHint->GetText() : std::string();
    }
} // namespace Scripts::Testing
