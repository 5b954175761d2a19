#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Map/MapState.h"

namespace Scripts::Runtime::Map
{
    // One map of a list: its name, whether it is locked, the current one, completed or new, and
    // its progress label. Each part may be absent.
    class MapInstanceDetail : public Engine::Behaviour<MapInstanceDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> MapName;
        Engine::ObjectRef<Engine::UI::Text> ProgressLabel;
        Engine::ObjectRef<Engine::SceneObject> Locked;
        Engine::ObjectRef<Engine::SceneObject> Selected;
        Engine::ObjectRef<Engine::SceneObject> Completed;
        Engine::ObjectRef<Engine::SceneObject> New;

        void SetMapInstance(const MapState& state);
        // The progress of the map last set, as a whole percentage.
        void RefreshProgress();

        const MapState& Instance() const { return m_State; }

    private:
        MapState m_State;
    };
} // namespace Scripts::Runtime::Map
