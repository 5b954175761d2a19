#pragma once

#include "engine/core/Transient.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/Screens/IMusicConnection.h"

#include <optional>
#include <string>

namespace Scripts::UI
{
    // Starts its screen's music set (connection) whenever the screen comes on top.
    class SoundFader : public Engine::Behaviour<SoundFader, Korvel::Framework::Screens::ScreenWidget>,
                       public Runtime::Screens::IMusicConnection
    {
    public:
        std::string Connection = "Default";

        // A name replaces the connection, remembering the first one it replaced; an empty
        // name goes back to that one (or leaves the connection when none was replaced).
        void SetConnection(const std::string& connection) override;

    protected:
        void OnShow(bool isOnTop) override;

    private:
        std::optional<std::string> m_DefaultConnection;
    };
} // namespace Scripts::UI
