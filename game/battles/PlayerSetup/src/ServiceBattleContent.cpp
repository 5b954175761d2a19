/*
 * Turns card numbers into battle objects by asking the card services, and takes the brains from
 * the player set-up factory. A failed lookup reaches the caller as a null pointer, not as an
 * exception: standard exceptions from the unit and spell services are caught, logged as warnings
 * and answered with null. Callers therefore have to test each result before using it.
 */
#include "game/PlayerSetup/ServiceBattleContent.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <exception>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::PlayerSetup
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;

    } // namespace

    std::shared_ptr<Core::IUnitTemplate> ServiceBattleContent::UnitTemplate(int32_t card, int32_t level)
    {
        try
        {
            return m_UnitCards->CreateUnitTemplate(card, level, 0);
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<ServiceBattleContent>().Warning(
                "No template of the unit card {} at level {}: {}", card, level, error.what());
            return nullptr;
        }
    }

    std::shared_ptr<Core::IGamePlayHero> ServiceBattleContent::Hero(int32_t card, int32_t level,
                                                                    const std::vector<int32_t>& spells)
    {
        std::shared_ptr<Core::Players::Hero> definition;
        int32_t rank = 1;
        // The first reference with the wanted id wins and supplies both the hero and its rank. An
        // id that matches nothing leaves the definition null, so the initial rank of 1 never
        // reaches a hero.
        for (const auto& reference : m_HeroCards->GetAll())
            if (reference.Id() == card)
            {
                definition = reference.GetHero();
                rank = reference.StartingRank();
                break;
            }
        if (definition == nullptr)
            return nullptr;

        std::vector<std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>> book;
        for (int32_t spell : spells)
        {
            // One spell that throws rejects the whole hero, even if earlier spells are already in
            // the book. With two spells of which the second fails, the caller gets null, not a
            // hero with one spell. An empty list simply gives an empty book.
            try
            {
                book.push_back(
                    std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(m_SpellCards->GetHeroSpell(spell)));
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<ServiceBattleContent>().Warning(
                    "The hero card {} cannot carry the spell card {}: {}", card, spell, error.what());
                return nullptr;
            }
        }
        auto owned = Scripts::Cards::CardsPlayerHero::Create(definition, rank, level);
        auto hero = Scripts::Cards::GamePlayHero::Create(*owned);
        hero->Spells()->Setup(book);
        return hero;
    }

    std::shared_ptr<Core::IPlayerBrain> ServiceBattleContent::HumanBrain(int32_t playerNumber)
    {
        (void)playerNumber;
        // The number is not used here, so each player asking gets whatever the factory returns as
        // its default.
        return m_Factory->GetDefaultHumanBrain();
    }

    std::shared_ptr<Core::IPlayerBrain> ServiceBattleContent::ComputerBrain(int32_t playerNumber)
    {
        (void)playerNumber;
        return m_Factory->GetDefaultAutoFightBrain();
    }

    std::shared_ptr<Core::BattleEnvironmentSetup> ServiceBattleContent::Arena(const std::string& name)
    {
        LoggingConfiguration::GetLogger<ServiceBattleContent>().Debug(
            "No arena is known by name yet; \"{}\" is not found.", name);
        return nullptr;
    }
} // namespace Scripts::Runtime::PlayerSetup
