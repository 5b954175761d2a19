/*
 * Shows the results of a map search as on-screen markers and draws an edge marker for the player
 * once the player's position leaves the visible area. A press of the detect button starts a
 * coroutine that asks the map's detector to seek, and its result reaches the frame update through
 * shared flags and a countdown. While the countdown runs, OnUpdate pairs the detector's targets
 * with the marker views, and each view then places itself from the map camera. When time runs out
 * or a map is loaded, the marker group fades, and the end of that fade clears the detector and
 * lets detection start again. MapLoaded has to supply the map, detector and camera before any of
 * this has an effect.
 */
#include "game/Map/MapScreen/InteractablesDetectorView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/Interactables/IMapInteractables.h"
#include "game/Map/InteractablesDetector.h"
#include "game/Map/SeekTarget.h"

#include <algorithm>
#include <cmath>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::MapScreen
{
    namespace
    {
        constexpr float Rad2Deg = 57.29578f;

        // Gives nullptr if the object, its component or the owner is missing. SetTarget accepts
        // that, and the marker then stays where it was.
        Engine::Transform* TransformOf(const Runtime::Map::SeekTarget& target)
        {
            Engine::Component* mono = target.Object != nullptr ? target.Object->MonoObject() : nullptr;
            return mono != nullptr && mono->Owner() != nullptr ? mono->Owner()->GetTransform() : nullptr;
        }
    } // namespace

    // Takes the border as a fraction of the screen and keeps it in pixels too: 0.1 on a 1920 by
    // 1080 screen gives 192 by 108. Callers repeat this every frame, so a change within 0.01 on
    // both axes returns early and keeps the earlier pixel values.
    void InteractablesDetectionItemView::SetBorderSize(float width, float height)
    {
        if (std::abs(width - BorderSize.x) <= 0.01f && std::abs(height - BorderSize.y) <= 0.01f)
            return;
        BorderSize = {width, height};
        m_Border = {static_cast<float>(Engine::Screen::Width()) * width,
                    static_cast<float>(Engine::Screen::Height()) * height};
    }

    // Repositions the marker even when the target is the same, which is how repeated calls make it
    // follow a moving camera or object.
    void InteractablesDetectionItemView::SetTarget(Engine::Transform* target,
                                                   std::shared_ptr<Engine::Render::Sprite> icon, float distance)
    {
        if (target != m_Target.Get())
        {
            // The icon is applied just when the target changes, so a new icon for the same target
            // is ignored. A null icon leaves the current sprite in place; the player marker relies
            // on this.
            m_Target = Engine::ObjectRef<Engine::Transform>(target);
            if (icon != nullptr)
                if (Engine::UI::Image* image = Image.Get())
                    image->SetSprite(std::move(icon));
        }
        if (Engine::UI::Text* text = Distance.Get())
            text->SetText(Engine::Text::Format("{0:F0}m", {distance}));
        UpdatePositionAndRotation();
    }

    // The arguments are x then y, the reverse of the usual atan2 order, so the angle is measured
    // from straight up and grows to the right: (0, 1) gives 0, (1, 0) gives 90 and (-1, 0) gives
    // -90.
    float InteractablesDetectionItemView::GetYRotFromVec(Engine::Vector2 direction)
    {
        return std::atan2(direction.x, direction.y) * Rad2Deg;
    }

    // The border band itself counts as off screen, edges included. With a width of 1000 and a
    // border of 100, x = 100 and x = 900 are off while 101 to 899 are on.
    bool InteractablesDetectionItemView::IsOffScreen(Engine::Vector3 p) const
    {
        const auto width = static_cast<float>(Engine::Screen::Width());
        const auto height = static_cast<float>(Engine::Screen::Height());
        return p.x <= m_Border.x || p.x >= width - m_Border.x || p.y <= m_Border.y || p.y >= height - m_Border.y;
    }

    // A missing target or camera reads as on screen, which makes OnUpdate hide the player marker
    // instead of placing it without data.
    bool InteractablesDetectionItemView::IsTargetOffScreen() const
    {
        Engine::Transform* target = m_Target.Get();
        if (target == nullptr || m_MapCamera == nullptr)
            return false;
        return IsOffScreen(m_MapCamera->WorldToScreenPoint(target->Position()));
    }

    // Turns the target's world position into a marker position and picks the on-screen or
    // off-screen look. It depends on m_Border, so SetBorderSize should come first; without a
    // target or camera nothing is moved or toggled.
    void InteractablesDetectionItemView::UpdatePositionAndRotation()
    {
        Engine::Transform* target = m_Target.Get();
        if (target == nullptr || m_MapCamera == nullptr)
            return;
        const Engine::Vector3 world = target->Position();
        const Engine::Vector3 eye = m_MapCamera->Owner()->GetTransform()->Position();
        Engine::Vector3 direction{world.x - eye.x, world.y - eye.y, world.z};
        const float length =
            std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        // Dividing x and y by the same length leaves their angle unchanged. A length near zero
        // becomes the zero vector rather than a division by zero, and the pointer angle is then 0.
        direction = length > 0.00001f
                        ? Engine::Vector3{direction.x / length, direction.y / length, direction.z / length}
                        : Engine::Vector3{};
        // The angle is negated for the z rotation, so a target directly to the right gives 90 and
        // is applied as -90. If the target proves to be on screen, the rotation is reset to 0
        // further down.
        if (Engine::SceneObject* pointer = Pointer.Get())
            pointer->GetTransform()->SetLocalEulerAngles({0, 0, -GetYRotFromVec({direction.x, direction.y})});
        Engine::Vector3 screen = m_MapCamera->WorldToScreenPoint(world);
        const bool offScreen = IsOffScreen(screen);
        if (offScreen)
        {
            // Pulls the point back to the border on each axis separately. With a width of 1000 and
            // a border of 100, x = 1300 becomes 900, while a y already inside keeps its value, so
            // the marker slides along the edge level with its target.
            const auto width = static_cast<float>(Engine::Screen::Width());
            const auto height = static_cast<float>(Engine::Screen::Height());
            // The lower bound wins when the border is wider than half the screen.
            screen.x = std::max(m_Border.x, std::min(screen.x, width - m_Border.x));
            screen.y = std::max(m_Border.y, std::min(screen.y, height - m_Border.y));
            screen.z = 0;
        }
        else if (Engine::SceneObject* pointer = Pointer.Get())
            pointer->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        // The markers sit on a screen canvas: its plane under the screen point.
        Engine::Vector3 placed{screen.x, screen.y, 0};
        // Without a layout rect or a parent layout, the raw screen coordinates remain the
        // position.
        if (auto* rect = Owner()->GetComponent<Engine::UI::LayoutRect>())
            if (Engine::UI::LayoutRect* parent = rect->ParentLayout())
                parent->ScreenPointToWorldPointInRectangle({screen.x, screen.y}, placed);
        Owner()->GetTransform()->SetPosition(placed);
        // The pointer and background belong to the off-screen look and OnScreen to the other, so
        // they are switched in opposite directions from the one test made above.
        if (Engine::SceneObject* pointer = Pointer.Get())
            pointer->SetActive(offScreen);
        if (Engine::UI::Image* bg = Bg.Get())
        {
            bg->Owner()->SetActive(offScreen);
            if (offScreen)
            {
                Engine::Color color = bg->GetColor();
                color.a = 1;
                bg->SetColor(color);
            }
        }
        if (Engine::UI::Image* onScreen = OnScreen.Get())
            onScreen->Owner()->SetActive(!offScreen);
        if (offScreen)
            if (Engine::UI::Image* image = Image.Get())
                image->SetEnabled(true);
    }

    void InteractablesDetectorView::Start()
    {
        if (Engine::SceneObject* detect = DetectButton.Get())
            if (auto* button = detect->GetComponentInChildren<Engine::UI::Button>(true))
                button->onClick.AddListener({this, &InteractablesDetectorView::Detect});
        if (InteractablesDetectionItemView* player = PlayerDetection.Get())
            if (auto* button = player->Owner()->GetComponentInChildren<Engine::UI::Button>(true))
                button->onClick.AddListener({this, &InteractablesDetectorView::Receneter});
        // The group is taken from above the first marker. Its alpha is what DetectAsync raises and
        // HideTargets fades, so HideTargets starts no fade while this reference is empty.
        if (!DetectedObjects.empty() && DetectedObjects.front().Get() != nullptr)
            m_Group = Engine::ObjectRef<Engine::UI::AlphaGroup>(
                DetectedObjects.front()->Owner()->GetComponentInParent<Engine::UI::AlphaGroup>(true));
    }

    // Accepts a null map: the detector and camera become null, the radius 0, and the detect button
    // is hidden.
    void InteractablesDetectorView::MapLoaded(Runtime::Map::IWorldMap* mapObject)
    {
        HideTargets();
        m_Map = mapObject;
        m_CurrentMapDetector = mapObject != nullptr ? mapObject->InteractablesDetector() : nullptr;
        // Remembered here because DetectAsync changes the detector's radius and needs the starting
        // value again for the next search.
        m_DefaultRadius = m_CurrentMapDetector != nullptr ? m_CurrentMapDetector->Radius() : 0;
        if (Engine::SceneObject* detect = DetectButton.Get())
            detect->SetActive(m_CurrentMapDetector != nullptr);
        Engine::Render::Camera* camera = mapObject != nullptr ? mapObject->MapCamera() : nullptr;
        for (const auto& marker : DetectedObjects)
            if (InteractablesDetectionItemView* view = marker.Get())
                view->SetMapCamera(camera);
        if (InteractablesDetectionItemView* player = PlayerDetection.Get())
        {
            // The camera is set before the target because SetTarget places the marker at once and
            // needs a camera to do so.
            player->SetMapCamera(camera);
            player->SetTarget(mapObject != nullptr ? mapObject->PlayerTransform() : nullptr, nullptr, 0);
            player->SetBorderSize(BorderWidth, BorderHeight);
        }
    }

    // Clearing the detector also ends a suspended DetectAsync at its next check, and sends
    // OnUpdate to its hiding branch if targets are still displayed.
    void InteractablesDetectorView::Unload()
    {
        m_Map = nullptr;
        m_CurrentMapDetector = nullptr;
    }

    void InteractablesDetectorView::Detect()
    {
        // The flag is set from the start of a search until the fade has finished, so presses in
        // between are ignored.
        if (m_Showing)
            return;
        if (m_CurrentMapDetector == nullptr)
        {
            LoggingConfiguration::GetLogger<InteractablesDetectorView>().Error("Interactables map detector is null");
            return;
        }
        DetectAsync().Forget();
    }

    // Runs across frames: the values it sets are picked up by OnUpdate, which does the drawing.
    // The detector is held in a local so that a change of map during a wait can be noticed.
    Engine::Task<> InteractablesDetectorView::DetectAsync()
    {
        Engine::ObjectRef<InteractablesDetectorView> self(this);
        Runtime::Map::InteractablesDetector* detector = m_CurrentMapDetector;
        // Set before the first wait, so a second press during the search cannot start another one.
        m_Showing = true;
        // Undoes the doubling left by an earlier search. A default of 50 is searched at 50, then
        // 100, and the next detection begins at 50 again, not 100.
        detector->SetRadius(m_DefaultRadius);
        Engine::Task<bool> seek = detector->Seek();
        const bool found = co_await seek;
        // The view may be destroyed or the map replaced during the wait, so self must be tested
        // before any member is read; swapping the two tests would read a member of a dead object.
        if (self.Get() == nullptr || m_CurrentMapDetector != detector)
            co_return;
        m_ShowTargets = found;
        m_RemainingTime = TimeToStay;
        if (Engine::Render::ParticleSystem* particles = DetectParticles.Get())
        {
            if (m_Map != nullptr && m_Map->PlayerTransform() != nullptr)
                particles->Owner()->GetTransform()->SetPosition(m_Map->PlayerTransform()->Position());
            particles->Play();
        }
        // The last fade left the group at alpha 0, so without this the new markers would be active
        // but invisible.
        if (Engine::UI::AlphaGroup* group = m_Group.Get())
            group->SetAlpha(1);
        if (!found)
        {
            // Nothing near: a second look twice as far, which stays until the next detection.
            detector->SetRadius(m_DefaultRadius * 2);
            Engine::Task<bool> wider = detector->Seek();
            const bool foundFar = co_await wider;
            if (self.Get() == nullptr || m_CurrentMapDetector != detector)
                co_return;
            m_ShowTargets = foundFar;
            // If the wider search fails too, this frees the button at once, since no display and
            // no fade will follow to do it.
            m_Showing = foundFar;
            m_RemainingTime = TimeToStay;
            if (!foundFar)
                co_return;
        }
        // Reached when either search found something. OnUpdate then shrinks the fill as the time
        // runs down.
        if (Engine::UI::Image* overlay = DetectButtonOverlay.Get())
        {
            overlay->SetFillAmount(1);
            overlay->Owner()->SetActive(true);
        }
    }

    void InteractablesDetectorView::Receneter()
    {
        Korvel::Framework::Core::Messages::Publish(Runtime::Events::ChannelId::Map::RECENTER_CAMERA);
    }

    // Has three states: nothing to show, targets on display with time left, and time up or
    // detector gone. The player marker is handled afterwards in all three, independent of any
    // detection.
    void InteractablesDetectorView::OnUpdate(float time, bool isTopScreen)
    {
        (void)isTopScreen;
        Engine::UI::Image* overlay = DetectButtonOverlay.Get();
        if (!m_ShowTargets)
        {
            if (overlay != nullptr)
                overlay->Owner()->SetActive(false);
        }
        else if (m_RemainingTime > 0 && m_CurrentMapDetector != nullptr)
        {
            m_Showing = true;
            const auto& targets = m_CurrentMapDetector->PossibleTargets;
            for (size_t i = 0; i < DetectedObjects.size(); ++i)
            {
                InteractablesDetectionItemView* marker = DetectedObjects[i].Get();
                if (marker == nullptr)
                    continue;
                // Markers and targets are matched by index. With three markers and one target, two
                // markers are switched off; with five targets, the last two get no marker.
                if (i < targets.size())
                {
                    marker->Owner()->SetActive(true);
                    // The border precedes SetTarget, which positions the marker with it.
                    marker->SetBorderSize(BorderWidth, BorderHeight);
                    marker->SetTarget(TransformOf(targets[i]), GetIcon(targets[i]), 0);
                }
                else
                    marker->Owner()->SetActive(false);
            }
            m_RemainingTime -= time;
            // The fill is the share of time left: 4 remaining of 10 gives 0.4. The test on
            // TimeToStay prevents a division by zero.
            if (overlay != nullptr && TimeToStay > 0)
                overlay->SetFillAmount(m_RemainingTime / TimeToStay);
        }
        else
        {
            // This clears m_ShowTargets, so the next frame takes the first branch and the fade is
            // not started again every frame.
            HideTargets();
            if (overlay != nullptr)
                overlay->Owner()->SetActive(false);
        }

        InteractablesDetectionItemView* player = PlayerDetection.Get();
        if (player == nullptr)
            return;
        if (m_Map != nullptr && player->IsTargetOffScreen())
        {
            player->Owner()->SetActive(true);
            player->SetBorderSize(BorderWidth, BorderHeight);
            player->UpdatePositionAndRotation();
        }
        else
            player->Owner()->SetActive(false);
    }

    // Stops the display at once but leaves the markers active until the fade ends, because
    // switching them off first would cut the fade short.
    void InteractablesDetectorView::HideTargets()
    {
        m_ShowTargets = false;
        Engine::UI::AlphaGroup* group = m_Group.Get();
        if (group == nullptr)
            return;
        // The callbacks run later, when the view or the group may be gone, so they hold references
        // they can test instead of raw pointers.
        Engine::ObjectRef<InteractablesDetectorView> self(this);
        Engine::ObjectRef<Engine::UI::AlphaGroup> fading(group);
        Engine::Tween::To([fading] { return fading.Get() != nullptr ? fading->Alpha() : 0.0f; },
                          [fading](float alpha)
                          {
                              if (Engine::UI::AlphaGroup* target = fading.Get())
                                  target->SetAlpha(alpha);
                          },
                          0.0f, 0.5f)
            .Target(Owner())
            .OnComplete(
                [self]
                {
                    InteractablesDetectorView* view = self.Get();
                    if (view == nullptr)
                        return;
                    // The targets are cleared and the markers switched off before m_Showing is
                    // released, so the next Detect starts from an empty display.
                    if (view->m_CurrentMapDetector != nullptr)
                        view->m_CurrentMapDetector->Clear();
                    for (const auto& marker : view->DetectedObjects)
                        if (InteractablesDetectionItemView* item = marker.Get())
                            item->Owner()->SetActive(false);
                    view->m_Showing = false;
                });
    }

    // Buildings are looked up by building type, other interactables by the first entry in Icons
    // with the same type. A null result makes SetTarget keep the sprite the marker already has.
    std::shared_ptr<Engine::Render::Sprite> InteractablesDetectorView::GetIcon(const Runtime::Map::SeekTarget& target)
    {
        using Runtime::Map::Interactables::MapInetractableType;
        if (target.Type == MapInetractableType::Building)
        {
            Runtime::Map::Interactables::IMapInteractables* interactables =
                m_Map != nullptr ? m_Map->Interactables() : nullptr;
            // A missing map, interactables list or object gives an empty optional, which skips the
            // index lookup and ends at the warning below.
            const auto building = interactables != nullptr && target.Object != nullptr
                                      ? interactables->GetBuildingType(target.Object->Id())
                                      : std::nullopt;
            if (building)
            {
                const auto index = static_cast<size_t>(*building);
                // The building type doubles as the index, so the order of BuildingIcons must
                // follow the enum's values. With three icons, type 2 is the last with an icon and
                // type 3 returns null without a warning.
                return index < BuildingIcons.size() ? BuildingIcons[index] : nullptr;
            }
        }
        else
            for (const InteractableIcon& icon : Icons)
                if (icon.Type == target.Type)
                    return icon.Icon;
        // Once per type: the lookup runs every frame of a display.
        if (m_Warned.insert(static_cast<int>(target.Type)).second)
            LoggingConfiguration::GetLogger<InteractablesDetectorView>().Warning(
                "No detector icon for interactables of type {0}", static_cast<int>(target.Type));
        return nullptr;
    }
} // namespace Scripts::UI::MapScreen
