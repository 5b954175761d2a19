#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/Core/INeed.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Input/PointerData.h"
#include "game/Interaction/IInteractable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Input
{
    class IInputService;
}
namespace Scripts::Runtime::Screens
{
    class ZelvanScreenHolder;
}
namespace Scripts::Runtime::Services::AutoHeal
{
    class IPlayerMapMovementPointsService;
}

namespace Scripts::Runtime::Map
{
    class CameraControl;
    class IMapService;
    class IWorldMapMovement;

    // Turns the player's taps on the world map into hero movement. On a free map a tap walks
    // at once; on a map that restricts movement the first tap previews the path and its cost
    // in movement points and a second tap on the spot walks it, paying step by step. A tapped
    // map object is walked to and used on arrival. The remaining path is drawn as a line. The
    // walks are member coroutines, which keep the component; they test IsDestroyed after each
    // wait. The tapped object is held weakly: one destroyed during a wait is not used.
    class PlayerMapNavigation : public Engine::Behaviour<PlayerMapNavigation>,
                                public Boothstrap::IInitializableContext,
                                public Korvel::Framework::Core::INeed<CameraControl*>
    {
    public:
        ENGINE_DECLARE_BASES(PlayerMapNavigation, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::INeed<CameraControl*>);

        // Largest squared distance between a ground tap and the previewed destination that
        // still confirms the preview.
        static constexpr float PATH_CONFIRM_MAX_DEVIATION = 1.5f;
        // An event pick-up is collected from this many times its interaction radius.
        static constexpr float EVENT_INTERACTABLE_COLLECT_DISTANCE_MULTIPLIER = 1.5f;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Takes the controller's map camera unless one is authored.
        void ProvideMe(CameraControl* dependency) override;

        // Walks to the object and uses it within its radius (on a restricted map the first
        // call previews, the second walks).
        Engine::Task<> OnInteractableClick(Interaction::IInteractable* interactable);
        void AllowInteract(bool interact) { *m_AllowInteract = interact; }
        // Halts the hero, forgets his path and cancels a walk to an object.
        void Stop();
        // Free walk to the grid cell of the position; a position off the walkable ground does
        // nothing.
        Engine::Task<> MoveWithTarget(Engine::Vector3 newPosition);
        // Walks until within reachDistance; a cancelled token ends it with OperationCanceled.
        Engine::Task<> MoveToAsync(Engine::Vector3 newPosition, Engine::CancellationToken cancelationToken,
                                   float reachDistance);
        // MoveWithTarget without waiting; a failure is logged and handed to the unobserved
        // errors.
        void MoveTo(Engine::Vector3 newPosition);

        Engine::Render::Camera* MapCamera() const { return m_MapCamera.Get(); }
        IWorldMapMovement* Movement() const { return *m_Movement; }
        Interaction::IInteractable* FocusedObject() const { return m_FocusedObject->Get(); }

        // State read by the map screen and by tests.
        bool IsMoving() const { return *m_IsMoving; }
        bool IsPathSelected() const { return *m_IsPathSelected; }
        bool IsInteractableSelected() const { return *m_IsInteractableSelected; }
        bool IsFocused() const { return *m_Focused; }
        bool MapVisible() const { return *m_MapVisible; }
        int32_t PathCostEstimate() const { return *m_PathCostEstimate; }

        // Authored.
        Engine::ObjectRef<Engine::Render::Camera> m_MapCamera;
        // The destination marker; carries the cross.
        Engine::ObjectRef<Engine::Transform> m_Target;
        Engine::ObjectRef<Engine::Render::LineRenderer> m_LineRender;
        // Tiles the line's texture along its length.
        bool m_ScaleLine = false;
        // From the hero's position to his visual centre.
        Engine::Vector2 m_CenterOffset;
        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_TargetCross;
        // Shown at the destination of a confirmed move.
        Engine::ObjectRef<Engine::Transform> m_TargetFlag;
        // Seconds between redraws of the path line.
        float m_PathReportInterval = 0.25f;

    protected:
        void Update() override;
        void OnDestroy() override;

    private:
        void OnGameClick(Input::PointerData pointer);
        Engine::Task<bool> MoveToPosition(Engine::Vector3 newPosition);
        Engine::Task<bool> MoveToInteractable(Engine::ObjectRef<Interaction::IInteractable> target);
        Engine::Task<> ShowPath(Engine::Vector3 newPosition, Engine::ObjectRef<Interaction::IInteractable> target);
        // Refused, with the no-points message, while no movement point is left.
        Engine::Task<bool> MoveToPreselectedPosition();
        // What every exit of a confirmed move releases.
        void EndConfirmedMove();
        void ClearPath();
        void ClearFocus();
        void OnMapVisibilityChange(bool visible);
        void OnMoveStart();
        bool ReachedTarget(Engine::Vector3 position, float reachDistance) const;
        Engine::Vector3 OffsetPosition() const;
        Engine::Task<> LoadPathAssets();
        float Time() const;
        int32_t Balance() const;
        void PublishEstimate(int32_t estimate) const;
        void SetMarkerVisible(bool visible);
        Engine::Vector3 MarkerPosition() const;
        void SetMarkerPosition(Engine::Vector3 position);
        void SetFlagVisible(bool visible);
        void SetCrossColor(bool affordable);
        void SetLineMaterial(const std::shared_ptr<Engine::Render::Material>& material);
        void SetCrossSprite(const std::shared_ptr<Engine::Render::Sprite>& sprite);
        void RefreshPathLine();
        bool ObjectActive() const;
        static bool IsEventPickup(Interaction::IInteractable* interactable);

        Engine::Transient<IWorldMapMovement*> m_Movement{nullptr};
        Engine::Transient<Engine::ObjectRef<Interaction::IInteractable>> m_FocusedObject;
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<Input::IInputService*> m_Input{nullptr};
        Engine::Transient<IMapService*> m_MapService{nullptr};
        Engine::Transient<Services::AutoHeal::IPlayerMapMovementPointsService*> m_PlayerMapMovementPointsService{
            nullptr};
        Engine::Transient<Screens::ZelvanScreenHolder*> m_ZelvanScreenHolder{nullptr};
        Engine::Transient<Currencies::ICurrencyInventory*> m_CurrencyInventory{nullptr};
        // Owned by the walk to an object that made it; shared so that a finishing walk can
        // tell whether the field still holds its own source.
        Engine::Transient<std::shared_ptr<Engine::CancellationTokenSource>> m_MovementInProgress;
        Engine::Transient<bool> m_Focused{false};
        Engine::Transient<float> m_PathReporting{0.0f};
        Engine::Transient<bool> m_MapVisible{true};
        Engine::Transient<bool> m_AllowInteract{true};
        Engine::Transient<bool> m_IsMoving{false};
        Engine::Transient<bool> m_IsMovementRestricted{false};
        Engine::Transient<bool> m_IsInteractableSelected{false};
        Engine::Transient<bool> m_IsPathSelected{false};
        Engine::Transient<int32_t> m_StepCost{0};
        Engine::Transient<std::shared_ptr<Engine::Render::Material>> m_PathMaterialPreview;
        Engine::Transient<std::shared_ptr<Engine::Render::Material>> m_PathMaterialConfirm;
        Engine::Transient<std::shared_ptr<Engine::Render::Sprite>> m_CrossSpritePreview;
        Engine::Transient<std::shared_ptr<Engine::Render::Sprite>> m_CrossSpriteConfirm;
        Engine::Transient<const Korvel::Framework::Currencies::GameCurrency*> m_MapMovementPoints{nullptr};
        Engine::Transient<int32_t> m_PathCostEstimate{0};
        // Where the marker stands, also without an authored marker.
        Engine::Transient<Engine::Vector3> m_MarkerPosition;
        // The path assets' references, kept while their loads are held.
        Engine::Transient<std::array<Engine::AssetRef, 4>> m_PathAssetReferences;
        Engine::Transient<bool> m_Initialized{false};
    };
} // namespace Scripts::Runtime::Map
