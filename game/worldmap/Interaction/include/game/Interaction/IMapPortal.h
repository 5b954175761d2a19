#pragma once

namespace Scripts::Runtime::Interaction
{
    // What makes a map object a portal to other maps. The portal behaviour itself lives with the
    // campaigns, above the map; the map only asks whether an object carries one.
    class IMapPortal
    {
    public:
        virtual ~IMapPortal() = default;
    };
} // namespace Scripts::Runtime::Interaction
