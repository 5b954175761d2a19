#pragma once

#include "engine/core/Component.h"
#include "framework/Persistence/IPersistentObject.h"

namespace Korvel::Framework::Goals
{
    // A scene component that keeps goals and saves them through the persistence manager it
    // registers with.
    class GoalManagerBase : public Engine::Component, public virtual Persistence::IPersistentObject
    {
    };
} // namespace Korvel::Framework::Goals
