#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Korvel::Framework::ScreenManager
{
    // A view of the older manager: an object with its transform.
    class IScreenView
    {
    public:
        virtual ~IScreenView() = default;
        virtual Engine::SceneObject* ViewObject() const = 0;
    };
} // namespace Korvel::Framework::ScreenManager
