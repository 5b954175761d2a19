/*
 * Records each request instead of sounding it, and ends unlooped effects at once.
 */
#include "engine/audio/SilentBackend.h"

namespace Engine::Audio
{
    void SilentBackend::PlayEffect(const EffectRequest& request)
    {
        m_Played.push_back(request);
        if (request.OnEnd && !request.Loop)
            request.OnEnd();
    }
} // namespace Engine::Audio
