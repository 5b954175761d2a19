/*
 * Moves an army card along with the pointer and reports the start and end of the drag. While a
 * drag runs, the card takes no raycasts and the blocking scroller is disabled; both endings go
 * through Finish, which restores the two before listeners hear of the result. A start must
 * therefore be matched by one of the two finish calls.
 */
#include "game/CardScreens/UnitArmyDragPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::CardScreens
{
    void UnitArmyDragPanel::OnDragStarted(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData)
    {
        (void)eventData;
        // Otherwise the card under the pointer would catch the raycasts meant for whatever lies
        // beneath it.
        source->Raycast(false);
        if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
        {
            scroller->SetEnabled(false);
            if (Engine::SceneObject* content = scroller->Content())
                if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(content->GetTransform()))
                    Engine::Tweening::AnchorTo(rect, Engine::Vector2{0, 0}, ScrollBackSeconds);
        }
        // Raised last, so listeners find the card and scroller already in their drag state.
        OnDragStartedEvent.Invoke(this, source);
    }

    void UnitArmyDragPanel::OnDragging(UnitArmyCardPrefab* source, Engine::Input::PointerEvent& eventData)
    {
        const Engine::Vector2 screen = eventData.position;
        Engine::Vector3 world{screen.x, screen.y, 0};
        // An overlay canvas lies in screen points; any other is seen through the main camera.
        const auto* canvas = Owner()->GetComponentInParent<Engine::UI::Canvas>();
        // The render mode is read from the root canvas, as nested canvases follow it. With no
        // canvas at all the panel counts as an overlay.
        const auto* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        const bool overlay = root == nullptr || root->GetRenderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay;
        // Without a main camera the raw screen point is used as the position.
        if (const Engine::Render::Camera* camera = Engine::Render::Camera::Main(); camera != nullptr && !overlay)
            world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world.z = 0;
        source->Owner()->GetTransform()->SetPosition(world);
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
        // A null slot tells listeners that the card was dropped on no slot.
        Finish(source, nullptr);
    }

    void UnitArmyDragPanel::Finish(UnitArmyCardPrefab* source, HeroArmyCardSlot* slot)
    {
        source->Raycast(true);
        if (Engine::UI::ScrollView* scroller = BlockingScroller.Get())
            scroller->SetEnabled(true);
        OnDragFinishedEvent.Invoke(this, CardDragFinished{source, slot});
    }
} // namespace Scripts::Runtime::CardScreens
