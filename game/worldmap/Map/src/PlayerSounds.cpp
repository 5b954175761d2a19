/*
 * Plays movement sounds back to back while the movement component reports speed. Each clip is
 * drawn at random from the group that IsShip selects. m_SoundChange counts down the clip's length,
 * and the next draw waits for it to run out.
 */
#include "game/Map/PlayerSounds.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/runtime/Time.h"
#include "game/Map/IWorldMapMovement.h"

namespace Scripts::Runtime::Map
{
    void PlayerSounds::Start()
    {
        m_PlayerMovement = GetComponent<IWorldMapMovement>();
    }

    void PlayerSounds::OnDisable()
    {
        m_Moving = false;
        m_SoundChange = 0;
    }

    void PlayerSounds::Update()
    {
        if (m_PlayerMovement == nullptr)
            return;
        const Engine::Vector2 velocity = m_PlayerMovement->Velocity();
        if (velocity.x * velocity.x + velocity.y * velocity.y < 1e-10f)
        {
            if (m_Moving)
            {
                m_Moving = false;
                // No index equals -1, so the next walk may open with any clip of the group.
                m_MovementSound = -1;
                m_SoundChange = 0;
            }
            return;
        }
        m_Moving = true;
        const auto& group = IsShip ? m_SoundGroupShip : m_SoundGroup;
        if (m_SoundChange > 0)
        {
            m_SoundChange -= Engine::Time::DeltaTime();
            return;
        }
        // An empty group has nothing to draw from: stay silent rather than draw from nothing.
        if (group.empty())
            return;
        const int count = static_cast<int>(group.size());
        int index = Engine::Random::Range(0, count);
        // Draws again until the clip differs from the last; a group of one would loop for ever
        // without the count check.
        while (index == m_MovementSound && count > 1)
            index = Engine::Random::Range(0, count);
        m_MovementSound = index;
        const auto& clip = group[static_cast<size_t>(index)];
        Engine::Audio::SoundManager::PlayEffect(clip);
        m_SoundChange = clip != nullptr ? clip->Length : 0.0f;
    }
} // namespace Scripts::Runtime::Map
