#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"

#include <memory>

namespace Engine
{
    class Animator;
    class AnimatorController;
} // namespace Engine

namespace Scripts::Runtime::Map
{
    class PlayerSounds;

    // Switches the hero between his land figure and a ship. The ship's animations come
    // from a controller override loaded on the first swap to water; until it is there the
    // ship effects and sounds show already.
    class PlayerShipVisualSwapper : public Engine::Behaviour<PlayerShipVisualSwapper>
    {
    public:
        void SwapVisuals(bool swapToShip);
        void Hide(bool hide);
        bool IsInWater() const { return m_IsInWater; }

        Engine::ObjectRef<Engine::Animator> m_Animator;
        std::shared_ptr<const Engine::AnimatorController> m_DefaultAnimatorController;
        Engine::AssetRef m_ShipAnimatorControllerOverrideReference;
        Engine::ObjectRef<Engine::SceneObject> m_ShipFxGO;
        Engine::ObjectRef<PlayerSounds> m_Sounds;

    protected:
        void OnDestroy() override;

    private:
        Engine::Routine LoadOverride(bool swapToShip);
        void DoTheSwap(bool swapToShip);

        bool m_IsInWater = false;
        Engine::Transient<std::shared_ptr<const Engine::AnimatorController>> m_ShipAnimatorControllerOverrideCached;
        Engine::Transient<Engine::RoutineHandle> m_SwappingRoutine;
    };
} // namespace Scripts::Runtime::Map
