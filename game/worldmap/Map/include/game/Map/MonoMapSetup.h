#pragma once

namespace Scripts::Runtime::Map
{
    class MapInstance;

    // What the map service hands a loaded scene's root when it sets the map up.
    class MonoMapSetup
    {
    public:
        MapInstance* Map = nullptr;
        // The saved camera zoom.
        float ZoomAmount = 0.0f;
    };
} // namespace Scripts::Runtime::Map
