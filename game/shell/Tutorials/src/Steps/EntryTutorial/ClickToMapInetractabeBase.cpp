/*
 * Drives the flow shared by steps about a map object: find it, show a hint, bring it into view,
 * frame it, wait for the tap, walk the hero over and hand over to OnInteractableReached. Derived
 * steps replace the lookup or the action on arrival and keep the rest. Complete is called here
 * only from OnInteractableReached, so a start that returns early does not reach it. Objects can
 * vanish during the waits, hence the repeated null tests.
 */
#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Camera.h"
#include "game/Interaction/IFocusable.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IMapService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapInstance.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

#include <algorithm>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    namespace
    {
        constexpr float PanSeconds = 0.5f;
        // How long the camera may still take to show the object after the pan.
        constexpr int SettleFrames = 120;
    } // namespace

    void ClickToMapInetractabeBase::Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context)
    {
        MapScreenStep::Initialize(context);
        m_MapService = Tutorials::Detail::ServiceOf<Map::IMapService>(context);
    }

    // Tells whether a point lies in front of the camera and inside the view with a tenth of its
    // size left free at each edge. With a 1000 by 2000 pixel camera, x must be between 100 and 900
    // and y between 200 and 1800, borders excluded. Without a camera the answer is false, which
    // makes EnsureTargetOnScreen try a pan.
    bool ClickToMapInetractabeBase::IsOnScreen(const Engine::Render::Camera* mapCamera, Engine::Vector3 worldPosition)
    {
        if (mapCamera == nullptr)
            return false;
        const Engine::Vector3 screen = mapCamera->WorldToScreenPoint(worldPosition);
        // A size of at least 1 avoids a division by zero when the camera reports no pixels.
        const float width = static_cast<float>(std::max(mapCamera->PixelWidth(), 1));
        const float height = static_cast<float>(std::max(mapCamera->PixelHeight(), 1));
        const float x = screen.x / width, y = screen.y / height;
        return screen.z > 0 && x > 0.1f && x < 0.9f && y > 0.1f && y < 0.9f;
    }

    void ClickToMapInetractabeBase::BeforeStart()
    {
        MapScreenStep::BeforeStart();
        if (m_TutorialContext != nullptr)
            Detail::RegisterLoadedMap(*m_TutorialContext);
    }

    Interaction::IMapInteractable* ClickToMapInetractabeBase::GetInteractable(
        const Map::IWorldMap* worldMap, const Map::MapInstance* mapServiceCurrentMap)
    {
        const Map::Data::MapData* data = mapServiceCurrentMap != nullptr ? mapServiceCurrentMap->Data() : nullptr;
        if (data == nullptr)
            return nullptr;
        const auto& active = data->ActiveInteractables;
        // Being present on the map is not enough: the id must also be in the current map's active
        // list. An inactive object gives null, just like a missing map or missing map data.
        if (std::find(active.begin(), active.end(), InteractableId()) == active.end())
            return nullptr;
        return Detail::FindInteractable(worldMap, InteractableId());
    }

    Engine::Task<> ClickToMapInetractabeBase::OnStartAsync()
    {
        auto& locator = m_TutorialContext->TutorialDependencyLocator();
        const Map::IWorldMap* worldMap = locator.Get<Map::IWorldMap>();
        // Held weakly: a battle or an after-step may remove the object during any wait.
        const Engine::ObjectRef<Interaction::IMapInteractable> target(
            GetInteractable(worldMap, m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr));
        // No usable object ends the start quietly, before any hint is shown or the hero is
        // stopped.
        if (target.Get() == nullptr)
            co_return;
        if (auto* overlay = m_TutorialOverlay.Get())
            Detail::ShowAvatarHint(*overlay, Avatar::Castle, HintText());
        const Engine::ObjectRef<Map::PlayerMapNavigation> player(locator.Get<Map::PlayerMapNavigation>());
        if (player.Get() != nullptr)
            player.Get()->Stop();
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        // Read only after the two frames, when the hero may already be gone; the camera is then
        // null.
        const Engine::Render::Camera* mapCamera = player.Get() != nullptr ? player.Get()->MapCamera() : nullptr;
        co_await EnsureTargetOnScreen(target.Get(), mapCamera);
        if (target.Get() == nullptr)
            co_return;
        SetupClickableArea(target.Get(), mapCamera);
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        Detail::ShowClickGuide(*overlay);
        co_await overlay->WaitForTargetClick();
        // Guide and hint are hidden before the walk, so they do not stay up while the hero is
        // moving.
        if ((overlay = m_TutorialOverlay.Get()) != nullptr)
        {
            if (auto* guide = overlay->WithClickGuide())
                guide->Hide();
            if (auto* hint = overlay->WithHint())
                hint->Hide();
        }
        Interaction::IMapInteractable* reached = target.Get();
        // The tap alone is not enough: if the object or the hero has gone, there is no walk and no
        // arrival.
        if (reached == nullptr || player.Get() == nullptr)
            co_return;
        // The cast is to a reference, so an object that does not implement IFocusable raises
        // std::bad_cast. Every object used with this flow has to be focusable.
        auto& focusable = dynamic_cast<Interaction::IFocusable&>(*reached);
        focusable.SetFocus(true);
        co_await player.Get()->MoveToAsync(reached->InteractionPoint(), {}, reached->InteractionRadius());
        // The object may have been removed during the walk, so the pointer from before it must not
        // be used.
        if ((reached = target.Get()) == nullptr)
            co_return;
        // The focus set for the walk is taken off again before the arrival action begins.
        dynamic_cast<Interaction::IFocusable&>(*reached).SetFocus(false);
        co_await OnInteractableReached(reached);
    }

    // Default arrival action: completes the step first and then starts the interaction without
    // waiting for it. Steps that need the result override this and call Complete themselves.
    Engine::Task<> ClickToMapInetractabeBase::OnInteractableReached(Interaction::IMapInteractable* mapTarget)
    {
        Complete();
        mapTarget->Interact();
        co_return;
    }

    void ClickToMapInetractabeBase::SetupClickableArea(Interaction::IMapInteractable* mapTarget,
                                                       const Engine::Render::Camera* contextMapCamera)
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            Detail::FrameObject(*overlay, *mapTarget, contextMapCamera);
    }

    // Returns at once if the object is already well inside the view. Otherwise it pans to it and
    // then checks once per frame until the object is visible or gone. After SettleFrames checks,
    // about two seconds at 60 frames per second, it gives up without an error and the caller goes
    // on.
    Engine::Task<> ClickToMapInetractabeBase::EnsureTargetOnScreen(Interaction::IMapInteractable* mapTarget,
                                                                   const Engine::Render::Camera* mapCamera)
    {
        const Engine::ObjectRef<Interaction::IMapInteractable> target(mapTarget);
        if (IsOnScreen(mapCamera, mapTarget->WorldPosition()))
            co_return;
        auto* camera = m_TutorialContext->TutorialDependencyLocator().Get<Map::CameraControl>();
        // Without a camera control there is no way to pan, so the step carries on with the view as
        // it is.
        if (camera == nullptr)
            co_return;
        co_await Detail::GlideTo(*camera, mapTarget->WorldPosition(), PanSeconds);
        for (int frame = 0; frame < SettleFrames; ++frame)
        {
            if (target.Get() == nullptr || IsOnScreen(mapCamera, target.Get()->WorldPosition()))
                co_return;
            co_await Engine::NextFrame();
        }
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
