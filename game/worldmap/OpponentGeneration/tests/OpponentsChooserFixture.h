/*
 * Builds a small, fully known game in memory so that opponent generation can be run and its result
 * compared. The fixture's constructor fills cards, heroes, arena ranks and hero tables, and
 * MakeFactory then wires pointers to those members into an OpponentsChooserFactory. Templates
 * requested through the fake card service are resolved from the map that MakeUnit fills. Take
 * flattens a generated opponent into a Snapshot of plain integers, so two runs can be checked with
 * ==. Change fixture data before calling MakeFactory, and keep the fixture alive as long as the
 * factory, which is given raw pointers into it.
 */
#pragma once

#include "game/OpponentGeneration/OpponentsChooserFactory.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/ProfileTesting/FakeSpellBook.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/UnitCards/ZelvanUnitTemplate.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitType.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace OpponentsChooserTests
{
    namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
    namespace Config = Scripts::Runtime::Configuration;
    using Korvel::Framework::MetaCards::GameCardRarity;
    using Scripts::Cards::UnitCardReference;
    using namespace Scripts::AI::Opponents;

    using FakeProgress = Scripts::Testing::InMemoryBattleProgress;
    using FakeDetails = Scripts::Testing::PlayerDetailsStub;
    using Scripts::Testing::FakeConfiguration;

    using Scripts::Testing::FakeSpellBook;

    class FakeUnitCards final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeUnitCards, Scripts::Testing::UnitCardServiceStub);
        // Filled by MakeUnit, keyed by card id; an id missing here makes CreateUnitTemplate return
        // null.
        std::map<int32_t, UnitCardReference> Cards;

        // Each call builds a new template around an empty UnitDefinition, so callers never share
        // one. The third argument is ignored, and the level is passed on without a range check.
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t id, int32_t level, int32_t) override
        {
            const auto found = Cards.find(id);
            if (found == Cards.end())
                return nullptr;
            return std::make_shared<Scripts::Runtime::Cards::Units::ZelvanUnitTemplate>(
                std::make_shared<Scripts::Runtime::Cards::Units::UnitDefinition>(), found->second, level);
        }
    };

    // Excludes the templates of the listed cards.
    class CardConstraint final : public Scripts::Runtime::Units::UnitTemplateConstrain
    {
    public:
        std::set<int32_t> Excluded;
        using Scripts::Runtime::Units::UnitTemplateConstrain::IsConditionMet;
        // True means the template is one of the excluded cards, so an empty set matches nothing. A
        // null pointer or another template type fails the cast and gives false.
        bool IsConditionMet(const Scripts::Runtime::Units::IUnitTemplate* unitTemplate) const override
        {
            const auto* card = dynamic_cast<const Scripts::Runtime::Cards::Units::ZelvanUnitTemplate*>(unitTemplate);
            return card != nullptr && Excluded.count(card->Card().Id()) > 0;
        }
        std::string Name() const override { return "cards"; }
    };

    class RatedHero final : public Players::Hero
    {
    public:
        // The rarity is shared, not copied: MakeHero passes the same object that the rarity
        // settings link to.
        void SetRarity(std::shared_ptr<GameCardRarity> rarity) { m_Rarity = std::move(rarity); }
    };

    class RatedUnitCard final : public Scripts::Cards::UnitCard
    {
    public:
        // The link shares ownership of the given UnitType, so cards made with the same kind point
        // to one object and stay equal under pointer comparison.
        void SetKind(const std::shared_ptr<Scripts::Runtime::Units::UnitType>& kind)
        {
            m_CardType = Engine::AssetLink<Korvel::Framework::MetaCards::GameCardType>(
                std::static_pointer_cast<Korvel::Framework::MetaCards::GameCardType>(kind));
        }
    };

    // The opponent in plain values, to compare two generations.
    struct Snapshot
    {
        int32_t HeroId = 0, Level = 0, Rank = 0;
        std::vector<int32_t> Stats, Abilities, Army, Spells;
        // Compares member by member, and the vectors element by element, so the same army in a
        // different stack order counts as different.
        bool operator==(const Snapshot&) const = default;
    };

    // Needs a non-null OpponentHero and a non-null spell collection, as both are dereferenced
    // directly.
    inline Snapshot Take(const GeneratedOpponent& opponent)
    {
        Snapshot snapshot;
        auto& hero = *opponent.OpponentHero;
        snapshot.HeroId = hero.CardId();
        snapshot.Level = hero.Level();
        snapshot.Rank = hero.Rank();
        // Stats are numbered from 1 to 5, not from 0; only the first part of each returned pair is
        // kept.
        for (int stat = 1; stat <= 5; ++stat)
            snapshot.Stats.push_back(hero.GetStat(stat).first);
        // The sign carries the lock state: level 3 gives 3 when unlocked and -3 when locked.
        for (const auto& ability : hero.Abilities)
            snapshot.Abilities.push_back(ability.AbilityLevel * (ability.Unlocked ? 1 : -1));
        // The qualified name selects the Units member as seen from the CardsPlayerHero base.
        for (const auto& stack : hero.CardsPlayerHero::Units->Army())
        {
            const auto* unit =
                dynamic_cast<const Scripts::Runtime::Cards::Units::ZelvanUnitTemplate*>(stack->UnitTemplate().get());
            // Packs card and count into one number: 12 units of card 3 become 3012. This stays
            // unambiguous while counts are below 1000. A template of another type is recorded as
            // -1, so the stack still takes its place in the list.
            snapshot.Army.push_back(unit != nullptr ? unit->Card().Id() * 1000 + stack->Count() : -1);
        }
        // Same packing with a factor of 100: card 7 at level 3 becomes 703, which is unambiguous
        // while levels are below 100.
        for (const auto& spell : *hero.Spells())
            snapshot.Spells.push_back(spell->CardId() * 100 + spell->Level());
        return snapshot;
    }

    // A small game: two heroes (rarities 1 and 2), four melee and one ranged unit card unlocked
    // from rank 0, three arena ranks, hero ranks 1 to 3.
    struct ChooserFixture
    {
        // One object per rarity value, created on demand by Rarity().
        std::map<int32_t, std::shared_ptr<GameCardRarity>> Rarities;
        std::shared_ptr<Scripts::Runtime::Units::UnitType> Melee =
            std::make_shared<Scripts::Runtime::Units::UnitType>();
        std::shared_ptr<Scripts::Runtime::Units::UnitType> Ranged =
            std::make_shared<Scripts::Runtime::Units::UnitType>();
        FakeProgress Progress;
        FakeDetails Details;
        FakeSpellBook SpellBook;
        Config::ArenaConfiguration ArenaTable;
        Config::HeroConfigurations HeroTables;
        FakeConfiguration Configuration;
        FakeUnitCards UnitCards;
        std::shared_ptr<Scripts::Runtime::Arena::ArenaRankConfiguration> Ranks =
            std::make_shared<Scripts::Runtime::Arena::ArenaRankConfiguration>();
        std::shared_ptr<Scripts::Cards::CardUnlocking> Unlocking = std::make_shared<Scripts::Cards::CardUnlocking>();
        std::vector<Players::HeroCardReference> Heroes;
        std::vector<UnitCardReference> Units;

        ChooserFixture()
        {
            // These point into this very object, so a copied fixture would still refer to the
            // tables of the one it was copied from. They must be set before the lines below that
            // write through Configuration.
            Configuration.Arena = &ArenaTable;
            Configuration.HeroTables = &HeroTables;
            Melee->m_ID = "melee";
            Ranged->m_ID = "ranged";
            Ranged->Ranged = true;
            Heroes.push_back(MakeHero(301, 1));
            Heroes.push_back(MakeHero(302, 2));
            for (int32_t id = 1; id <= 4; ++id)
                Units.push_back(MakeUnit(id, Melee));
            Units.push_back(MakeUnit(5, Ranged));

            for (int32_t rank = 1; rank <= 3; ++rank)
            {
                Scripts::Runtime::Opponents::RankProgressDefinition definition;
                definition.Rank = rank;
                // The trophy bands are inclusive and adjoin without overlap: rank 1 covers 0 to
                // 99, rank 2 covers 100 to 199, rank 3 covers 200 to 299.
                definition.TrophiesFrom = (rank - 1) * 100;
                definition.TrophiesTo = rank * 100 - 1;
                // Scales with the rank: 100 to 200 for rank 1, 200 to 400 for rank 2, 300 to 600
                // for rank 3, so neighbouring ranges overlap or touch.
                definition.OponentRange =
                    Engine::Vector2{100.0f * static_cast<float>(rank), 200.0f * static_cast<float>(rank)};
                Ranks->RanksDefinition.push_back(definition);
            }
            Scripts::Cards::ArenaRankCards unlocks;
            unlocks.Rank = 0;
            // Units has to be filled by this point, since this is where the unlock table receives
            // its cards.
            unlocks.UnitCards = Units;
            Unlocking->RankUnlockCards.push_back(unlocks);
            Configuration.Arena->_rankConfiguration =
                Engine::AssetLink<Scripts::Runtime::Arena::ArenaRankConfiguration>(Ranks);
            Configuration.Arena->_unlockConfig = Engine::AssetLink<Scripts::Cards::CardUnlocking>(Unlocking);
            Configuration.HeroTables->RankSlotConfiguration = {{0, 3, 2}, {1, 3, 2}, {2, 4, 2}, {3, 4, 3}};
            for (int32_t rarity : {1, 2})
            {
                Config::HeroRaritySetting setting;
                setting.Rarity = Engine::AssetLink<GameCardRarity>(Rarity(rarity));
                for (int32_t rank = 1; rank <= 3; ++rank)
                {
                    Config::HeroRankSettings row;
                    row.Rank = rank;
                    // Gives caps of 10, 20 and 30 for both rarities, so the level curve value of 5
                    // set in MakeFactory lies below the cap at every rank.
                    row.UpgradeDetails.MaxLevel = rank * 10;
                    setting.Ranks.push_back(row);
                }
                Configuration.HeroTables->RarityRankConfiguration.Settings.push_back(setting);
            }
            // Keep these in step with PlayerScore below: 150 lies in the 100 to 199 band of rank
            // 2.
            Progress.State.ArenaProgres.ArenaRank = 2;
            Progress.State.ArenaProgres.MaxArenaReached = 2;
            Details.PlayerScore = 150;
        }

        std::shared_ptr<GameCardRarity> Rarity(int32_t value)
        {
            // The reference is to the map slot itself, which operator[] creates as null for a new
            // value; assigning through it stores the object for later calls.
            auto& rarity = Rarities[value];
            if (rarity == nullptr)
            {
                rarity = std::make_shared<GameCardRarity>();
                rarity->Value = value;
            }
            return rarity;
        }

        // Only builds the hero; the caller decides whether it joins Heroes. MakeFactory uses this
        // for hero 300, which stays out of that list.
        Players::HeroCardReference MakeHero(int32_t id, int32_t rarity)
        {
            auto hero = std::make_shared<RatedHero>();
            hero->SetId(id);
            hero->SetRarity(Rarity(rarity));
            hero->Stats = Players::HeroStats{1, 1, 1, 1, 1};
            hero->MaxsStats = Players::HeroStats{20, 20, 20, 20, 20};
            hero->StartingRank = 1;
            hero->MaxRank = 3;
            for (int32_t i = 0; i < 2; ++i)
            {
                auto ability = std::make_shared<Players::HeroAbilitySetup>();
                ability->HeroAbilityId = i + 1;
                // Ability 1 unlocks at rank 0, below the starting rank of 1, while ability 2 needs
                // rank 3, the highest. Heroes at ranks 1 and 2 therefore cover the case with one
                // ability still locked.
                ability->UnlockRank = i == 0 ? 0 : 3;
                hero->AddAbility(ability);
            }
            return Players::HeroCardReference(std::shared_ptr<Players::Hero>(hero));
        }

        // Also registers the card with the fake service, so its template can be created at once.
        // Reusing an id replaces the earlier entry there. The card is not added to Units or to the
        // unlock table.
        UnitCardReference MakeUnit(int32_t id, const std::shared_ptr<Scripts::Runtime::Units::UnitType>& kind)
        {
            auto card = std::make_shared<RatedUnitCard>();
            card->SetId(id);
            card->SetKind(kind);
            card->SetCardRarity(Engine::AssetLink<GameCardRarity>(Rarity(1)));
            Scripts::Runtime::Units::UnitStats stats;
            // Health tells the cards apart: card 1 has 10 and card 5 has 50, while damage is the
            // same for all.
            stats.Health = 10 * id;
            stats.Damage = Engine::Vector2{2.0f, 2.0f};
            // All ten levels hold identical stats, so a unit's level does not change its strength.
            std::vector<Scripts::Runtime::Units::UnitStats> levels(10, stats);
            card->SetLevelAtributes(levels);
            UnitCardReference reference{std::shared_ptr<Scripts::Cards::UnitCard>(card)};
            UnitCards.Cards[id] = reference;
            return reference;
        }

        // A single key leaves no second value to interpolate towards.
        static Engine::AnimationCurve Constant(float value)
        {
            return Engine::AnimationCurve({Engine::Keyframe(0.0f, value)});
        }

        // The spell records the factory reads; none unless a test sets them.
        Scripts::Runtime::Spells::IZelvanSpellCardService* SpellCards = nullptr;

        // A factory over this game: rarity 1 heroes, level curve 5, ability curves 3.
        std::unique_ptr<OpponentsChooserFactory> MakeFactory(Korvel::Framework::Core::Randomization::IRandom* random)
        {
            auto factory = std::make_unique<OpponentsChooserFactory>();
            // Heroes is read at this moment, so add or replace heroes before calling MakeFactory.
            factory->DefaultHeroes->Heroes = Heroes;
            factory->DefaultHeroes->EmptyHero = MakeHero(300, 1);
            factory->m_HeroRarityCurveMin = Constant(1.0f);
            factory->m_HeroRarityCurveMax = Constant(1.0f);
            factory->m_HeroLevelCurve = Constant(5.0f);
            // Two curves, matching the two abilities that MakeHero gives each hero.
            factory->m_AbilitiesLevelCurves = {Constant(3.0f), Constant(3.0f)};
            OpponentsChooserServices services;
            services.PlayerDetails = &Details;
            services.PlayerSpellBook = &SpellBook;
            services.Progress = &Progress;
            services.Configuration = &Configuration;
            services.UnitCards = &UnitCards;
            // Copied from the field now; setting SpellCards after this call does not reach the
            // services passed here.
            services.SpellCards = SpellCards;
            services.Random = random;
            // Comes last, once the heroes, curves and services are all in place.
            factory->Initialize(services);
            return factory;
        }
    };
} // namespace OpponentsChooserTests
