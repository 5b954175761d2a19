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

        const std::vector<EffectRequest>& Played() const { return m_Played; }
        void Clear() { m_Played.clear(); }

    private:
        std::vector<EffectRequest> m_Played;
    };
} // namespace Engine::Audio
