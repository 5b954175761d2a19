#pragma once

#include <map>
#include <typeindex>

namespace Engine
{
    class SceneObject;
}

namespace Korvel::Framework::ScreenManager
{
    using ScreenPrefabs = std::map<std::type_index, Engine::SceneObject*>;

    // Where the older manager's templates come from.
    class IScreenLoader
    {
    public:
        virtual ~IScreenLoader() = default;
        virtual ScreenPrefabs GetScreenPrefabs() = 0;
    };
} // namespace Korvel::Framework::ScreenManager
