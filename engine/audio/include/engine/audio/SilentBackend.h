#pragma once

#include "engine/audio/IAudioBackend.h"

#include <vector>

namespace Engine::Audio
{
    // Plays nothing and keeps every request, so headless runs need no audio device and
    // tests can see what would have sounded. End callbacks run at once.
    class SilentBackend final : public IAudioBackend
    {
    public:
        void PlayEffect(const EffectRequest& request) override;
        void PlayConnection(const ConnectionRequest& request) override { m_Connections.push_back(request); }

        const std::vector<EffectRequest>& Played() const { return m_Played; }
        // The music sets asked for, in order.
        const std::vector<ConnectionRequest>& Connections() const { return m_Connections; }
        void Clear()
        {
            m_Played.clear();
            m_Connections.clear();
        }

    private:
        std::vector<EffectRequest> m_Played;
        std::vector<ConnectionRequest> m_Connections;
    };
} // namespace Engine::Audio
