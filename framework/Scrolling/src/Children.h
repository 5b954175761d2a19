#pragma once

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Korvel::Framework::Scrolling
{
    // Destroys every child of the object at once, last first.
    inline void DestroyChildrenNow(Engine::SceneObject* parent)
    {
        Engine::Transform* transform = parent->GetTransform();
        for (size_t i = transform->ChildCount(); i-- > 0;)
            Engine::DestroyNow(transform->GetChild(i)->Owner());
    }
} // namespace Korvel::Framework::Scrolling
