/*
 * Moves an army card with the pointer and reports where the drag ended. OnDragStarted turns off
 * the card's raycasts and the surrounding scroller, and Finish turns both on again, whether the
 * drop succeeded or not. Each start therefore needs one of the two finish calls.
 */
#include "game/CardScreens/UnitArmyDragPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::CardScreens
{
    void UnitArmyDragPanel::OnDragStarted(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData)
    {
        (void)eventData;
        // A dragged card lies under the pointer and would catch the raycast itself, hiding the
        // slot beneath it.
        source->Raycast(false);
        if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
        {
            scroller->SetEnabled(false);
            if (Engine::SceneObject* content = scroller->Content())
                if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(content->GetTransform()))
                    Engine::Tweening::AnchorTo(rect, Engine::Vector2{0, 0}, ScrollBackSeconds);
        }
        OnDragStartedEvent.Invoke(this, source);
    }

    void UnitArmyDragPanel::OnDragging(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData)
    {
        // The pointer arrives in screen coordinates and must be converted for the canvas this
        // panel is on.
        source->Owner()->GetTransform()->SetPosition(Engine::UI::ScreenPointOnCanvas(*Owner(), eventData.position));
    }

    void UnitArmyDragPanel::OnSucesfullDragFinished(UnitArmyCardPrefab* source, HeroArmyCardSlot* destination,
                                                    Engine::Input::PointerEvent& eventData)
    {
        (void)eventData;
        Finish(source, destination);
    }

    void UnitArmyDragPanel::OnUnSucesfullDragFinished(UnitArmyCardPrefab* source,
                                                      Engine::Input::PointerEvent& eventData)
    {
        (void)eventData;
        Finish(source, nullptr);
    }

    void UnitArmyDragPanel::Finish(UnitArmyCardPrefab* source, HeroArmyCardSlot* slot)
    {
        source->Raycast(true);
        if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
            scroller->SetEnabled(true);
        // Sent after the card and scroller are restored, so listeners may move or rebuild them. A
        // null slot means the card was not dropped on one.
        OnDragFinishedEvent.Invoke(this, CardDragFinished{source, slot});
    }
} // namespace Scripts::Runtime::CardScreens
