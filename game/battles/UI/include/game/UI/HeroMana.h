#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}

namespace Scripts::UI
{
    // Writes a hero's maximum mana into a text.
    class HeroMana : public Engine::Behaviour<HeroMana>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> ManaCount;

        // The MaxMana property's value in the invariant culture ("12", "12.5"); nothing
        // without a text.
        void SetMana(External_Assets::HexCombat::Scripts::Core::IPlayerHero& hero);
    };
} // namespace Scripts::UI
