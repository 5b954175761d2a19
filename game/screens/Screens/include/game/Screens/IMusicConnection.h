#pragma once

#include <string>

namespace Scripts::Runtime::Screens
{
    // The music set a screen plays when it comes on top, as screens below the music widget set it.
    class IMusicConnection
    {
    public:
        virtual ~IMusicConnection() = default;
        // A name replaces the music set; an empty one goes back to the screen's own.
        virtual void SetConnection(const std::string& connection) = 0;
    };
} // namespace Scripts::Runtime::Screens
