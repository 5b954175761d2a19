/*
 * Shows a picture of a unit under the pointer while its list entry is dragged, and adds a stack to
 * a side's panel when the drag ends on one. The picture is held in _unitTodrag: a start creates
 * it, moves reposition it, and both ways of finishing, as well as disabling the handler, destroy
 * it.
 */
#include "game/SetupScreen/UnitSetupDragHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/LayoutRect.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Units/UnitType.h"

namespace Scripts::UI::SetupScreen
{
    void UnitSetupDragHandler::OnDragStarted(UnitSlot* source, Engine::Input::PointerEvent& eventData)
    {
        // A picture left from a drag that never finished goes first; overwriting _unitTodrag alone
        // would leave it in the scene.
        DropPicture();
        Engine::SceneObject* picture = Engine::SceneObject::Create("Unit", Owner());
        auto* rect = picture->AddComponent<Engine::UI::LayoutRect>();
        rect->SetSizeDelta({96, 96});
        picture->GetTransform()->SetLocalScale({1, 1, 1});
        auto* image = picture->AddComponent<Engine::UI::Image>();
        // The picture lies under the pointer, so as a raycast target it could be hit in place of
        // the panel beneath.
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        const auto& unit = source->Unit;
        if (unit != nullptr && unit->UnitSkin() != nullptr)
            image->SetSprite(unit->UnitSkin()->UnitSprite);
        _unitTodrag = image;
        // Placed at once, so the picture does not wait for the first move.
        Follow(eventData);
    }

    void UnitSetupDragHandler::OnDragging(UnitSlot*, Engine::Input::PointerEvent& eventData)
    {
        Follow(eventData);
    }

    void UnitSetupDragHandler::OnSucesfullDragFinished(UnitSlot* source, PlayerUnitsSetupPanel* destination,
                                                       Engine::Input::PointerEvent&)
    {
        DropPicture();
        if (source->Unit != nullptr)
            destination->AddUnit(destination->MakeStack(*source->Unit));
    }

    void UnitSetupDragHandler::OnUnSucesfullDragFinished(UnitSlot*, Engine::Input::PointerEvent&)
    {
        DropPicture();
    }

    void UnitSetupDragHandler::OnDisable()
    {
        DropPicture();
    }

    void UnitSetupDragHandler::Follow(const Engine::Input::PointerEvent& eventData)
    {
        Engine::UI::Image* picture = _unitTodrag.Get();
        if (picture == nullptr)
            return;
        // The hit under the pointer, not the raw pointer; without a hit the picture stays.
        const Engine::Input::RaycastResult& hit = eventData.pointerCurrentRaycast;
        if (!hit.IsValid())
            return;
        picture->Owner()->GetTransform()->SetPosition(Engine::UI::ScreenPointOnCanvas(*Owner(), hit.screenPosition));
    }

    void UnitSetupDragHandler::DropPicture()
    {
        if (Engine::UI::Image* picture = _unitTodrag.Get())
            Engine::Destroy(picture->Owner());
        // Cleared even when nothing was destroyed, so a repeated call does no harm.
        _unitTodrag = nullptr;
    }
} // namespace Scripts::UI::SetupScreen
