#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map::Interaction
{
    // The behaviour of a map object guarded by other objects (the enemies around it). Only
    // the count of guards still there is read here.
    class GuardableBaseInteractionBehaviour : public Engine::Behaviour<GuardableBaseInteractionBehaviour>
    {
    public:
        // The guards that still exist.
        int32_t Guardsleft() const;

        // Authored: the guard objects.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Guards;
    };
} // namespace Scripts::Runtime::Map::Interaction
