#pragma once

#include "game/Events/StaticArgs.h"

#include <string>

namespace Scripts::Runtime::Events
{
    // The texts of a map info dialog.
    class MapInfoDialogArgs : public StaticArgs<MapInfoDialogArgs>
    {
    public:
        std::string Caption;
        std::string Description;

        static MapInfoDialogArgs* Create(std::string caption, std::string description);
    };
} // namespace Scripts::Runtime::Events
