#pragma once

#include "engine/async/Task.h"

#include <any>

namespace Korvel::Framework::Persistence
{
    // The manager's handle on one registered object.
    class IPersistentObjectDefinition
    {
    public:
        virtual ~IPersistentObjectDefinition() = default;

        virtual bool IsLoaded() const = 0;
        virtual void Save() = 0;
        virtual void Load() = 0;
        virtual Engine::Task<void> SaveAsync() = 0;
        virtual Engine::Task<void> LoadAsync() = 0;

        // Tells the object that nothing usable was loaded, so it takes its initial state.
        // The bulk load uses it for a record whose stored text cannot be read.
        virtual void FallBackToInitialState() = 0;
    };

    class IPersistentObjectDefinitionDescriptor
    {
    public:
        virtual ~IPersistentObjectDefinitionDescriptor() = default;
        virtual std::any GetState() = 0;
        virtual void OverrideState(std::any newState) = 0;
    };
} // namespace Korvel::Framework::Persistence
