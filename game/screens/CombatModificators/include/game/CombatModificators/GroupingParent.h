#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace Scripts::UI::CombatModificators
{
    // Where a group panel puts the views of the groups with this key.
    struct GroupingParent
    {
        std::string Key;
        Engine::ObjectRef<Engine::SceneObject> Parent;
    };
} // namespace Scripts::UI::CombatModificators
