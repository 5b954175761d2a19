#pragma once

#include "game/Events/StaticArgs.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::Events
{
    // The hero that gained a level (HERO_LEVELED_UP); one shared instance serves every message.
    class HeroLevelUpArgs : public Runtime::Events::StaticArgs<HeroLevelUpArgs>
    {
    public:
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero = nullptr;

        static HeroLevelUpArgs* Create(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
        {
            HeroLevelUpArgs& shared = Shared();
            shared.Hero = hero;
            return &shared;
        }
    };
} // namespace Scripts::Events
