/*
 * Writes the hero's maximum mana, not the current amount, into the label, and does nothing when no
 * label is assigned.
 */
#include "game/UI/HeroMana.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/HeroProperties.h"

namespace Scripts::UI
{
    void HeroMana::SetMana(External_Assets::HexCombat::Scripts::Core::IPlayerHero& hero)
    {
        using External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType;
        if (Engine::UI::Text* text = ManaCount.Get())
            text->SetText(hero.Properties()[HeroPropertyType::MaxMana].ToString());
    }
} // namespace Scripts::UI
