#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace Engine::Audio
{
    struct AudioClip;
}

namespace Scripts::Runtime::Map
{
    class IWorldMapMovement;

    // Footsteps (or, on water, the ship) while the hero moves: one clip after another, never
    // the same twice in a row when there is a choice.
    class PlayerSounds : public Engine::Behaviour<PlayerSounds>
    {
    public:
        // Authored; each group holds at least one clip.
        std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> m_SoundGroup;
        std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> m_SoundGroupShip;
        // Set by the ship swapper.
        bool IsShip = false;

        int MovementSound() const { return m_MovementSound; }

    protected:
        void Start() override;
        void Update() override;
        void OnDisable() override;

    private:
        IWorldMapMovement* m_PlayerMovement = nullptr;
        bool m_Moving = false;
        int m_MovementSound = -1;
        float m_SoundChange = 0;
    };
} // namespace Scripts::Runtime::Map
