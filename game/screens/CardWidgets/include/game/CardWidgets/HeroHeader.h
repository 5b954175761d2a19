#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
}
namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class Hero;
}
namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Screens
{
    // A hero's header on a result or card screen: portrait, name, level, maximum mana and rank,
    // each shown when set.
    class HeroHeader : public Engine::Behaviour<HeroHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> LevelText;
        Engine::ObjectRef<Engine::UI::Text> NameText;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> ManaText;
        Engine::ObjectRef<Engine::UI::Text> RankText;

        virtual void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber);
        // A hero card not played by anyone (a reward): its name.
        void SetHero(const External_Assets::HexCombat::Scripts::Core::Players::Hero& card);
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Hero() const { return m_Hero; }
        int PlayerNumber() const { return m_PlayerNumber; }

    private:
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* m_Hero = nullptr;
        int m_PlayerNumber = 0;
    };

    // A faction's icon and name.
    class FractionHeader : public Engine::Behaviour<FractionHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> FractionIcon;
        Engine::ObjectRef<Engine::UI::Text> FractionName;

        void SetFraction(const Scripts::Runtime::Heroes::Fraction* fraction);
    };

    // A hero's header with the hero's faction and description.
    class FractionHeroHeader : public Engine::Behaviour<FractionHeroHeader, HeroHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> FractionIcon;
        Engine::ObjectRef<Engine::UI::Text> FractionName;
        Engine::ObjectRef<Engine::UI::Text> Description;

        void SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, int playerNumber) override;
        using HeroHeader::SetHero;
    };
} // namespace Scripts::Runtime::Screens
