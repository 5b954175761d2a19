/*
 * Fills hero headers either from a player's hero or from a bare hero definition, and adds the
 * fraction and description in the extended header. Player data such as level, mana and rank comes
 * from the hero itself, while name and icon come from its definition. The fraction views share one
 * helper, so an absent fraction is cleared the same way in both.
 */
#include "game/CardWidgets/HeroHeader.h"

#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Heroes/Fraction.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void HeroHeader::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber)
    {
        m_Hero = hero;
        m_PlayerNumber = playerNumber;
        // A null hero empties the level text, while name, icon, mana and rank keep their last
        // contents.
        if (Engine::UI::Text* level = LevelText.Get())
            level->SetText(hero != nullptr ? std::to_string(hero->Level()) : "");
        // A hero may lack a definition; name and icon are then skipped, but level, mana and rank
        // are still shown.
        const auto* definition = hero != nullptr ? hero->Hero() : nullptr;
        if (Engine::UI::Text* name = NameText.Get(); name != nullptr && definition != nullptr)
            name->SetText(definition->DisplayName());
        if (Engine::UI::Image* icon = Icon.Get(); icon != nullptr && definition != nullptr)
            icon->SetSprite(definition->Icon());
        if (Engine::UI::Text* mana = ManaText.Get(); mana != nullptr && hero != nullptr)
            mana->SetText(
                hero->Properties()[External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType::MaxMana]
                    .ToString());
        if (Engine::UI::Text* rank = RankText.Get(); rank != nullptr && hero != nullptr)
            rank->SetText(std::to_string(hero->Rank()));
    }

    // A bare definition has no progress of its own, so the level reads 1. The stored hero, player
    // number, mana and rank are not touched.
    void HeroHeader::SetHero(const External_Assets::HexCombat::Scripts::Core::Players::Hero& card)
    {
        if (Engine::UI::Text* name = NameText.Get())
            name->SetText(card.DisplayName());
        if (Engine::UI::Image* icon = Icon.Get())
            icon->SetSprite(card.Icon());
        if (Engine::UI::Text* level = LevelText.Get())
            level->SetText("1");
    }

    namespace
    {
        // Null clears both the picture and the name, so the fraction of a hero shown earlier does
        // not linger.
        void ShowFraction(const Scripts::Runtime::Heroes::Fraction* fraction,
                          const Engine::ObjectRef<Engine::UI::Image>& icon,
                          const Engine::ObjectRef<Engine::UI::Text>& name)
        {
            if (Engine::UI::Image* image = icon.Get())
                image->SetSprite(fraction != nullptr ? fraction->Icon() : nullptr);
            if (Engine::UI::Text* text = name.Get())
                text->SetText(fraction != nullptr ? fraction->DisplayName() : std::string());
        }
    } // namespace

    void FractionHeader::SetFraction(const Scripts::Runtime::Heroes::Fraction* fraction)
    {
        ShowFraction(fraction, FractionIcon, FractionName);
    }

    void FractionHeroHeader::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber)
    {
        // The base fills the common widgets and stores the hero; the steps after it add the
        // fraction and description.
        HeroHeader::SetHero(hero, playerNumber);
        const auto* definition = hero != nullptr ? hero->Hero() : nullptr;
        // Unlike the name and icon in the base, these are cleared when the hero or its definition
        // is missing.
        ShowFraction(definition != nullptr ? definition->GetFraction() : nullptr, FractionIcon, FractionName);
        if (Engine::UI::Text* description = Description.Get())
            description->SetText(definition != nullptr ? definition->Description() : std::string());
    }
} // namespace Scripts::Runtime::Screens
