/*
 * Treats consent as answered at once: InitializeAsync sets the flag that TryShowDialogAsync then
 * reads, and both return finished tasks, so neither waits.
 */
#include "game/Analytics/GoogleConsentService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Analytics
{
    Engine::Task<> GoogleConsentService::InitializeAsync()
    {
        Boothstrap::StandIns::Say("consent", "the real service would request the consent information; it counts as "
                                             "answered on the desktop (stand-in)");
        m_Initialized = true;
        return Engine::Task<>::CompletedTask();
    }

    Engine::Task<bool> GoogleConsentService::TryShowDialogAsync()
    {
        // A call made before InitializeAsync, or while an error text is held, yields false and not
        // an exception.
        if (!m_Error.empty() || !m_Initialized)
            return Engine::Task<bool>::FromResult(false);
        // No form is required once the consent is answered.
        return Engine::Task<bool>::FromResult(true);
    }
} // namespace Scripts::Runtime::Analytics
