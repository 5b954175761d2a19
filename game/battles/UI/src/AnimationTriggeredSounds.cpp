/*
 * Plays one sound from a list by its index, logging an error for an index outside it.
 */
#include "game/UI/AnimationTriggeredSounds.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <fmt/format.h>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI
{
    void AnimationTriggeredSounds::PlaySoundEffect(int32_t id)
    {
        // Signed, so an empty list gives a last index of -1 and every id is refused.
        const auto length = static_cast<int64_t>(Sounds.size());
        if (id < 0 || id > length - 1)
        {
            LoggingConfiguration::GetLogger<AnimationTriggeredSounds>().Error(
                "id of PlaySoundEffect is out of bounds -> ID: {} , array length == {}", id, length);
            return;
        }
        if (auto* sound = Sounds[static_cast<size_t>(id)].Get())
            sound->Play();
    }
} // namespace Scripts::UI
