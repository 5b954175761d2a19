/*
 * Walks the hero to clicked places and objects on the map. With free movement a click starts the
 * walk at once; with restricted movement the first click previews a path and its cost, and a
 * second one on the same goal confirms it and spends points along the way. OnGameClick picks the
 * route, and OnInteractableClick wraps walks to objects with focus, cancellation and the final
 * Interact. The walks are coroutines, so they test IsDestroyed after a wait before touching
 * members again. Update redraws the path line on its own, from the remaining path the movement
 * reports.
 */
#include "game/Map/PlayerMapNavigation.h"

#include "engine/assets/MaterialAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "engine/world2d/Physics2D.h"
#include "framework/AddressableUtils/AddressablesExtensions.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Input/IInputService.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/IFocusable.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IMapService.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Scripts::Runtime::Map
{
    using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;
    using Interaction::IInteractable;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        const Engine::Color Green{0, 1, 0, 1};
        const Engine::Color Red{1, 0, 0, 1};
        // Compared with squared distances and squared speeds, so it stands for 0.00001 units.
        constexpr float SamePointSquared = 1e-10f;

        float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b)
        {
            const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
            return dx * dx + dy * dy + dz * dz;
        }

        float Distance(Engine::Vector3 a, Engine::Vector3 b)
        {
            return std::sqrt(SquaredDistance(a, b));
        }

        // Truncation towards zero; what has no whole-number value (not finite, out of range)
        // gives the smallest integer, as the spending rules count on.
        int32_t Truncate(float value)
        {
            // Casting such a float to int32_t would be undefined. The upper limit is 2^31 with >=,
            // because the largest int32_t has no exact float. Ordinary values lose their fraction:
            // 3.9 gives 3 and -0.5 gives 0.
            if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f)
                return std::numeric_limits<int32_t>::min();
            return static_cast<int32_t>(value);
        }
    } // namespace

    void PlayerMapNavigation::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Movement = GetComponent<IWorldMapMovement>();
        const auto& services = context.ServiceLocator();
        *m_TimeService = services.Get<Korvel::Framework::Core::ITimeService>();
        *m_Input = services.Get<Input::IInputService>();
        *m_MapService = services.Get<IMapService>();
        *m_CurrencyInventory = services.Get<Currencies::ICurrencyInventory>();
        *m_PlayerMapMovementPointsService = services.Get<Services::AutoHeal::IPlayerMapMovementPointsService>();
        // If there is no points service or no currency, Balance reports 0 and a confirmed move is
        // refused.
        if (auto* points = *m_PlayerMapMovementPointsService)
            *m_MapMovementPoints = points->GetMapMovementPointsID();
        *m_AllowInteract = true;
        const auto* settings =
            dynamic_cast<const Settings::MapMovementPointsSettings*>(Settings::SettingsManager::MapMovementSettings());
        *m_StepCost = settings != nullptr ? settings->StepCost : 0;
        // Without these settings the step cost is 0 and no path art is loaded.
        if (settings != nullptr)
        {
            *m_PathAssetReferences = {settings->CrossPreviewSprite, settings->CrossConfirmedSprite,
                                      settings->PathPreviewMaterial, settings->PathConfirmedMaterial};
            // Runs beside the game and is not waited for. Until an asset arrives its pointer is
            // null, and the setters then keep the material or sprite already in place.
            LoadPathAssets().Forget();
        }
        Messages::Subscribe(MapChannel::CHANGE_VISIBILITY, {this, &PlayerMapNavigation::OnMapVisibilityChange});
        if (auto* input = *m_Input)
            input->OnClick().Add({this, &PlayerMapNavigation::OnGameClick});
        *m_Initialized = true;
    }

    void PlayerMapNavigation::DeInitialize()
    {
        // References without a load operation, such as those left empty in the settings, have
        // nothing to release.
        for (Engine::AssetRef& reference : *m_PathAssetReferences)
            if (reference.HasOperation())
                reference.ReleaseAsset();
        *m_PathMaterialPreview = nullptr;
        *m_PathMaterialConfirm = nullptr;
        *m_CrossSpritePreview = nullptr;
        *m_CrossSpriteConfirm = nullptr;
        // The same object and method as in Initialize must be named here, otherwise the handlers
        // would stay registered.
        Messages::Unsubscribe(MapChannel::CHANGE_VISIBILITY, {this, &PlayerMapNavigation::OnMapVisibilityChange});
        if (auto* input = *m_Input)
            input->OnClick().Remove({this, &PlayerMapNavigation::OnGameClick});
        *m_Initialized = false;
    }

    void PlayerMapNavigation::OnDestroy()
    {
        // The flag keeps the teardown from running a second time when DeInitialize was called
        // before the object is destroyed.
        if (*m_Initialized)
            DeInitialize();
        // The local copy keeps the source alive while Cancel runs, even if the field is reset
        // meanwhile.
        if (auto source = *m_MovementInProgress)
            if (!source->IsDisposed())
                source->Cancel();
    }

    void PlayerMapNavigation::ProvideMe(CameraControl* dependency)
    {
        // The first camera provided is kept; a later one is taken only when the held reference is
        // empty.
        if (m_MapCamera.Get() == nullptr && dependency != nullptr)
            m_MapCamera = dependency->MapCamera();
    }

    Engine::Task<> PlayerMapNavigation::LoadPathAssets()
    {
        namespace Load = Miskana::Game::Utils::AddressablesExtensions;
        // The indices used below rely on the order set in Initialize: cross preview, cross
        // confirmed, path preview, path confirmed.
        auto& references = *m_PathAssetReferences;
        // A reference left empty in the settings means no such asset: nothing to load.
        auto sprite = [&](Engine::AssetRef& reference) -> Engine::Task<std::shared_ptr<Engine::Render::Sprite>>
        {
            if (!reference.IsValidKey())
                co_return nullptr;
            auto asset = co_await Load::LoadObject<Engine::SpriteAsset>(reference, false);
            co_return asset != nullptr ? asset->Sprite() : nullptr;
        };
        auto material = [&](Engine::AssetRef& reference) -> Engine::Task<std::shared_ptr<Engine::Render::Material>>
        {
            if (!reference.IsValidKey())
                co_return nullptr;
            auto asset = co_await Load::LoadObject<Engine::MaterialAsset>(reference, false);
            co_return asset != nullptr ? asset->Material() : nullptr;
        };
        // The assets load one after another, and each is stored as soon as it is there. The test
        // after each wait keeps a late result from being written into a destroyed component.
        auto crossPreview = co_await sprite(references[0]);
        if (IsDestroyed())
            co_return;
        *m_CrossSpritePreview = crossPreview;
        auto crossConfirm = co_await sprite(references[1]);
        if (IsDestroyed())
            co_return;
        *m_CrossSpriteConfirm = crossConfirm;
        auto pathPreview = co_await material(references[2]);
        if (IsDestroyed())
            co_return;
        *m_PathMaterialPreview = pathPreview;
        auto pathConfirm = co_await material(references[3]);
        if (IsDestroyed())
            co_return;
        *m_PathMaterialConfirm = pathConfirm;
    }

    bool PlayerMapNavigation::ObjectActive() const
    {
        return Owner() != nullptr && Owner()->ActiveInHierarchy();
    }

    void PlayerMapNavigation::OnGameClick(Input::PointerData pointer)
    {
        // Clicks count just while this object is active, the map is shown and the pointer is not
        // over the UI.
        if (!ObjectActive() || pointer.IsOverUI || !*m_MapVisible)
            return;
        // m_IsMoving is set during a confirmed move, so that move can't be redirected by a click.
        // A free walk doesn't set it and can be replaced at any time.
        if ((*m_Input != nullptr && (*m_Input)->IsPointerOverUI()) || *m_IsMoving)
            return;
        if (*m_Focused)
        {
            // A click on the ground also ends a walk to an object. The source is null when the
            // object had just been previewed, and then there is only focus to clear.
            if (auto source = *m_MovementInProgress)
                source->Cancel();
            ClearFocus();
        }
        *m_IsMovementRestricted = *m_MapService != nullptr && (*m_MapService)->IsMovementRestricted();
        Engine::Render::Camera* camera = m_MapCamera.Get();
        if (camera == nullptr)
            return;
        const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.Position.x, pointer.Position.y, 0.0f});
        // The zero direction makes this a test of the clicked point, limited to the two named
        // layers.
        const Engine::World2D::RaycastHit2D hit = Engine::World2D::Physics2D::Raycast(
            {world.x, world.y}, {0.0f, 0.0f}, 1.0f, Engine::World2D::Layers::GetMask({"Building", "Map"}));
        // Triggers don't catch the click, and a solid collider without an IInteractable is treated
        // as ground.
        if (hit.collider != nullptr && !hit.collider->IsTrigger())
            if (auto* interactable = hit.collider->GetComponent<IInteractable>())
            {
                OnInteractableClick(interactable).Forget();
                return;
            }
        const Engine::Vector3 ground{world.x, world.y, 0.0f};
        // The restriction was read again for this click, so a change in the map service takes
        // effect with the next one.
        if (*m_IsMovementRestricted)
            MoveToPosition(ground).Forget();
        else
            MoveWithTarget(ground).Forget();
    }

    Engine::Task<> PlayerMapNavigation::MoveWithTarget(Engine::Vector3 newPosition)
    {
        IWorldMapMovement* movement = *m_Movement;
        // A click on a place that can't be walked to leaves the marker and any current walk as
        // they are.
        if (movement == nullptr || !movement->IsNavigablePosition(newPosition))
            co_return;
        OnMoveStart();
        SetMarkerVisible(false);
        const Engine::Vector3 flat{newPosition.x, newPosition.y, 0.0f};
        IWorldMap* map = *m_MapService != nullptr ? (*m_MapService)->LoadedMap() : nullptr;
        // With a loaded map the marker snaps to the grid. The walk below uses the marker's
        // position, not the click, so the hero ends where the marker stands.
        SetMarkerPosition(map != nullptr ? map->GetGridPosition(flat) : flat);
        SetMarkerVisible(true);
        const Engine::Vector3 marker = MarkerPosition();
        co_await movement->MoveToDestinationAsync({marker.x, marker.y}, {});
        if (IsDestroyed())
            co_return;
        SetMarkerVisible(false);
    }

    // Walks freely even when movement is restricted: it goes straight to MoveWithTarget, with no
    // preview and no points spent.
    void PlayerMapNavigation::MoveTo(Engine::Vector3 newPosition)
    {
        // The lambda captures nothing on purpose. Its parameters are copied into the coroutine
        // frame, while captures would live in the temporary lambda, which is gone after this
        // statement although the walk still runs.
        [](PlayerMapNavigation* self, Engine::Vector3 position) -> Engine::Task<>
        {
            try
            {
                co_await self->MoveWithTarget(position);
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<PlayerMapNavigation>().Error("{}", error.what());
                throw;
            }
        }(this, newPosition)
                                                                       .Forget();
    }

    Engine::Task<bool> PlayerMapNavigation::MoveToPosition(Engine::Vector3 newPosition)
    {
        // A click close enough to the previewed marker confirms it. The limit is compared with a
        // squared distance, so 0.25 would allow half a unit. A path previewed to an object can't
        // be confirmed by a click on the ground.
        if (!*m_IsInteractableSelected && *m_IsPathSelected &&
            SquaredDistance(MarkerPosition(), newPosition) <= PATH_CONFIRM_MAX_DEVIATION)
            co_return co_await MoveToPreselectedPosition();
        co_await ShowPath(newPosition, {});
        // False tells the caller that the hero has not arrived; a preview alone never counts as
        // arrival.
        co_return false;
    }

    Engine::Task<bool> PlayerMapNavigation::MoveToInteractable(Engine::ObjectRef<IInteractable> target)
    {
        IInteractable* object = target.Get();
        if (object == nullptr)
            co_return false;
        const Engine::Vector3 point = object->InteractionPoint();
        const Engine::Vector3 marker = MarkerPosition();
        const float dx = marker.x - point.x, dy = marker.y - point.y;
        // The click confirms when the marker already lies at this object's interaction point,
        // where ShowPath put it. Only x and y are compared, so a differing z doesn't matter.
        if (*m_IsInteractableSelected && *m_IsPathSelected && dx * dx + dy * dy < SamePointSquared)
            co_return co_await MoveToPreselectedPosition();
        co_await ShowPath(point, target);
        co_return false;
    }

    Engine::Task<> PlayerMapNavigation::ShowPath(Engine::Vector3 newPosition, Engine::ObjectRef<IInteractable> target)
    {
        IWorldMapMovement* movement = *m_Movement;
        if (movement == nullptr)
            co_return;
        // Remembered before the search, so that an object destroyed during the wait can be told
        // from a ground target, whose reference is empty from the start.
        const bool toObject = target.Get() != nullptr;
        // Objects skip this test, so their interaction point may lie on a cell that can't be
        // walked on.
        if (!toObject && !movement->IsNavigablePosition(newPosition))
        {
            ClearPath();
            co_return;
        }
        *m_IsInteractableSelected = toObject;
        SetLineMaterial(*m_PathMaterialPreview);
        SetCrossSprite(*m_CrossSpritePreview);
        SetFlagVisible(false);
        // The movement holds the found path afterwards; its length, the drawn line and the
        // confirmed move all come from GetRemainingPath.
        co_await movement->FindPathToDestinationAsync({newPosition.x, newPosition.y}, {});
        if (IsDestroyed())
            co_return;
        IInteractable* object = target.Get();
        // The object went during the search: no path to preview to where it stood.
        if (toObject && object == nullptr)
        {
            movement->Stop(true);
            ClearPath();
            co_return;
        }
        float length = movement->GetRemainingPath().second;
        // No way there: an endless length prices nothing.
        if (!std::isfinite(length))
        {
            ClearPath();
            co_return;
        }
        // An event pickup is collected from a distance, so that stretch costs nothing. With a
        // reach of 2, a path of 10 is priced as 8, and one of 1.5 as 0, since min keeps the length
        // from going negative.
        if (*m_IsMovementRestricted && IsEventPickup(object))
            length -= std::min(length, object->InteractionRadius() * EVENT_INTERACTABLE_COLLECT_DISTANCE_MULTIPLIER);
        *m_PathCostEstimate = Truncate(length * static_cast<float>(*m_StepCost));
        SetMarkerVisible(!*m_IsInteractableSelected);
        *m_IsPathSelected = true;
        // The position is set even when the marker is hidden for an object, because
        // MoveToInteractable compares it to recognise the confirming click.
        SetMarkerPosition(newPosition);
        *m_PathReporting = Time();
        // Hides the old line until RefreshPathLine draws the new path. The reporting time was just
        // set to now, so the next Update may draw without waiting for the interval.
        if (auto* line = m_LineRender.Get())
            line->SetEnabled(false);
        if (*m_PlayerMapMovementPointsService != nullptr)
        {
            // Green when the balance covers the whole estimate, red when the hero would run out on
            // the way.
            SetCrossColor(Balance() >= *m_PathCostEstimate);
            PublishEstimate(*m_PathCostEstimate);
        }
    }

    Engine::Task<bool> PlayerMapNavigation::MoveToPreselectedPosition()
    {
        // With no points left the path stays previewed, so it can be confirmed once there are
        // points again.
        if (Balance() < 1)
        {
            Messages::Publish(MapChannel::NO_MOVEMENT_POINTS);
            co_return false;
        }
        IWorldMapMovement* movement = *m_Movement;
        if (movement == nullptr)
            co_return false;
        *m_PathReporting = Time();
        // The holder is searched for once and then kept; when none is found, the move goes on
        // without blocking input.
        if (*m_ZelvanScreenHolder == nullptr)
            if (auto* runtime = Engine::Runtime::Current())
                *m_ZelvanScreenHolder = runtime->GetWorld().FindObjectOfType<Screens::ZelvanScreenHolder>();
        if (auto* holder = *m_ZelvanScreenHolder)
        {
            // Input and the back action stay off during the walk; EndConfirmedMove turns both on
            // again.
            holder->SetInputBlocker(true);
            holder->SetBackAction(false);
        }
        SetCrossSprite(*m_CrossSpriteConfirm);
        SetLineMaterial(*m_PathMaterialConfirm);
        SetFlagVisible(true);
        OnMoveStart();
        *m_IsMoving = true;
        movement->StartMoveToSelectedDestination();

        // The walk to an object this move belongs to, if any: its cancellation ends the move.
        const std::shared_ptr<Engine::CancellationTokenSource> walk = *m_MovementInProgress;
        // Points are charged for the distance by which the remaining path shrinks from frame to
        // frame. stepsBuffer gathers the fractions of a point, and consumed counts what this move
        // has charged so far.
        float remaining = movement->GetRemainingPath().second;
        float stepsBuffer = 0.0f;
        int32_t consumed = 0;
        while (true)
        {
            // Tested before the first wait, so a path that is already at its end finishes without
            // spending a point.
            if (Balance() < 1 || movement->ReachedEnd())
            {
                // If the last point is spent on the very step that arrives, the move still counts
                // as reached.
                const bool reached = movement->ReachedEnd();
                if (reached)
                {
                    SetMarkerVisible(false);
                    *m_IsInteractableSelected = false;
                    *m_IsPathSelected = false;
                    SetCrossColor(true);
                }
                else
                {
                    // The rest of the path stays held and drawn, to be confirmed again.
                    movement->Stop(false);
                    SetCrossColor(false);
                    SetFlagVisible(false);
                }
                EndConfirmedMove();
                co_return reached;
            }
            // The balance from before the wait is the upper limit for what this frame may spend.
            const int32_t points = Balance();
            co_await Engine::NextFrame();
            if (IsDestroyed())
                co_return false;
            // Stop() halts the movement before it cancels the walk, so just the state of the move
            // is undone here. A move over open ground has no walk and skips the test.
            if (walk != nullptr && walk->IsCancellationRequested())
            {
                EndConfirmedMove();
                co_return false;
            }
            const float newRemaining = movement->GetRemainingPath().second;
            // With a step cost of 10, moving 0.25 units adds 2.5: two points are charged below and
            // 0.5 waits for the next frames. With a step cost of 0 the buffer never fills and the
            // walk is free.
            stepsBuffer += (remaining - newRemaining) * static_cast<float>(*m_StepCost);
            remaining = newRemaining;
            if (stepsBuffer >= 1.0f)
            {
                int32_t steps = std::min(Truncate(stepsBuffer), points);
                // The total charged in one move stops at the estimate that was shown: with an
                // estimate of 10 and 9 consumed, three more steps become one, and later ones zero.
                if (consumed + steps >= *m_PathCostEstimate)
                    steps = *m_PathCostEstimate - consumed;
                consumed += steps;
                // An estimate without a usable number is the smallest integer and makes steps
                // negative; the clamp turns that into 0. The inner max keeps the upper bound from
                // falling below the lower one, which std::clamp does not allow.
                const int32_t spend = std::clamp(steps, 0, std::max(points, 0));
                if (spend > 0 && *m_CurrencyInventory != nullptr && *m_MapMovementPoints != nullptr)
                    (*m_CurrencyInventory)
                        ->WithReason("map_movement", std::nullopt)
                        ->Spend(**m_MapMovementPoints, spend);
                // Only the fraction is carried on. Whole steps cut off by the limits above are
                // dropped, not charged later.
                stepsBuffer -= std::trunc(stepsBuffer);
            }
        }
    }

    // Undoes what the start of a confirmed move switched on. It serves the arrived, out-of-points
    // and cancelled endings alike, and the published 0 takes back the expected cost.
    void PlayerMapNavigation::EndConfirmedMove()
    {
        *m_IsMoving = false;
        PublishEstimate(0);
        if (auto* holder = *m_ZelvanScreenHolder)
        {
            holder->SetInputBlocker(false);
            holder->SetBackAction(true);
        }
    }

    Engine::Task<> PlayerMapNavigation::OnInteractableClick(IInteractable* clicked)
    {
        // Held weakly from here on: the object may be destroyed during any of the waits.
        const Engine::ObjectRef<IInteractable> target(clicked);
        // The older walk polls its token once a frame, so this one waits a frame to let it notice
        // and unwind before focus moves to the new object.
        if (auto previous = *m_MovementInProgress)
        {
            previous->Cancel();
            co_await Engine::NextFrame();
            if (IsDestroyed())
                co_return;
            ClearFocus();
        }
        IInteractable* interactable = target.Get();
        if (interactable == nullptr)
            co_return;
        *m_FocusedObject = target;
        // Position and radius are copied now, so the walk can go on measuring its distance after
        // the object is gone.
        const Engine::Vector3 point = interactable->InteractionPoint();
        const Engine::Vector3 destination{point.x, point.y, 0.0f};
        const float radius = interactable->InteractionRadius();
        // An event pickup already within its wider reach is collected at once, without a preview
        // or a confirming click.
        if (*m_IsMovementRestricted && IsEventPickup(interactable) && *m_AllowInteract &&
            ReachedTarget(destination, radius * EVENT_INTERACTABLE_COLLECT_DISTANCE_MULTIPLIER))
        {
            interactable->Interact();
            ClearFocus();
            co_return;
        }

        // This walk's own source: a walk that replaces it puts another one in the field.
        const auto source = std::make_shared<Engine::CancellationTokenSource>();
        // Holds an unexpected error until the source has been cleaned up; it is rethrown at the
        // very end.
        std::exception_ptr failure;
        try
        {
            if (auto* focusable = dynamic_cast<Interaction::IFocusable*>(interactable))
                focusable->SetFocus(true);
            *m_Focused = true;
            *m_MovementInProgress = source;
            LoggingConfiguration::GetLogger<PlayerMapNavigation>().Info("Moving to {}", interactable->Name());
            bool reached = true;
            if (!*m_IsMovementRestricted)
            {
                SetMarkerPosition(destination);
                // Returning without an exception counts as reached here, and a cancelled walk
                // arrives in the catch block instead.
                co_await MoveToAsync(destination, source->Token(), radius);
            }
            else
            {
                // The first click on an object just previews the path and gives false, so focus
                // stays on it and no interaction happens. The confirming click comes through this
                // method again.
                reached = co_await MoveToInteractable(target);
                if (IsDestroyed())
                    co_return;
                // The end of the path may still lie outside the interaction radius, so arriving
                // isn't enough to interact.
                reached = reached && ReachedTarget(destination, radius);
            }
            if (!IsDestroyed() && reached)
            {
                // The object is fetched again through the weak reference, since it may have been
                // destroyed on the way.
                if (IInteractable* focused = m_FocusedObject->Get(); focused != nullptr && *m_AllowInteract)
                    focused->Interact();
                ClearFocus();
            }
        }
        catch (const Engine::OperationCanceled&)
        {
            // Cancelling is a normal ending and is not passed on. Focus is left alone here,
            // because the click or the newer walk that cancelled this one clears it.
            if (!IsDestroyed())
                if (IInteractable* focused = m_FocusedObject->Get())
                    LoggingConfiguration::GetLogger<PlayerMapNavigation>().Info("Canceling Moving to {}",
                                                                                focused->Name());
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        // A newer walk may have put its own source into the field, and resetting that would leave
        // it without a way to be cancelled.
        if (!IsDestroyed() && *m_MovementInProgress == source)
            m_MovementInProgress->reset();
        source->Dispose();
        if (failure)
            std::rethrow_exception(failure);
    }

    // Walks until the target is within reach, the movement has ended or the token is cancelled.
    // Cancelling during the walk throws OperationCanceled, while a token cancelled before the
    // start just returns.
    Engine::Task<> PlayerMapNavigation::MoveToAsync(Engine::Vector3 newPosition,
                                                    Engine::CancellationToken cancelationToken, float reachDistance)
    {
        OnMoveStart();
        SetMarkerVisible(false);
        IWorldMapMovement* movement = *m_Movement;
        if (movement == nullptr || cancelationToken.IsCancellationRequested())
            co_return;
        // A hero who stands within reach already needs no new path.
        if ((movement->ReachedEnd() || !movement->CanMove()) && ReachedTarget(newPosition, reachDistance))
            co_return;
        movement->MoveToDestination({newPosition.x, newPosition.y});
        while (true)
        {
            // The first test comes one frame after the destination is set, not right after the
            // call.
            co_await Engine::NextFrame();
            if (IsDestroyed())
                co_return;
            const bool cancelled = cancelationToken.IsCancellationRequested();
            // A movement that ended short of the target also returns normally; otherwise this loop
            // would wait forever for a place that can't be reached.
            if (cancelled || (movement->ReachedEnd() && !movement->CanMove()) ||
                ReachedTarget(newPosition, reachDistance))
            {
                // The movement is stopped before the exception leaves, so a cancelled hero doesn't
                // keep walking.
                movement->Stop(true);
                if (cancelled)
                    throw Engine::OperationCanceled(cancelationToken);
                co_return;
            }
        }
    }

    // Halts the movement first and cancels second, as a confirmed move that sees the cancellation
    // doesn't stop the movement itself.
    void PlayerMapNavigation::Stop()
    {
        if (auto* movement = *m_Movement)
            movement->Stop(true);
        if (auto source = *m_MovementInProgress)
            source->Cancel();
    }

    bool PlayerMapNavigation::ReachedTarget(Engine::Vector3 position, float reachDistance) const
    {
        IWorldMapMovement* movement = *m_Movement;
        if (movement == nullptr)
            return false;
        // Either the hero's own position or his offset centre may be within reach, whichever is
        // nearer. At distances 1.2 and 0.9 a reach of 1 is enough.
        return std::min(Distance(movement->WorldPosition(), position), Distance(OffsetPosition(), position)) <=
               reachDistance;
    }

    Engine::Vector3 PlayerMapNavigation::OffsetPosition() const
    {
        IWorldMapMovement* movement = *m_Movement;
        const Engine::Vector3 at = movement != nullptr ? movement->WorldPosition() : Engine::Vector3();
        return {at.x + m_CenterOffset.x, at.y + m_CenterOffset.y, at.z};
    }

    // Null is allowed and gives false, which ShowPath relies on for ground targets.
    bool PlayerMapNavigation::IsEventPickup(IInteractable* interactable)
    {
        auto* object = dynamic_cast<Interaction::MapInteractableObject*>(interactable);
        return object != nullptr &&
               object->GetComponent<Interaction::Behaviours::TriggerPickupEventPickupBehaviour>() != nullptr;
    }

    // Clearing the selected flag is enough to make the next click preview again, as both confirm
    // tests ask for it. The held path of the movement is not touched here.
    void PlayerMapNavigation::ClearPath()
    {
        *m_IsPathSelected = false;
        SetMarkerVisible(false);
        if (*m_PlayerMapMovementPointsService != nullptr)
            PublishEstimate(0);
    }

    void PlayerMapNavigation::ClearFocus()
    {
        *m_Focused = false;
        // If the object was destroyed the reference yields null, the cast gives null as well, and
        // just the reference is reset.
        if (auto* focusable = dynamic_cast<Interaction::IFocusable*>(m_FocusedObject->Get()))
            focusable->SetFocus(false);
        m_FocusedObject->Reset();
    }

    // Showing the map resets the path just as hiding it does, so no old preview comes back with
    // it.
    void PlayerMapNavigation::OnMapVisibilityChange(bool visible)
    {
        ClearPath();
        if (auto* movement = *m_Movement)
            movement->Stop(true);
        if (auto* line = m_LineRender.Get())
            line->SetEnabled(false);
        *m_MapVisible = visible;
    }

    void PlayerMapNavigation::OnMoveStart()
    {
        Messages::Publish(MapChannel::RECENTER_CAMERA);
    }

    // Falls back to the scaled time of the runtime when there is no time service, and to 0 without
    // a runtime, so callers need no test of their own.
    float PlayerMapNavigation::Time() const
    {
        if (auto* time = *m_TimeService)
            return time->Time();
        auto* runtime = Engine::Runtime::Current();
        return runtime != nullptr ? static_cast<float>(runtime->ScaledTime()) : 0.0f;
    }

    int32_t PlayerMapNavigation::Balance() const
    {
        // Without a wallet or a points currency there are no points to walk with.
        if (*m_CurrencyInventory == nullptr || *m_MapMovementPoints == nullptr)
            return 0;
        return (**m_CurrencyInventory)[**m_MapMovementPoints];
    }

    void PlayerMapNavigation::PublishEstimate(int32_t estimate) const
    {
        // The message takes a pointer to a non-const currency, hence the cast.
        Messages::Publish(MapChannel::CURRENCY_ESTIMATE_LOSS,
                          const_cast<Korvel::Framework::Currencies::GameCurrency*>(*m_MapMovementPoints), estimate);
    }

    Engine::Vector3 PlayerMapNavigation::MarkerPosition() const
    {
        return *m_MarkerPosition;
    }

    // The field is the true position and the scene object merely follows it, so confirming a path
    // works even without a marker object.
    void PlayerMapNavigation::SetMarkerPosition(Engine::Vector3 position)
    {
        *m_MarkerPosition = position;
        if (auto* marker = m_Target.Get())
            marker->SetPosition(position);
    }

    void PlayerMapNavigation::SetMarkerVisible(bool visible)
    {
        if (auto* marker = m_Target.Get(); marker != nullptr && marker->Owner() != nullptr)
            marker->Owner()->SetActive(visible);
    }

    void PlayerMapNavigation::SetFlagVisible(bool visible)
    {
        if (auto* flag = m_TargetFlag.Get(); flag != nullptr && flag->Owner() != nullptr)
            flag->Owner()->SetActive(visible);
    }

    void PlayerMapNavigation::SetCrossColor(bool affordable)
    {
        if (auto* cross = m_TargetCross.Get())
            cross->SetColor(affordable ? Green : Red);
    }

    void PlayerMapNavigation::SetLineMaterial(const std::shared_ptr<Engine::Render::Material>& material)
    {
        // A material that is not loaded yet leaves the current one on the line.
        if (auto* line = m_LineRender.Get(); line != nullptr && material != nullptr)
            line->SetMaterial(material);
    }

    void PlayerMapNavigation::SetCrossSprite(const std::shared_ptr<Engine::Render::Sprite>& sprite)
    {
        if (auto* cross = m_TargetCross.Get(); cross != nullptr && sprite != nullptr)
            cross->SetSprite(sprite);
    }

    void PlayerMapNavigation::Update()
    {
        if (*m_Initialized)
            RefreshPathLine();
    }

    void PlayerMapNavigation::RefreshPathLine()
    {
        Engine::Render::LineRenderer* line = m_LineRender.Get();
        IWorldMapMovement* movement = *m_Movement;
        if (line == nullptr)
            return;
        if (movement == nullptr)
        {
            line->SetPositionCount(0);
            return;
        }
        const auto [list, length] = movement->GetRemainingPath();
        const bool restricted = *m_IsMovementRestricted;
        if (!restricted)
        {
            const Engine::Vector2 velocity = movement->Velocity();
            // With free movement the line shows just while the hero walks. With restricted
            // movement it must also show while he stands, since that is the preview.
            if (velocity.x * velocity.x + velocity.y * velocity.y < SamePointSquared)
            {
                line->SetPositionCount(0);
                return;
            }
        }
        const float now = Time();
        // Limits how often the line is rebuilt. An empty path leaves it as it was last drawn.
        if (now < *m_PathReporting || list.empty())
            return;
        line->SetEnabled(true);
        *m_PathReporting = now + m_PathReportInterval;

        // The first point is where the hero stands already.
        const size_t skip = list.size() > 2 ? 1 : 0;
        // Five points draw the last four, while a path of two keeps both, so that a line is left
        // to draw.
        line->SetPositions(std::vector<Engine::Vector3>(list.begin() + static_cast<std::ptrdiff_t>(skip), list.end()));
        const int count = line->PositionCount();
        // The texture repeats once for each segment: four points make three repeats, so the
        // pattern isn't stretched on long paths.
        if (m_ScaleLine && count >= 1)
            if (const auto& material = line->GetMaterial())
                material->SetMainTextureScale({static_cast<float>(count - 1), 1.0f});

        Engine::Render::LineGradient gradient;
        std::vector<Engine::Render::LineGradient::ColorKey> colors;
        if (restricted)
        {
            const int32_t balance = Balance();
            const float cost = length * static_cast<float>(*m_StepCost);
            // The share of the path the points pay for: 30 points for a cost of 40 give 0.75. A
            // cost of 0 counts as fully paid and avoids dividing by zero.
            const float fraction = cost > 0.0f ? std::min(static_cast<float>(balance) / cost, 1.0f) : 1.0f;
            SetCrossColor(fraction == 1.0f);
            // The first key marks where the points run out and the second colours the rest red.
            // During a confirmed move it stays green even when the last point has just been spent.
            colors.push_back({*m_IsMoving || balance > 0 ? Green : Red, fraction});
            colors.push_back({Red, 1.0f});
        }
        else
        {
            colors.push_back({Green, 1.0f});
        }
        // Half a point's share of the line fades at each end: with five points edge is 0.1, so the
        // line fades in over the first tenth and out over the last. The empty-path test above
        // keeps count from being zero.
        const float edge = 0.5f / static_cast<float>(count);
        gradient.SetKeys(std::move(colors), {{0.0f, 0.0f}, {1.0f, edge}, {1.0f, 1.0f - edge}, {0.0f, 1.0f}});
        line->SetColorGradient(std::move(gradient));
    }
} // namespace Scripts::Runtime::Map
