#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace Scripts::Runtime::Utils
{
    // Hands the main camera to the camera user on each listed object when it is created.
    // Objects without one, and missing entries, are skipped.
    class CameraInjector : public Engine::Behaviour<CameraInjector>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Objects;

    protected:
        void Awake() override;
    };
} // namespace Scripts::Runtime::Utils
