#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/Interfaces/IIdentificable.h"
#include "game/Interaction/IInteractable.h"

#include <string>

namespace Scripts::Runtime::Interaction
{
    // A map object with an id, which its map's authored records are keyed by.
    class IMapInteractable : public virtual IInteractable, public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // Raised with the object when it is destroyed.
        virtual Engine::Event<IMapInteractable*>& OnDestroyed() = 0;
        virtual bool CountsAsMapProgress() const = 0;
        virtual bool UseAsActiveId() const = 0;
        // Runs after the object's records were handed to it.
        virtual void Initialize() = 0;
        // Renames the object's scene object.
        virtual void SetName(std::string name) = 0;
        virtual void SetInteractionPoint(Engine::Vector3 position) = 0;
        // The object's component on the scene.
        virtual Engine::Component* MonoObject() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
