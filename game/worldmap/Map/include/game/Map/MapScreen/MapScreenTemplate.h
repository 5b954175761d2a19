#pragma once

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Screens
{
    // The map screen's template with every widget of the map's own; the screens above the map
    // add the navigation bar and the campaign and merchant buttons.
    Engine::SceneObject* BuildMapScreenTemplate();
} // namespace Scripts::Runtime::Screens
