#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Interactables/MapInetractableType.h"

#include <string>

namespace Scripts::Runtime::Map
{
    // An object the detector found near the hero.
    struct SeekTarget
    {
        std::string Name;
        Interaction::IMapInteractable* Object = nullptr;
        Interactables::MapInetractableType Type = Interactables::MapInetractableType::Other;
        // The object's component, to tell when it has been destroyed since it was found.
        Engine::ObjectRef<Engine::Component> Component;
    };
} // namespace Scripts::Runtime::Map
