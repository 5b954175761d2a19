/*
 * Writes a hero's level or name into the linked texts.
 */
#include "game/Screens/HeroHeader.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    // A null hero is accepted and blanks the level.
    void HeroHeader::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber)
    {
        m_Hero = hero;
        m_PlayerNumber = playerNumber;
        if (Engine::UI::Text* level = LevelText.Get())
            level->SetText(hero != nullptr ? std::to_string(hero->Level()) : "");
    }

    // Writes the name alone, so the stored hero, the player number and the level text stay as the
    // other overload left them.
    void HeroHeader::SetHero(const External_Assets::HexCombat::Scripts::Core::Players::Hero& card)
    {
        if (Engine::UI::Text* name = NameText.Get())
            name->SetText(card.DisplayName());
    }
} // namespace Scripts::Runtime::Screens
