#pragma once

#include "engine/core/Vector2.h"

#include <string>

namespace Engine
{
    class SceneObject;

    // A component that answers messages sent to its object by name.
    class INamedMessageReceiver
    {
    public:
        virtual ~INamedMessageReceiver() = default;
        // True when the component has a method of that name and ran it.
        virtual bool ReceiveMessage(const std::string& name, Vector2 argument) = 0;
    };

    // Sends the message to every receiving component of the object, in component order;
    // an object without a receiver (or none at all) is no error. True when one took it.
    bool SendMessage(SceneObject* target, const std::string& name, Vector2 argument);
} // namespace Engine
