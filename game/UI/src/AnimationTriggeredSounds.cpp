/*
 * Plays the sound at a given index of the Sounds list.
 */
#include "game/UI/AnimationTriggeredSounds.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Scripts::UI
{
    void AnimationTriggeredSounds::PlaySoundEffect(int32_t id)
    {
        const auto length = static_cast<int64_t>(Sounds.size());
        // The length is signed, so an empty list gives an upper bound of -1 and rejects every id.
        // With three sounds, ids 0 to 2 pass.
        if (id < 0 || id > length - 1)
        {
            Engine::Console::Error(
                fmt::format("id of PlaySoundEffect is out of bounds -> ID: {} , array length == {}", id, length));
            return;
        }
        if (auto* sound = Sounds[static_cast<size_t>(id)].Get())
            sound->Play();
    }
} // namespace Scripts::UI
