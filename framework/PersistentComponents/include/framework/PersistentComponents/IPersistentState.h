#pragma once

#include "engine/core/Event.h"
#include "framework/PersistentComponents/PersistentStateChangedEventArgs.h"

#include <memory>
#include <string>

namespace Korvel::Framework::ScriptableAssets::Persistence
{
    class IPersistentState;

    using StateChangedEvent =
        Engine::Event<const IPersistentState*, const SerializedModels::PersistentStateChangedEventArgs&>;

    // A cloneable state that announces its own changes.
    class IPersistentState
    {
    public:
        virtual ~IPersistentState() = default;
        virtual std::shared_ptr<IPersistentState> Clone() const = 0;
        // Raised with the state and what changed when its content changes.
        virtual StateChangedEvent& OnStateChanged() = 0;
        virtual std::string ToString() const = 0;
    };
} // namespace Korvel::Framework::ScriptableAssets::Persistence
