/*
 * Builds computer-controlled opponents for battles: a hero, an army of card stacks, a spell book
 * and a brain, returned together as a GeneratedOpponent. Initialize must run first, since it
 * stores the services and Init builds the generators from them and from the designer data. Three
 * paths lead to an opponent: one from the player's arena progress, one from a given army power and
 * slot count, and one from a battle map's unit list. The paths share the hero helpers and end
 * their army in FillArmy, which hangs the stacks on the hero and scores them. Designer curves
 * indexed by arena steer hero rarity, hero level and ability levels, and win or lose streaks then
 * shift the hero level. The same object also answers power score queries through the calculator
 * that Init creates.
 */
#include "game/OpponentGeneration/OpponentsChooserFactory.h"

#include "engine/core/MathCs.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Cards/ZelvanCardUpgrade.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/Player/IPlayerDetails.h"
#include "game/PlayerSpellBook/IPlayerSpellBook.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitArmy.h"
#include "game/Units/UnitConditions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::AI::Opponents
{
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;
    using Scripts::Runtime::Arena::BattleProgressState;

    namespace
    {
        // Accepts a reference when either its own flag or a resolved asset says so, so a reference
        // that carries only an asset still counts as a hero.
        bool IsSet(const External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference& reference)
        {
            return reference.IsSet() || reference.Asset() != nullptr;
        }

        // Returns a pointer into the given vector, so it stays valid only while that vector lives
        // and is not resized. With duplicate ids the first entry wins. Null means the id is
        // absent, which GetArchetype uses as a plain membership test.
        const External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference* FirstWithId(
            const std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference>& heroes,
            int32_t id)
        {
            for (const auto& hero : heroes)
                if (hero.Id() == id)
                    return &hero;
            return nullptr;
        }
    } // namespace

    OpponentsChooserFactory::OpponentsChooserFactory()
        : m_Log(LoggingConfiguration::GetLogger<OpponentsChooserFactory>())
    {
    }

    // Copies the designer data only. The services, generators and power calculator stay empty
    // because some of the generators hold lambdas that capture the source object's this pointer. A
    // copy therefore needs its own Initialize call before it can generate or score. The logger is
    // fetched again rather than copied.
    OpponentsChooserFactory::OpponentsChooserFactory(const OpponentsChooserFactory& other)
        : Engine::DataAssetOf<OpponentsChooserFactory>(other), DefaultHeroes(other.DefaultHeroes),
          GenerationSetup(other.GenerationSetup), PowerCalculationSetup(other.PowerCalculationSetup),
          RankOponents(other.RankOponents), m_DefaultArchetype(other.m_DefaultArchetype),
          m_TutorialArchetype(other.m_TutorialArchetype), m_Archetypes(other.m_Archetypes),
          m_HeroRarityCurveMin(other.m_HeroRarityCurveMin), m_HeroRarityCurveMax(other.m_HeroRarityCurveMax),
          m_HeroLevelCurve(other.m_HeroLevelCurve), m_AbilitiesLevelCurves(other.m_AbilitiesLevelCurves),
          m_Log(LoggingConfiguration::GetLogger<OpponentsChooserFactory>())
    {
    }

    // Collects the services from the game context and hands them to the other overload, which does
    // the checking. The context itself is kept as well, because CreateBrain passes it to the AI
    // setup.
    void OpponentsChooserFactory::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        OpponentsChooserServices services;
        services.PlayerDetails = locator.Get<Scripts::Runtime::Player::IPlayerDetails>();
        services.PlayerSpellBook = locator.Get<Scripts::Runtime::Player::IPlayerSpellBook>();
        services.Progress = locator.Get<Scripts::Runtime::Arena::IBattleProgressService>();
        services.Configuration = locator.Get<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        services.SpellCards = locator.Get<Scripts::Runtime::Spells::IZelvanSpellCardService>();
        services.UnitCards = locator.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        services.Random = locator.Get<Scripts::Runtime::Utils::IRandomService>();
        services.Context = &context;
        Initialize(services);
    }

    void OpponentsChooserFactory::Initialize(const OpponentsChooserServices& services)
    {
        // Only these three are mandatory, because the generating methods use the player details
        // and the progress without a null check and hero ranks cannot be found without the
        // configuration. The other services may be null, and the code that uses them tests for
        // that and falls back.
        if (services.PlayerDetails == nullptr || services.Progress == nullptr || services.Configuration == nullptr)
            throw std::invalid_argument("The opponent generator needs the player details, the battle progress and the "
                                        "game configuration services.");
        m_Services = services;
        Init();
    }

    void OpponentsChooserFactory::Init()
    {
        // An empty collection lets later code dereference DefaultHeroes freely. Drawing a hero
        // from it still fails, with the logic_error in GetHeroBasedOnArena.
        if (DefaultHeroes == nullptr)
            DefaultHeroes = std::make_shared<HeroColection>();
        // Without a registered random service the engine's global generator is used.
        m_Random = m_Services.Random != nullptr ? m_Services.Random : &m_GlobalRandom;
        // The generators below receive m_Random as a raw pointer, so it has to be chosen before
        // any of them is built.
        m_HeroGenerator = std::make_unique<OpponentHeroGenerator>(m_Random, 5);
        // The lambda keeps its own copy of the service pointer, so a changed service takes effect
        // only when Init builds this generator again. A null result tells the generator to cast
        // the spell it was given.
        m_SpellBookGenerator = std::make_unique<RandomLevelSpellBookGenerator>(
            [spellCards = m_Services.SpellCards](int32_t cardId) -> std::shared_ptr<Scripts::Runtime::Spells::ISpell>
            {
                if (spellCards == nullptr)
                    return nullptr;
                try
                {
                    return spellCards->GetHeroSpell(cardId).Spell;
                }
                catch (const std::out_of_range&)
                {
                    // A card the records do not file keeps the designer's spell.
                    return nullptr;
                }
            });
        m_UnitPowerCalculator = std::make_shared<Scripts::AI::Power::StatBasedPowerCalculator>(PowerCalculationSetup);
        m_Power.emplace(PowerCalculationSetup);
        // Rank -1 is the last rank definition: its curve, or the general one, holds for every rank.
        m_dynamicBezierSetupProvider =
            std::make_unique<Scripts::Runtime::Opponents::DynamicBezierSetupProvider>(GetBezierSetup(-1));
        // The unlock table is looked up when the selector asks for it, not stored here. The
        // captured this ties the selector to this object, so the factory must outlive it.
        m_UnitArmySelector = std::make_unique<UnlockedCardsUnitArmySelector>([this] { return Unlocking(); });
        // Comes last because it takes the curve provider, the unit power calculator and the random
        // source made above. The provider is passed as a raw pointer and stays owned by this
        // factory, so it has to live as long as the army generator uses it. Slot variance is asked
        // for by rank, so a rank override applies to it too.
        m_ArmyGenerator = std::make_unique<OpponentArmyGenerator>(
            [this](int32_t rank) { return GetGeneratorSetup(rank).SlotVariance; },
            std::make_shared<Scripts::Runtime::Opponents::BezierCurveOpponentArmyCalculator>(
                m_dynamicBezierSetupProvider.get()),
            m_UnitPowerCalculator,
            std::make_shared<Scripts::Runtime::Opponents::UnitSlotDistributionCalculator>(m_Random), m_Random);
    }

    // Walks from the configuration to the arena settings to the rank table and gives null as soon
    // as one link is missing. Callers must handle null: GetGeneratorSetup falls back to the
    // general setup, while GenerateArmy throws.
    const Scripts::Runtime::Arena::ArenaRankConfiguration* OpponentsChooserFactory::RankConfiguration() const
    {
        const auto* configuration = m_Services.Configuration;
        const auto* arena = configuration != nullptr ? configuration->ArenaConfig() : nullptr;
        return arena != nullptr ? arena->RankConfiguration() : nullptr;
    }

    const Scripts::Cards::CardUnlocking* OpponentsChooserFactory::Unlocking() const
    {
        const auto* configuration = m_Services.Configuration;
        return configuration != nullptr ? configuration->CardUnlocks() : nullptr;
    }

    // A rank definition may carry its own setup, which then replaces GenerationSetup as a whole;
    // the two are not merged. The result is a reference into the configuration or into this
    // object, so it must not outlive either.
    const Scripts::Runtime::Opponents::ArmyGeneratorSetup& OpponentsChooserFactory::GetGeneratorSetup(
        int32_t rank) const
    {
        const auto* ranks = RankConfiguration();
        if (ranks != nullptr && !ranks->RanksDefinition.empty())
        {
            // GetRange is asked only after the table is known to hold at least one definition, so
            // there is a range to return.
            const auto& definition = ranks->GetRange(rank);
            if (definition.SetupOverride != nullptr)
                return *definition.SetupOverride;
        }
        return GenerationSetup;
    }

    Scripts::Runtime::Opponents::BezierSetup OpponentsChooserFactory::GetBezierSetup(int32_t rank) const
    {
        return GetGeneratorSetup(rank).Bezier();
    }

    // ---- the three callers ----

    GeneratedOpponent OpponentsChooserFactory::GetMeOpponent(IRandom* random)
    {
        // A null generator means the caller has no preference, so the one chosen in Init is used.
        if (random == nullptr)
            random = m_Random;
        return GenerateOpponent(m_Services.Progress->ArenaRank(), random, m_Services.PlayerDetails->Score(),
                                m_Services.Progress->Progress());
    }

    // The hero comes first for two reasons: the archetype is chosen by the hero's id, and both the
    // army and the spells are stored on the hero. The archetype starts out null, which asks
    // GetHeroBasedOnArena to fill it in.
    GeneratedOpponent OpponentsChooserFactory::GenerateOpponent(int32_t arenaRank, IRandom* random, int32_t playerScore,
                                                                const BattleProgressState& progres)
    {
        GeneratedOpponent opponent;
        std::shared_ptr<OpponentArchetype> archetype;
        opponent.OpponentHero = GetHeroBasedOnArena(arenaRank, playerScore, progres, true, archetype, nullptr, -1);
        FillArmy(opponent, GenerateArmy(playerScore, arenaRank, archetype.get(), random), archetype.get());
        *opponent.OpponentHero->Spells() = GenerateSpellBook(arenaRank, archetype.get(), random);
        opponent.PlayingBrain = CreateBrain(archetype.get());
        return opponent;
    }

    // Here the army's power and slot count come from the setup instead of from the player's score.
    // The hero still follows the arena progress, but the archetype is the one in the setup, or the
    // default one when the setup names none.
    GeneratedOpponent OpponentsChooserFactory::GetMeOpponent(
        const OpponentGenerationSetup& setup, IRandom* random,
        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* enviroment)
    {
        if (random == nullptr)
            random = m_Random;
        GeneratedOpponent opponent;
        const int32_t arenaRank = m_Services.Progress->ArenaRank();
        // GetHeroBasedOnArena insists on an archetype output. Its value is ignored here because
        // the setup decides the archetype just below.
        std::shared_ptr<OpponentArchetype> unused;
        opponent.OpponentHero = GetHeroBasedOnArena(arenaRank, m_Services.PlayerDetails->Score(),
                                                    m_Services.Progress->Progress(), false, unused, random, -1);
        const OpponentArchetype* archetype =
            setup.Archetype != nullptr ? setup.Archetype.get() : m_DefaultArchetype.get();
        opponent.PlayingBrain = CreateBrain(archetype);
        *opponent.OpponentHero->Spells() = GenerateSpellBook(arenaRank, archetype, random);

        const auto* constraint = enviroment != nullptr ? enviroment->UnitConstrain.get() : nullptr;
        std::vector<LevelUnitCard> candidates;
        for (const auto& card : m_UnitArmySelector->GetAvailableCards(opponent.OpponentHero->Level() + 1, -1, random))
        {
            // The rank is shifted by a fresh random amount for each card, so units in one army can
            // differ in level around the player's arena rank.
            const int32_t level = m_ArmyGenerator->GetUnitLevel(arenaRank + random->Range(-1, 2), card);
            if (constraint != nullptr && m_Services.UnitCards != nullptr)
            {
                // The condition is tested on a real unit template, so one is built at the level
                // the card would fight with. A card whose unit meets the condition is left out.
                // Without a constraint, a unit card service or a template, the card stays a
                // candidate.
                const auto unitTemplate = m_Services.UnitCards->CreateUnitTemplate(card.Id(), level, 0);
                if (unitTemplate != nullptr && constraint->IsConditionMet(unitTemplate.get()))
                    continue;
            }
            candidates.push_back(LevelUnitCard{card, level});
        }
        const auto slots = m_ArmyGenerator->GetOpponentArmy(setup.ArmyPower, setup.ArmySlots, candidates, 0.0f, random);
        FillArmy(opponent, slots, archetype);
        return opponent;
    }

    // Builds the opponent for an army placed on a map. The units come from the battle setup, while
    // the hero comes either from the hero setup or, with OverrideHeroStats, from the arena curves.
    GeneratedOpponent OpponentsChooserFactory::CreateArmyOpponent(const BattleSetup& battleSetup,
                                                                  const HeroSetup& heroSetup)
    {
        GeneratedOpponent opponent;
        std::shared_ptr<OpponentArchetype> archetype =
            heroSetup.Archetype != nullptr ? heroSetup.Archetype : m_DefaultArchetype;
        const bool hasHero = IsSet(heroSetup.HeroReference);
        if (heroSetup.OverrideHeroStats)
        {
            // GetHeroBasedOnArena fills its archetype argument only when it is null, so handing
            // over this copy keeps the map's choice. An id of -1 lets it draw a hero; any id from
            // 0 up names a fixed one.
            std::shared_ptr<OpponentArchetype> passed = archetype;
            opponent.OpponentHero = GetHeroBasedOnArena(
                m_Services.Progress->ArenaRank(), m_Services.PlayerDetails->Score(), m_Services.Progress->Progress(),
                false, passed, nullptr, hasHero ? heroSetup.HeroReference.Id() : -1);
        }
        else
            opponent.OpponentHero = CreateHero(heroSetup, archetype.get());
        // An army without a hero still gets a hero object, because the units are stored on it.
        // This flag tells whether the setup really named one.
        opponent.ShowHero = hasHero;
        opponent.PlayingBrain = CreateBrain(archetype.get());

        std::vector<LevelUnitCard> candidates;
        int32_t slotCount = 0;
        for (const UnitSetup& unit : battleSetup.UnitSetup)
        {
            // A unit is entered once per slot it fills, so the number of candidates equals
            // slotCount. Slot counts of 2, 0 and -1 give two candidates and a total of 2: the loop
            // skips the negative count, and the max below keeps it from lowering the sum.
            for (int32_t i = 0; i < unit.SlotCount; ++i)
                candidates.push_back(LevelUnitCard{unit.Unit, m_ArmyGenerator->GetUnitLevel(unit.Level, unit.Unit)});
            slotCount += std::max(unit.SlotCount, 0);
        }
        const auto slots = m_ArmyGenerator->GetOpponentArmy(battleSetup.Power, slotCount, candidates, 0.0f, nullptr);
        FillArmy(opponent, slots, archetype.get());
        return opponent;
    }

    void OpponentsChooserFactory::FillArmy(GeneratedOpponent& opponent, const std::vector<UnitSlotSetup>& slots,
                                           const OpponentArchetype* archetype) const
    {
        // One stack per slot: a map army may field one card in several slots.
        std::vector<std::shared_ptr<Scripts::Runtime::Units::CardUnitStack>> stacks;
        for (const UnitSlotSetup& slot : slots)
        {
            auto stack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
            // Without the unit card service the stacks keep their counts but get no unit template.
            // The last argument turns the card's variant flag into 1 or 0.
            if (m_Services.UnitCards != nullptr)
                stack->SetUnitTemplate(m_Services.UnitCards->CreateUnitTemplate(slot.Card.Id(), slot.UnitLevel,
                                                                                slot.Card.IsVariant() ? 1 : 0));
            // Count and maximum are set to the same number, so the stack starts the battle at full
            // strength.
            stack->SetCount(slot.Count);
            stack->SetMaxCount(slot.Count);
            stacks.push_back(std::move(stack));
        }
        // The qualified name selects the Units member of the CardsPlayerHero base. The army has to
        // be in place before the next step, which scores the hero's units.
        opponent.OpponentHero->CardsPlayerHero::Units =
            std::make_shared<Scripts::Runtime::Units::UnitCardArmy>(std::move(stacks));
        opponent.ArmyPower = static_cast<float>(ComputeHeroArmyScore(opponent.OpponentHero.get()));
        opponent.Type = archetype != nullptr ? archetype->Name : std::string();
    }

    // ---- the hero ----

    std::shared_ptr<Scripts::Cards::GamePlayHero> OpponentsChooserFactory::GetHeroBasedOnArena(
        int32_t arenaRank, int32_t playerScore, const BattleProgressState& progres, bool useArchetypes,
        std::shared_ptr<OpponentArchetype>& archetype, IRandom* random, int32_t hID)
    {
        // Rarity and level follow the rank held by the progress service. The arenaRank argument
        // reaches only the archetype choice near the end.
        const int32_t currentRank = m_Services.Progress->ArenaRank();
        int32_t rarity = GetEnemyHeroRarity(currentRank);
        int32_t heroID = hID;
        if (hID < 0)
        {
            std::vector<HeroCardReference> matches;
            for (const auto& hero : DefaultHeroes->Heroes)
                if (hero.Rarity() == rarity)
                    matches.push_back(hero);
            if (matches.empty())
            {
                // An empty collection is an error, since there is nothing to draw from. A
                // collection that merely lacks the wanted rarity is widened to all default heroes,
                // so a battle can still start.
                if (DefaultHeroes->Heroes.empty())
                    throw std::logic_error("The opponent generator has no default heroes.");
                m_Log.Warning("No default hero of rarity {}: any default hero is taken.", rarity);
                matches = DefaultHeroes->Heroes;
            }
            heroID = ListExtensions::SelectRandom(matches, random).Id();
        }
        else
        {
            const auto* hero = FirstWithId(DefaultHeroes->Heroes, hID);
            if (hero == nullptr)
                throw std::invalid_argument("The hero " + std::to_string(hID) + " is not among the default heroes.");
            // The drawn rarity is dropped in favour of the named hero's own, because GetHeroRank
            // looks up the rank table by rarity.
            rarity = hero->Rarity();
        }
        // The order matters: the streak changes the level first, and the rank is then picked to
        // fit the changed level.
        int32_t level = GetEnemyHeroLevel(currentRank);
        AugumentHeroLevel(level, progres);
        const int32_t rank = GetHeroRank(level, rarity);
        // An archetype passed in by the caller is kept. Only a null one is filled, either by
        // matching the hero or with the default, which may itself be null.
        if (archetype == nullptr)
            archetype = useArchetypes ? GetArchetype(playerScore, random, arenaRank, heroID) : m_DefaultArchetype;
        return GenerateHero(level, rank, random, heroID);
    }

    std::shared_ptr<Scripts::Cards::GamePlayHero> OpponentsChooserFactory::GenerateHero(int32_t level, int32_t rank,
                                                                                        IRandom* random, int32_t heroID)
    {
        const auto* reference = FirstWithId(DefaultHeroes->Heroes, heroID);
        if (reference == nullptr)
            throw std::invalid_argument("The hero " + std::to_string(heroID) + " is not among the default heroes.");
        // The list holds just the wanted hero, so the generator has no other hero to pick.
        const auto hero = m_HeroGenerator->GenerateHero({*reference}, level, rank, random);
        if (hero == nullptr)
            throw std::invalid_argument("The hero " + std::to_string(heroID) + " has no hero card.");
        // Clamping goes before the abilities, because SetupHeroAbilities compares the hero's rank
        // with the unlock ranks and would otherwise unlock by a rank the hero cannot have.
        ClampHeroRankLevel(*hero);
        SetupHeroAbilities(*hero, m_Services.Progress->ArenaRank());
        return GamePlayHero::Create(*hero);
    }

    // Tries the sources in a fixed order: the tutorial archetype up to rank 1, a random archetype
    // that lists the hero, the default archetype, and last a new one built from the score's
    // preset. The player score matters only for that last step.
    std::shared_ptr<OpponentArchetype> OpponentsChooserFactory::GetArchetype(int32_t playerScore, IRandom* random,
                                                                             int32_t rank, int32_t heroID)
    {
        if (rank <= 1 && m_TutorialArchetype != nullptr)
            return m_TutorialArchetype;
        if (!m_Archetypes.empty())
        {
            std::vector<std::shared_ptr<OpponentArchetype>> leading;
            // Null entries in the designer list are skipped. When several archetypes list the
            // hero, each goes into the draw.
            for (const auto& archetype : m_Archetypes)
                if (archetype != nullptr && FirstWithId(archetype->Setup.Heroes, heroID) != nullptr)
                    leading.push_back(archetype);
            if (!leading.empty())
                return ListExtensions::SelectRandom(leading, random);
            m_Log.Warning("No archetype leads the hero {}: the default archetype is used.", heroID);
        }
        if (m_DefaultArchetype != nullptr)
            return m_DefaultArchetype;
        // This archetype is made anew on each call and is not stored in the factory, so the
        // caller's shared pointer keeps it alive.
        auto built = std::make_shared<OpponentArchetype>();
        const RankOpponentsPreset* preset = GetRankSetup(playerScore);
        if (preset != nullptr && preset->Heroes != nullptr && !preset->Heroes->Heroes.empty())
            built->Setup.Heroes = preset->Heroes->Heroes;
        else
            built->Setup.Heroes = DefaultHeroes->Heroes;
        if (preset != nullptr && !preset->Spellbooks.empty())
        {
            const auto& drawn = ListExtensions::SelectRandom(preset->Spellbooks, random);
            if (drawn.Preset != nullptr)
                built->Setup.Spells = drawn.Preset->Spells;
        }
        return built;
    }

    // Looks for the first preset whose range holds the score, so list order decides between
    // overlapping ranges. The result points into RankOponents, and it is null only when that list
    // is empty.
    const RankOpponentsPreset* OpponentsChooserFactory::GetRankSetup(int32_t baseScore) const
    {
        for (const auto& preset : RankOponents)
            if (preset.InRange(baseScore))
                return &preset;
        // A score that no range covers is tried again 100 points lower. For example, 1050 in no
        // range is looked up as 950. If that fails too, the last preset in the list serves.
        for (const auto& preset : RankOponents)
            if (preset.InRange(baseScore - 100))
                return &preset;
        return RankOponents.empty() ? nullptr : &RankOponents.back();
    }

    // Maps arenas evenly onto the curve's span from 0 to 1, with one key per arena. With 5 keys,
    // arena 1 gives 0, arena 3 gives 2/4 = 0.5, and arena 5 or higher gives 1. Arenas below 1 are
    // held at 0.
    float OpponentsChooserFactory::CurveTime(const Engine::AnimationCurve& curve, int32_t arena)
    {
        const auto keys = static_cast<int32_t>(curve.Length());
        // A curve with one key or none has no span, and the division below would divide by zero
        // for a single key.
        if (keys <= 1)
            return 0.0f;
        return std::clamp(static_cast<float>(arena - 1) / static_cast<float>(keys - 1), 0.0f, 1.0f);
    }

    int32_t OpponentsChooserFactory::GetEnemyHeroRarity(int32_t arena) const
    {
        // Both curves are read at the time worked out from the minimum curve's key count, so the
        // two should have matching keys for an arena to mean the same point on each.
        const float t = CurveTime(m_HeroRarityCurveMin, arena);
        const int32_t lo = Engine::MathCs::TruncToInt(m_HeroRarityCurveMin.Evaluate(t));
        const int32_t hi = Engine::MathCs::TruncToInt(m_HeroRarityCurveMax.Evaluate(t));
        Scripts::Runtime::Utils::VeyraRandom global;
        // Taking the larger of lo and hi keeps the range from turning inside out where the maximum
        // curve dips below the minimum. With lo 4 and hi 3 the call becomes Range(4, 5).
        const int32_t drawn = global.Range(lo, std::max(lo, hi) + 1);
        // The rarity values above 5 are odd: draws 6, 7 and 8 stand for 7, 9 and 11.
        if (drawn >= 6 && drawn <= 8)
            return 2 * drawn - 5;
        return drawn;
    }

    int32_t OpponentsChooserFactory::GetEnemyHeroLevel(int32_t arena) const
    {
        return Engine::MathCs::TruncToInt(m_HeroLevelCurve.Evaluate(CurveTime(m_HeroLevelCurve, arena)));
    }

    // Makes the opponent weaker after a run of losses and stronger after a run of wins. The result
    // is not limited here and may even fall below zero; ClampHeroRankLevel brings it back into
    // bounds later.
    void OpponentsChooserFactory::AugumentHeroLevel(int32_t& level, const BattleProgressState& progres)
    {
        Scripts::Runtime::Utils::VeyraRandom global;
        const int32_t small = global.Range(1, 3);
        const int32_t large = global.Range(2, 4);
        // The longer streak is tested first, because 5 losses also satisfy the test for 2. With 5
        // losses and a large step of 3, level 20 becomes 17. Losses are checked before wins, so
        // they decide if both counters are high.
        if (progres.LoseStreak >= 5)
            level -= large;
        else if (progres.LoseStreak >= 2)
            level -= small;
        else if (progres.WinnStreak >= 6)
            level += large;
        else if (progres.WinnStreak >= 3)
            level += small;
    }

    // Finds the lowest listed rank whose level cap reaches the level. With caps of 10, 20 and 30,
    // level 15 takes the second rank and level 35 falls through to the last. This relies on the
    // ranks being listed by rising cap.
    int32_t OpponentsChooserFactory::GetHeroRank(int32_t level, int32_t rarity) const
    {
        const auto* configuration = m_Services.Configuration;
        const auto* heroes = configuration != nullptr ? configuration->HeroConfig() : nullptr;
        if (heroes != nullptr)
            for (const auto& setting : heroes->RarityRankConfiguration.Settings)
            {
                const auto* settingRarity = setting.Rarity.Get();
                if (settingRarity == nullptr || settingRarity->Value != rarity)
                    continue;
                // A rarity with an empty rank list ends in the same exception as a rarity that is
                // not configured at all.
                if (setting.Ranks.empty())
                    break;
                for (const auto& rank : setting.Ranks)
                    if (rank.UpgradeDetails.MaxLevel >= level)
                        return rank.Rank;
                return setting.Ranks.back().Rank;
            }
        throw std::invalid_argument("The hero configuration has no ranks for the hero rarity " +
                                    std::to_string(rarity) + ".");
    }

    void OpponentsChooserFactory::ClampHeroRankLevel(CardsPlayerHero& hero) const
    {
        const auto* definition = hero.Hero();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. A definition whose MaxRank is below StartingRank thus pins the hero to
        // StartingRank.
        if (definition != nullptr)
            hero.SetRank(std::clamp(hero.Rank(), definition->StartingRank,
                                    std::max(definition->StartingRank, definition->MaxRank)));
        const auto* configuration = m_Services.Configuration;
        const auto* heroes = configuration != nullptr ? configuration->HeroConfig() : nullptr;
        // The upgrade details are looked up for the hero itself, so this comes after its rank is
        // corrected. The level limit below is then read from these details.
        if (heroes != nullptr)
            hero.SetUpgradeDetails(
                std::make_shared<Scripts::Cards::ZelvanCardUpgrade>(heroes->GetHeroUpgradeDetails(hero)));
        // Without upgrade details the hero's own level serves as the limit, so only a negative
        // level is changed, to 0. With a maximum of 30, level 33 becomes 30.
        const int32_t maxLevel = hero.UpgradeDetails() != nullptr ? hero.UpgradeDetails()->MaxLevel() : hero.Level();
        hero.SetLevel(std::clamp(hero.Level(), 0, std::max(0, maxLevel)));
    }

    void OpponentsChooserFactory::SetupHeroAbilities(CardsPlayerHero& hero, int32_t arena) const
    {
        // The curve time is worked out once from the first curve's keys and used for every ability
        // slot, so the curves should share the same number of keys.
        const float t = m_AbilitiesLevelCurves.empty() ? 0.0f : CurveTime(m_AbilitiesLevelCurves.front(), arena);
        Scripts::Runtime::Utils::VeyraRandom global;
        for (size_t i = 0; i < hero.Abilities.size(); ++i)
        {
            auto& ability = hero.Abilities[i];
            // An ability whose unlock rank is above the hero's rank is locked, and its level is
            // left as it was. An ability without settings has no rank to check and counts as
            // unlocked.
            if (ability.Settings != nullptr && hero.Rank() < ability.Settings->UnlockRank)
            {
                ability.Unlocked = false;
                continue;
            }
            ability.Unlocked = true;
            if (i >= m_AbilitiesLevelCurves.size())
            {
                m_Log.Warning("The ability slot {} has no level curve: it keeps level {}.", i, ability.AbilityLevel);
                continue;
            }
            const int32_t value = Engine::MathCs::TruncToInt(m_AbilitiesLevelCurves[i].Evaluate(t));
            // The curve value is cut to a whole number and raised to at least 1. A value of 4.7
            // gives 4 and the call Range(3, 5); a value of 0.6 gives 1. Level 1 skips the draw,
            // because its lower bound would be 0.
            const int32_t level = std::max(value, 1);
            ability.AbilityLevel = level > 1 ? global.Range(level - 1, level + 1) : 1;
        }
    }

    // Builds the hero exactly as the map describes it: level and rank come from the setup and do
    // not pass through ClampHeroRankLevel. The spell book is filled here too, from the highest
    // arena the player has reached, while the abilities follow the current arena.
    std::shared_ptr<Scripts::Cards::GamePlayHero> OpponentsChooserFactory::CreateHero(
        const HeroSetup& heroSetup, const OpponentArchetype* archetype)
    {
        // Naming the collection's empty hero counts the same as naming none.
        if (IsSet(heroSetup.HeroReference) && heroSetup.HeroReference.Id() != DefaultHeroes->EmptyHero.Id())
        {
            const auto hero =
                m_HeroGenerator->GenerateHero({heroSetup.HeroReference}, heroSetup.Level, heroSetup.Rank, m_Random);
            if (hero == nullptr)
                throw std::invalid_argument("The map hero " + std::to_string(heroSetup.HeroReference.Id()) +
                                            " has no hero card.");
            auto playing = GamePlayHero::Create(*hero);
            SetupHeroAbilities(*playing, m_Services.Progress->ArenaRank());
            *playing->Spells() = GenerateSpellBook(m_Services.Progress->MaxArenaReached(), archetype, m_Random);
            return playing;
        }
        // The empty hero is cloned so that this opponent's army is not attached to the shared
        // asset. If there is no such asset, a null hero is passed on.
        const auto empty = DefaultHeroes->EmptyHero.GetHero();
        return GamePlayHero::Create(*CardsPlayerHero::Create(empty != nullptr ? empty->CloneHero() : nullptr, -1, -1));
    }

    // ---- army, spells and brain ----

    std::vector<UnitSlotSetup> OpponentsChooserFactory::GenerateArmy(int32_t playerScore, int32_t arenaRank,
                                                                     const OpponentArchetype* archetype,
                                                                     IRandom* random)
    {
        const auto* configuration = m_Services.Configuration;
        const auto* heroes = configuration != nullptr ? configuration->HeroConfig() : nullptr;
        // Without a hero configuration the slot count is 0.
        const int32_t slotCount = heroes != nullptr ? heroes->GetUnitSlotCount(arenaRank) : 0;
        std::vector<Scripts::Cards::UnitCardReference> cards;
        if (archetype != nullptr && !archetype->Setup.ArmySelectors.empty())
        {
            // The selector is drawn with the factory's own generator; the random argument is used
            // only for the final army draw.
            const auto selector = ListExtensions::SelectRandom(archetype->Setup.ArmySelectors, m_Random);
            cards = m_UnitArmySelector->GetAvailableCards(selector, arenaRank, slotCount, nullptr);
        }
        else
            cards = m_UnitArmySelector->GetAvailableCards(arenaRank, -1, nullptr);
        const auto* ranks = RankConfiguration();
        // Unlike GetGeneratorSetup, this step has no fallback: the army is sized from the rank's
        // own definition, so a missing table stops the generation.
        if (ranks == nullptr || ranks->RanksDefinition.empty())
            throw std::logic_error("The opponent generator needs the arena rank definitions.");
        return m_ArmyGenerator->GetOpponentArmy(ranks->GetRange(arenaRank), playerScore, slotCount, cards, random);
    }

    Scripts::Runtime::Spells::SpellBook OpponentsChooserFactory::GenerateSpellBook(int32_t arenaRank,
                                                                                   const OpponentArchetype* archetype,
                                                                                   IRandom* random)
    {
        if (random == nullptr)
            random = m_Random;
        std::vector<HeroSpellSetup> candidates;
        // An archetype that lists spells limits the book to them. Otherwise the candidates are the
        // spell cards unlocked up to one rank above the arena. If the unlock table or the spell
        // service is missing too, the book stays empty.
        if (archetype != nullptr && !archetype->Setup.Spells.empty())
        {
            for (const auto& spell : archetype->Setup.Spells)
                candidates.push_back(HeroSpellSetup{spell.Shared(), 0});
        }
        else if (const auto* unlocking = Unlocking(); unlocking != nullptr && m_Services.SpellCards != nullptr)
        {
            for (const auto* entry : unlocking->GetUnlockedCardsToRank(arenaRank + 1))
                for (const auto& card : entry->SpellCards)
                {
                    const auto spell = m_Services.SpellCards->GetHeroSpell(card.Id());
                    // The cast gives null for a spell that is not a HeroSpell. Such an entry is
                    // harmless, because RandomLevelSpellBookGenerator skips candidates without a
                    // spell. Level 0 marks a level still to be drawn.
                    candidates.push_back(
                        HeroSpellSetup{std::dynamic_pointer_cast<Scripts::Runtime::Spells::HeroSpell>(spell.Spell), 0});
                }
        }
        int32_t lowest = 1;
        int32_t highest = 1;
        // The opponent's spell levels are drawn from the span of the player's own. Player spells
        // of levels 3, 5 and 4 give the bounds 3 and 5. Without a player spell book, or with an
        // empty one, both bounds stay at 1.
        if (m_Services.PlayerSpellBook != nullptr && !m_Services.PlayerSpellBook->PlayerSpells().empty())
        {
            lowest = highest = m_Services.PlayerSpellBook->PlayerSpells().front()->Level();
            for (const auto& spell : m_Services.PlayerSpellBook->PlayerSpells())
            {
                lowest = std::min(lowest, spell->Level());
                highest = std::max(highest, spell->Level());
            }
        }
        for (auto& candidate : candidates)
            if (candidate.Level == 0)
                candidate.Level = random->Range(lowest, highest);
        return m_SpellBookGenerator->GenerateSpellBook(candidates);
    }

    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> OpponentsChooserFactory::CreateBrain(
        const OpponentArchetype* archetype) const
    {
        // A null brain is a normal result: the archetype may be missing or have no AI setup, and
        // the services may have been supplied without a game context.
        if (archetype == nullptr || !archetype->AiSetup || m_Services.Context == nullptr)
            return nullptr;
        return archetype->AiSetup->GetAIBrain(*m_Services.Context);
    }

    // ---- power scores ----

    const Scripts::AI::Power::PowerCalculatorOperations& OpponentsChooserFactory::PowerOperations() const
    {
        // The calculator exists only after Init, so a new or copied factory throws here instead of
        // scoring. The public score methods below all go through this check.
        if (!m_Power)
            throw std::logic_error("The opponent generator answers power scores only once it is initialized.");
        return *m_Power;
    }

    float OpponentsChooserFactory::ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int level) const
    {
        return PowerOperations().ComputeUnitScore(unit, level);
    }
    float OpponentsChooserFactory::ComputeUnitScore(const Power::HexCore::IUnitStack* unit, int level) const
    {
        return PowerOperations().ComputeUnitScore(unit, level);
    }
    float OpponentsChooserFactory::ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount,
                                                    int level) const
    {
        return PowerOperations().ComputeUnitScore(unit, stackCount, level);
    }
    float OpponentsChooserFactory::ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount,
                                                    int level, const Power::BuffList* buffs) const
    {
        return PowerOperations().ComputeUnitScore(unit, stackCount, level, buffs);
    }
    float OpponentsChooserFactory::ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount,
                                                    int level,
                                                    const Power::CombatModificationList* combatModifications) const
    {
        return PowerOperations().ComputeUnitScore(unit, stackCount, level, combatModifications);
    }
    // FillArmy uses this for the opponent's ArmyPower, so generating an opponent depends on the
    // power calculator as well.
    int64_t OpponentsChooserFactory::ComputeHeroArmyScore(Power::HexCore::IPlayerHero* player) const
    {
        return PowerOperations().ComputeHeroArmyScore(player);
    }
    int64_t OpponentsChooserFactory::ComputeHeroSpellBookScore(Power::HexCore::IGamePlayHero* player) const
    {
        return PowerOperations().ComputeHeroSpellBookScore(player);
    }
    Power::StackScores OpponentsChooserFactory::ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy& army) const
    {
        return PowerOperations().ComputeArmyScore(army);
    }
} // namespace Scripts::AI::Opponents
