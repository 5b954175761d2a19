/*
 * Drives an on-screen debug overlay for the loaded world map: labels pinned to visible objects, a
 * slider for the hero's speed and a text block of counters. Initialize looks up the services, and
 * Activate then uses them to resolve the map, the hero's mover and the culler, so it has to come
 * second. From then on OnUpdate does the work while the panel is active: it fills the labels
 * through SetObject, pushes the slider value into the mover and rebuilds the text in UpdateInfo.
 * Services, map, culler and widgets are null-checked before use, so a missing one only drops its
 * own part of the display.
 */
#include "game/Map/MapScreen/MapDebugPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutRect.h"
#include "engine/world2d/PathMover.h"
#include "game/Adventure/AdventureStats.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/Behaviours/IBattleBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/PickupInteractionBehaviour.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Map/Culling/InteractableObjectsMapCuller.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::UI::MapScreen
{
    // The id is stored even when there is no Detail text to write to, so Id stays in step with the
    // object the label was last given.
    void MapObjectDebugInfo::SetObject(Runtime::Interaction::IMapInteractable& mapObject)
    {
        Id = mapObject.Id();
        if (Engine::UI::Text* detail = Detail.Get())
            detail->SetText(ConstructInfo(mapObject));
    }

    // Builds the text by probing the object's components one after another. The tests are
    // independent, so an object with several behaviours gets a line for each: an object with id 7
    // holding a pickup of 50 reads "Id: 7", then "Val: 50".
    std::string MapObjectDebugInfo::ConstructInfo(Runtime::Interaction::IMapInteractable& mapObject)
    {
        std::string info = Engine::Text::Format("Id: {0}", {mapObject.Id()});
        Engine::Component* mono = mapObject.MonoObject();
        Engine::SceneObject* object = mono != nullptr ? mono->Owner() : nullptr;
        // Without a scene object there are no components to query, so the text ends after the id
        // line.
        if (object == nullptr)
            return info;
        if (auto* pickup = object->GetComponent<Runtime::Interaction::Behaviours::PickupInteractionBehaviour>())
        {
            // Only the first item's count is printed, even if the pickup holds several. An empty
            // list and a null first entry both give "<empty>", which keeps front() from being read
            // on an empty list.
            const auto items = pickup->PickableItems();
            info += "\nVal: ";
            info += items.empty() || items.front() == nullptr ? std::string("<empty>")
                                                              : std::to_string(items.front()->Count());
        }
        if (auto* battle = object->GetComponent<Runtime::Interaction::Behaviours::IBattleBehaviour>())
            info += "\n" + Engine::Text::Format("Power: {0}", {battle->GetBattleSetup().Power});
        // A chest behaviour with no PickupChest assigned still gets its "Chest: " line, with
        // nothing after the colon.
        if (auto* chest = object->GetComponent<Runtime::Interaction::Behaviours::OpenChestBehaviour>())
            info += "\nChest: " + (chest->PickupChest != nullptr ? chest->PickupChest->Name() : std::string());
        return info;
    }

    void MapDebugPanel::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Runtime::Map::IMapService>();
        m_AdventureService = context.ServiceLocator().Get<Runtime::Adventure::IAdventureService>();
    }

    // Resolves everything again from the currently loaded map, so references taken from an earlier
    // map are replaced. A loaded map that is not a ZelvanWorldMap leaves m_Map null, which
    // switches off both the labels and the counters.
    void MapDebugPanel::Activate()
    {
        m_Map =
            m_MapService != nullptr ? dynamic_cast<Runtime::Map::ZelvanWorldMap*>(m_MapService->LoadedMap()) : nullptr;
        // Cleared before the lookup because the lines below assign them only when the map has a
        // player or a camera; otherwise references from the previous map would stay in use.
        m_PlayerMovementControl = {};
        m_VisibleObjects = {};
        if (m_Map != nullptr)
        {
            if (Engine::Transform* player = m_Map->PlayerTransform())
                m_PlayerMovementControl = Engine::ObjectRef<Engine::World2D::PathMover>(
                    player->Owner()->GetComponent<Engine::World2D::PathMover>());
            // The culler is searched for upwards from the camera's object, so it must sit on that
            // object or on one of its parents to be found.
            if (Engine::Render::Camera* camera = m_Map->MapCamera())
                m_VisibleObjects = Engine::ObjectRef<Runtime::Map::InteractableObjectsMapCuller>(
                    camera->Owner()->GetComponentInParent<Runtime::Map::InteractableObjectsMapCuller>(true));
        }
        // The slider has to take over the mover's present speed here, because OnUpdate writes the
        // slider value back to the mover each time. Without this step, opening the panel would
        // change the hero's speed. Setting it without notification keeps slider listeners from
        // treating this as user input.
        if (Engine::UI::Slider* slider = SpeedSlider.Get())
            if (Engine::World2D::PathMover* mover = m_PlayerMovementControl.Get())
                slider->SetValueWithoutNotify(mover->Speed);
        m_IsAdventureMap = m_AdventureService != nullptr && m_MapService != nullptr &&
                           m_AdventureService->IsAdventureMap(m_MapService->LoadedMapId());
        if (!m_HasLabels)
        {
            m_HasLabels = true;
            for (size_t i = 0; i < LabelCount && Prefab.Get() != nullptr; ++i)
            {
                // Each clone hangs under the panel and starts hidden; OnUpdate switches it on once
                // its slot has an object to describe.
                MapObjectDebugInfo* label = Engine::Instantiate(Prefab.Get(), Owner());
                label->Owner()->SetActive(false);
                m_InfoObjects.emplace_back(label);
            }
        }
        Owner()->SetActive(true);
    }

    void MapDebugPanel::Deactivate()
    {
        Owner()->SetActive(false);
        if (!m_HasLabels)
            return;
        // The label's whole scene object is destroyed, not just the component, so its text goes
        // with it. Labels that are already gone are skipped through the reference check.
        for (const auto& label : m_InfoObjects)
            if (MapObjectDebugInfo* alive = label.Get())
                Engine::Destroy(alive->Owner());
        m_InfoObjects.clear();
        m_VisibleObjects = {};
    }

    void MapDebugPanel::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        (void)isTopScreen;
        // m_Map and the mover reference keep their values after Deactivate, so this check is what
        // stops a hidden panel from reading the map or overwriting the hero's speed.
        if (!Owner()->ActiveInHierarchy())
            return;
        Runtime::Map::InteractableObjectsMapCuller* culler = m_VisibleObjects.Get();
        if (culler != nullptr && !m_InfoObjects.empty())
        {
            const auto& visible = culler->VisibleObjects();
            Engine::Render::Camera* camera = m_Map != nullptr ? m_Map->MapCamera() : nullptr;
            // Label i shows entry i of the culler's list, so a label may jump to another object
            // when that list changes. With 3 labels and 5 visible objects the last two go
            // unlabelled; with 2 visible objects the third label is hidden.
            for (size_t i = 0; i < m_InfoObjects.size(); ++i)
            {
                MapObjectDebugInfo* label = m_InfoObjects[i].Get();
                if (label == nullptr)
                    continue;
                Engine::SceneObject* object = i < visible.size() ? visible[i] : nullptr;
                auto* interactable =
                    object != nullptr ? object->GetComponent<Runtime::Interaction::IMapInteractable>() : nullptr;
                if (interactable == nullptr)
                {
                    label->Owner()->SetActive(false);
                    continue;
                }
                label->SetObject(*interactable);
                if (camera != nullptr)
                {
                    const Engine::Vector3 screen = camera->WorldToScreenPoint(object->GetTransform()->Position());
                    // Starts as the plain screen point, so a panel without a LayoutRect still gets
                    // a usable position; with one, the point is converted into the panel's
                    // rectangle.
                    Engine::Vector3 placed{screen.x, screen.y, 0};
                    if (auto* rect = Owner()->GetComponent<Engine::UI::LayoutRect>())
                        rect->ScreenPointToWorldPointInRectangle({screen.x, screen.y}, placed);
                    label->Owner()->GetTransform()->SetPosition(placed);
                }
                label->Owner()->SetActive(true);
            }
        }
        // The slider is the master value while the panel is open: a speed set on the mover by
        // other code is overwritten at the next update.
        if (Engine::World2D::PathMover* mover = m_PlayerMovementControl.Get())
            if (Engine::UI::Slider* slider = SpeedSlider.Get())
                mover->Speed = slider->Value();
        if (m_Map != nullptr)
            UpdateInfo();
    }

    // Counts the map's current interactables by the type the settings give for their id, not by
    // their components. Three resources, a battle and a portal give 3, 1, 0 and 0, since kinds
    // without a counter fall through to default. If the interactables or their settings are
    // missing, the four counters read zero.
    void MapDebugPanel::UpdateInfo()
    {
        using Runtime::Map::Interactables::MapInetractableType;
        int resources = 0;
        int battles = 0;
        int chests = 0;
        int buildings = 0;
        auto* interactables = m_Map != nullptr
                                  ? dynamic_cast<Runtime::Map::Interactables::MapInteractables*>(m_Map->Interactables())
                                  : nullptr;
        const auto* settings = interactables != nullptr ? interactables->InteractableSettings() : nullptr;
        if (interactables != nullptr && settings != nullptr)
            for (Runtime::Interaction::IMapInteractable* object : interactables->Interactables())
            {
                if (object == nullptr)
                    continue;
                switch (settings->GetInteractableType(object->Id()))
                {
                case MapInetractableType::Resource:
                    ++resources;
                    break;
                case MapInetractableType::Battle:
                    ++battles;
                    break;
                case MapInetractableType::Chest:
                    ++chests;
                    break;
                case MapInetractableType::Building:
                    ++buildings;
                    break;
                default:
                    break;
                }
            }
        std::string text = Engine::Text::Format("Resource Left: {0}\n", {resources}) +
                           Engine::Text::Format("Battles Left: {0}\n", {battles}) +
                           Engine::Text::Format("Chest Left: {0}\n", {chests}) +
                           Engine::Text::Format("Building Left: {0}\n", {buildings});
        // The power lines make sense only with adventure stats behind them. m_IsAdventureMap is
        // decided once in Activate and is true only if the adventure service exists.
        if (m_IsAdventureMap)
            text += Engine::Text::Format("Arena Power: {0}\n", {GetArenaPower()}) +
                    Engine::Text::Format("Player Power: {0}\n", {GetPlayerPower()}) +
                    Engine::Text::Format("Player Disadvantage: {0}\n", {GetAdventureDisadvantage()}) +
                    Engine::Text::Format("Base Adventure Power: {0}\n", {GetAdventurePower()}) +
                    Engine::Text::Format("Player is stronger by: {0}\n", {GetPowerDiff()});
        if (Engine::UI::Text* info = Info.Get())
            info->SetText(text);
    }

    float MapDebugPanel::GetArenaPower() const
    {
        return m_AdventureService != nullptr ? m_AdventureService->GetAdventureStats().ArenaPower : 0;
    }

    float MapDebugPanel::GetPlayerPower() const
    {
        return m_AdventureService != nullptr ? m_AdventureService->GetAdventureStats().PlayerPower : 0;
    }

    float MapDebugPanel::GetAdventureDisadvantage() const
    {
        return m_AdventureService != nullptr ? m_AdventureService->GetAdventureStats().Disadvantage : 0;
    }

    float MapDebugPanel::GetAdventurePower() const
    {
        return m_AdventureService != nullptr ? m_AdventureService->GetAdventureStats().AdventurePower : 0;
    }

    // Measured against the base adventure power, not the arena power. A player at 120 against 150
    // gives -30, so a negative number means the player is the weaker side.
    float MapDebugPanel::GetPowerDiff() const
    {
        return GetPlayerPower() - GetAdventurePower();
    }
} // namespace Scripts::UI::MapScreen
