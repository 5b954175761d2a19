/*
 * Declares the lookup that lets BattleSetupBuilder build a described battle from the running
 * game's services. The builder asks for a side's brain, then its hero, then its unit templates,
 * and for the arena after all sides are done. A null answer makes it reject the description.
 */
#pragma once

#include "game/PlayerSetup/IBattleContent.h"

namespace Scripts::Cards
{
    class IHeroCardsService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerSetupFactory;

    // Described battles over the game's card services: unit templates at the described level,
    // battle copies of hero cards with the described spells, and the set-up factory's brains.
    // No arena is known by name yet.
    class ServiceBattleContent final : public IBattleContent
    {
    public:
        // Takes references so that no service can be left out, and keeps their addresses without
        // owning them; all four must outlive this object.
        ServiceBattleContent(Scripts::Runtime::Cards::Units::IZelvanUnitCardService& unitCards,
                             Scripts::Cards::IHeroCardsService& heroCards,
                             Scripts::Runtime::Spells::IZelvanSpellCardService& spellCards,
                             IPlayerSetupFactory& factory)
            : m_UnitCards(&unitCards), m_HeroCards(&heroCards), m_SpellCards(&spellCards), m_Factory(&factory)
        {
        }

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitTemplate> UnitTemplate(int32_t card,
                                                                                               int32_t level) override;
        // A single null stands for an unknown hero and an unknown spell alike, which is why the
        // builder's message mentions both.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IGamePlayHero> Hero(
            int32_t card, int32_t level, const std::vector<int32_t>& spells) override;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> HumanBrain(
            int32_t playerNumber) override;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> ComputerBrain(
            int32_t playerNumber) override;
        // The builder skips this call when the description's arena name is empty.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> Arena(
            const std::string& name) override;

    private:
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCards;
        Scripts::Cards::IHeroCardsService* m_HeroCards;
        Scripts::Runtime::Spells::IZelvanSpellCardService* m_SpellCards;
        IPlayerSetupFactory* m_Factory;
    };
} // namespace Scripts::Runtime::PlayerSetup
