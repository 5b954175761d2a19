/*
 * Switches an object's animator between its default controller and a ship controller that is
 * loaded on first need. SwapVisuals changes what it can at once through DoTheSwap, and the
 * LoadOverride routine puts the ship controller on the animator when its load succeeds. The two
 * meet in the cached controller and in m_IsInWater, which holds the look last asked for.
 */
#include "game/Map/PlayerShipVisualSwapper.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/Map/PlayerSounds.h"
#include "game/Utils/AssetReferenceExtension.h"

namespace Scripts::Runtime::Map
{
    namespace
    {
        const int HideId = Engine::Animator::StringToHash("Hide");
    }

    void PlayerShipVisualSwapper::SwapVisuals(bool swapToShip)
    {
        if (m_SwappingRoutine->IsRunning())
            StopRoutine(*m_SwappingRoutine);
        *m_SwappingRoutine = {};
        if (swapToShip && *m_ShipAnimatorControllerOverrideCached == nullptr)
            *m_SwappingRoutine = StartRoutine(LoadOverride(swapToShip));
        DoTheSwap(swapToShip);
    }

    Engine::Routine PlayerShipVisualSwapper::LoadOverride(bool swapToShip)
    {
        Engine::AssetRef& reference = m_ShipAnimatorControllerOverrideReference;
        // A routine stopped in mid-load leaves its operation on the reference, so a later run
        // takes that one up instead of starting a second load.
        const Engine::AssetOp<Engine::AnimatorController> load =
            reference.HasOperation() ? Engine::AssetOp<Engine::AnimatorController>(reference.OperationHandle().State())
                                     : reference.LoadAssetAsync<Engine::AnimatorController>();
        while (!load.IsDone())
            co_yield nullptr;
        if (!load.Succeeded())
            co_return;
        *m_ShipAnimatorControllerOverrideCached = load.Result();
        if (m_IsInWater == swapToShip)
            if (Engine::Animator* animator = m_Animator.Get())
                animator->SwapController(*m_ShipAnimatorControllerOverrideCached);
    }

    void PlayerShipVisualSwapper::DoTheSwap(bool swapToShip)
    {
        // With no ship controller cached yet, the animator keeps the one it has, while the
        // effects, m_IsInWater and the sound flag already turn to ship; LoadOverride then supplies
        // the controller.
        const auto& ship = *m_ShipAnimatorControllerOverrideCached;
        if (!swapToShip || ship != nullptr)
            if (Engine::Animator* animator = m_Animator.Get())
                animator->SwapController(swapToShip ? ship : m_DefaultAnimatorController);
        if (Engine::SceneObject* effects = m_ShipFxGO.Get())
            effects->SetActive(swapToShip);
        m_IsInWater = swapToShip;
        if (PlayerSounds* sounds = m_Sounds.Get())
            sounds->IsShip = swapToShip;
    }

    void PlayerShipVisualSwapper::Hide(bool hide)
    {
        if (Engine::Animator* animator = m_Animator.Get())
            animator->SetBool(HideId, hide);
    }

    void PlayerShipVisualSwapper::OnDestroy()
    {
        // A load stopped before it ended holds its user too, so any load is given back.
        Utils::AssetReferenceExtension::ReleaseAssetSafe(&m_ShipAnimatorControllerOverrideReference);
        *m_ShipAnimatorControllerOverrideCached = nullptr;
    }
} // namespace Scripts::Runtime::Map
