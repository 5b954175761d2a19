/*
 * Reads a battle description from JSON and turns it into a CombatSetup, checking each entry as it
 * goes. For every side Build gets a brain, a hero and unit templates from the battle content,
 * makes the stacks, joins brain and hero in a player and adds the finished side to the result. The
 * arena is resolved last. The first fault throws, and since the result is a local until it is
 * returned, the sides already added are dropped with it.
 */
#include "game/PlayerSetup/BattleSetupBuilder.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"
#include "game/PlayerSetup/IBattleContent.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/CardUnitStack.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::PlayerSetup
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;

        // A side of card stacks that knows each stack's card level.
        class DescribedPlayerSetup final : public CardZelvanPlayerSetup
        {
        public:
            // Keyed by the template's address, so a level is found only through the very object
            // that was registered, not through another template with the same id.
            std::map<const Core::IUnitTemplate*, int> Levels;

            // A template that was not registered, null included, counts as level 1, the same
            // default a described unit has.
            int GetUnitLevel(const Core::IUnitTemplate* unitTemplate) const override
            {
                auto found = Levels.find(unitTemplate);
                return found != Levels.end() ? found->second : 1;
            }
        };

        // Sides are named as the player sees them, counted from 1.
        std::invalid_argument Fault(size_t side, const std::string& what)
        {
            // Takes the zero-based index and leaves the naming to SideName. The exception is
            // returned, not thrown, so that the throw stays visible at each place of use.
            return std::invalid_argument(Core::CombatSetup::SideName(side) + " of the battle: " + what);
        }
    } // namespace

    BattleDescription BattleSetupBuilder::Parse(std::string_view json)
    {
        // Only the reader's format errors are translated, with their text kept; other exceptions
        // pass through unchanged.
        try
        {
            return Engine::Reflect::FieldJson::FromJson<BattleDescription>(json);
        }
        catch (const Engine::Reflect::FormatError& error)
        {
            throw std::invalid_argument(std::string("The battle description cannot be read: ") + error.what());
        }
    }

    std::shared_ptr<Core::CombatSetup> BattleSetupBuilder::Build(const BattleDescription& description) const
    {
        // Two is a minimum, not an exact number: one side fails with "has 1.", while three sides
        // would all be built.
        if (description.Sides.size() < 2)
            throw std::invalid_argument("A battle needs two sides; the description has " +
                                        std::to_string(description.Sides.size()) + ".");
        auto setup = std::make_shared<Core::CombatSetup>();
        for (size_t index = 0; index < description.Sides.size(); ++index)
        {
            const BattleSideDescription& side = description.Sides[index];
            // The position in the list is also the player number, so the first side is player 0
            // and the second player 1.
            const int number = static_cast<int>(index);

            std::shared_ptr<Core::IPlayerBrain> brain;
            // The match is exact, including case: "human" is refused as an unknown brain.
            if (side.Brain == "Human")
                brain = m_Content->HumanBrain(number);
            else if (side.Brain == "Computer")
                brain = m_Content->ComputerBrain(number);
            else
                throw Fault(index, "the brain \"" + side.Brain + "\" is neither \"Human\" nor \"Computer\".");
            // A known brain name can still yield no brain, which gets its own message.
            if (brain == nullptr)
                throw Fault(index, "no " + side.Brain + " brain can be made.");

            // Every side needs a hero. A description that leaves it out asks for card 0 and is not
            // treated as a side without one.
            auto hero = m_Content->Hero(side.Hero, side.HeroLevel, side.Spells);
            if (hero == nullptr)
                throw Fault(index, "the hero card " + std::to_string(side.Hero) + " at level " +
                                       std::to_string(side.HeroLevel) + " or one of its spells is unknown.");

            auto sideSetup = std::make_shared<DescribedPlayerSetup>();
            sideSetup->Units = std::make_shared<CardZelvanPlayerSetup::StackList>();
            for (const BattleUnitDescription& unit : side.Units)
            {
                // Checked before the lookup, so a count of 0 is reported as such even when the
                // card is unknown too.
                if (unit.Count < 1)
                    throw Fault(index, "the unit card " + std::to_string(unit.Card) + " has " +
                                           std::to_string(unit.Count) + " creatures; at least 1 is needed.");
                auto unitTemplate = m_Content->UnitTemplate(unit.Card, unit.Level);
                if (unitTemplate == nullptr)
                    throw Fault(index, "the unit card " + std::to_string(unit.Card) + " at level " +
                                           std::to_string(unit.Level) + " is unknown.");
                // Must be the same object the stack is given below, or GetUnitLevel would fall
                // back to 1.
                sideSetup->Levels[unitTemplate.get()] = unit.Level;
                auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
                stack->SetUnitTemplate(unitTemplate);
                // All three counts start equal, so a described 12 gives a stack of 12 that began
                // with 12 and can hold at most 12.
                stack->SetCount(unit.Count);
                stack->SetStartingCount(unit.Count);
                stack->SetMaxCount(unit.Count);
                sideSetup->Units->push_back(std::move(stack));
            }
            if (sideSetup->Units->empty())
                throw Fault(index, "it has no units.");

            // The brain learns its number here and the player separately below; both have to name
            // the same side.
            brain->SetPlayer(number);
            auto player = std::make_shared<Core::Players::ZelvanPlayer>(brain);
            player->SetPlayerNumber(number);
            player->SetPlayerName(Core::CombatSetup::SideName(index));
            player->ChangeHero(std::move(hero));
            sideSetup->SetPlayer(std::move(player));
            // The army is exactly full: three described units give a maximum of 3. The size has to
            // be read before the set-up is moved into the list.
            sideSetup->SetMaxArmySize(static_cast<int>(sideSetup->Units->size()));
            sideSetup->SetShowHero(true);
            setup->PlayersSetup.push_back(std::move(sideSetup));
        }
        // Without an arena name EnvironmentSetup stays as CombatSetup created it.
        if (!description.Arena.empty())
        {
            setup->EnvironmentSetup = m_Content->Arena(description.Arena);
            if (setup->EnvironmentSetup == nullptr)
                throw std::invalid_argument("The arena \"" + description.Arena + "\" of the battle is unknown.");
        }
        return setup;
    }
} // namespace Scripts::Runtime::PlayerSetup
