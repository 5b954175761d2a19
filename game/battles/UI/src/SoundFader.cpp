/*
 * Plays a sound connection when its screen is shown on top; the connection can be overridden, and
 * an empty string brings the default back.
 */
#include "game/UI/SoundFader.h"

#include "engine/audio/SoundManager.h"

namespace Scripts::UI
{
    void SoundFader::SetConnection(const std::string& connection)
    {
        if (!connection.empty())
        {
            // Only the first override saves the default: after "A", then "B", then an empty
            // string, the initial connection returns, not "A".
            if (!m_DefaultConnection.has_value())
                m_DefaultConnection = Connection;
            Connection = connection;
        }
        else if (m_DefaultConnection.has_value())
        {
            Connection = *m_DefaultConnection;
        }
    }

    void SoundFader::OnShow(bool isOnTop)
    {
        if (isOnTop)
            Engine::Audio::SoundManager::PlayConnection(Connection, true, 0);
    }
} // namespace Scripts::UI
