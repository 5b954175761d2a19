/*
 * Chooses which hero spell the playing side may cast, in two steps: a selector first lists
 * candidates, then one is drawn from that list. The listing goes through one shared helper that
 * walks from the battle context to the player, the hero and the spell book and checks mana, so the
 * selectors differ mainly in the predicate they hand it. Draws take their randomness from the
 * battle's decision stream, and nothing here casts a spell or spends mana.
 */
#include "game/AI/Brains/SpellSelectors.h"

#include "SpellAccess.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/ITargetedSpell.h"

#include <algorithm>

namespace Scripts::AI::Brains
{
    namespace
    {
        namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

        // The playing side's hero spells its mana covers (equal is enough), in book order, that
        // the predicate keeps.
        template <typename Keep> HeroSpellList AffordableSpells(const BattleContext& battleContext, Keep keep)
        {
            HeroSpellList spells;
            auto* player = battleContext.CurrentPlayingPlayer;
            auto* hero = player != nullptr ? player->PlayerHero() : nullptr;
            auto* book = hero != nullptr ? hero->Spells() : nullptr;
            // A missing player, hero or book gives an empty list rather than an error. Past this
            // point hero is known to be non-null, which the mana check in the loop relies on.
            if (book == nullptr)
                return spells;
            // The tests run in this order so that keep receives a non-null spell that is already
            // affordable. With 5 mana, spells costing 3 and 5 reach keep and one costing 6 does
            // not.
            for (const auto& spell : SpellAccess::Spells(*book))
                if (spell != nullptr && SpellAccess::ManaCost(*spell) <= hero->CurrentMana() && keep(*spell))
                    spells.push_back(spell);
            return spells;
        }

        HeroSpellPtr RandomSpell(const HeroSpellList& spells, const BattleContext& battleContext)
        {
            // An empty list is passed on as it is, so SelectRandom decides what comes back for it.
            return ListExtensions::SelectRandom(spells, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
        }
    } // namespace

    HeroSpellList RandomSpellSelector::GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter)
    {
        return AffordableSpells(battleContext, [&](const Scripts::Runtime::Spells::DynamicHeroSpell& spell)
                                { return !targetsFilter || targetsFilter(spell); });
    }

    HeroSpellPtr RandomSpellSelector::SelectSpell(const HeroSpellList& spells, BattleContext& battleContext)
    {
        return RandomSpell(spells, battleContext);
    }

    SpellTypeSpellSelector::SpellTypeSpellSelector(std::vector<Scripts::Runtime::Spells::SpellType> types)
        : m_Type(std::move(types))
    {
    }

    // The filter parameter is unnamed and has no influence here: mana, and membership of the
    // spell's type in m_Type, decide.
    HeroSpellList SpellTypeSpellSelector::GetPossibleSpells(BattleContext& battleContext, const SpellFilter&)
    {
        return AffordableSpells(battleContext,
                                [this](const Scripts::Runtime::Spells::DynamicHeroSpell& spell)
                                {
                                    // An entry without a spell object has no type to compare, so
                                    // it is dropped before TypeOf dereferences it.
                                    const auto* castable = SpellAccess::SpellOf(spell);
                                    return castable != nullptr &&
                                           std::find(m_Type.begin(), m_Type.end(), SpellAccess::TypeOf(*castable)) !=
                                               m_Type.end();
                                });
    }

    HeroSpellPtr SpellTypeSpellSelector::SelectSpell(const HeroSpellList& spells, BattleContext& battleContext)
    {
        return RandomSpell(spells, battleContext);
    }

    HeroSpellList MassSpellSelector::GetPossibleSpells(BattleContext& battleContext, const SpellFilter& targetsFilter)
    {
        // The qualified name runs the base version; an unqualified call would enter this method
        // again without end. Entries with a null spell object are already gone from its result.
        HeroSpellList spells = SpellTypeSpellSelector::GetPossibleSpells(battleContext, targetsFilter);
        std::erase_if(spells,
                      [](const HeroSpellPtr& spell) {
                          return dynamic_cast<Scripts::Runtime::Spells::ITargetedSpell*>(
                                     SpellAccess::SpellOf(*spell)) == nullptr;
                      });
        return spells;
    }
} // namespace Scripts::AI::Brains
