/*
 * Declares the asset that builds complete computer opponents (hero, army, spell book and brain)
 * and also answers power scores. The designer fields come from the asset record at the end, while
 * the services arrive later through one of the two Initialize overloads. The builders and the
 * power operations are private members that start out empty, so a freshly constructed or loaded
 * factory holds data but is not ready to generate. The public generation steps hand their results
 * on to one another: a chosen archetype is passed as a raw pointer to the steps for army, spell
 * book, brain and hero.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationCurveJson.h"
#include "engine/assets/DataAsset.h"
#include "engine/log/Logger.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/AI/Power/PowerCalculatorOperations.h"
#include "game/AI/Power/UnitPowerSetup.h"
#include "game/Arena/BattleProgressState.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/OpponentGeneration/OpponentArmyGenerator.h"
#include "game/OpponentGeneration/OpponentHeroGenerator.h"
#include "game/OpponentGeneration/OpponentPresets.h"
#include "game/OpponentGeneration/RandomLevelSpellBookGenerator.h"
#include "game/OpponentGeneration/UnlockedCardsUnitArmySelector.h"
#include "game/Opponents/ArmyGeneratorSetup.h"
#include "game/Utils/VeyraRandom.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Arena
{
    // Forward declarations are enough here because the header handles these types only through
    // pointers. Code that calls their methods has to include the full headers.
    class IBattleProgressService;
    class ArenaRankConfiguration;
} // namespace Scripts::Runtime::Arena
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerSpellBook;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::AI::Opponents
{
    // The services the opponent generator reads; the random source may be null (the engine's
    // global one is used then).
    struct OpponentsChooserServices
    {
        // These are plain pointers that own nothing. Whoever fills in the struct keeps the
        // services alive for as long as the factory uses them.
        Scripts::Runtime::Player::IPlayerDetails* PlayerDetails = nullptr;
        Scripts::Runtime::Player::IPlayerSpellBook* PlayerSpellBook = nullptr;
        Scripts::Runtime::Arena::IBattleProgressService* Progress = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* Configuration = nullptr;
        Scripts::Runtime::Spells::IZelvanSpellCardService* SpellCards = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* UnitCards = nullptr;
        IRandom* Random = nullptr;
        Scripts::Runtime::Boothstrap::IZelvanGameContext* Context = nullptr;
    };

    // Designer asset registered as a service: makes the computer side of arena, map and
    // timed-event battles, and answers the power scores.
    class OpponentsChooserFactory final : public Engine::DataAssetOf<OpponentsChooserFactory>,
                                          public IOpponentGeneratorService,
                                          public Scripts::AI::Power::IPowerCalculatorService
    {
    public:
        ENGINE_DECLARE_BASES(OpponentsChooserFactory, IOpponentGeneratorService,
                             Scripts::AI::Power::IPowerCalculatorService);
        using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
        using CardsPlayerHero = Scripts::Cards::CardsPlayerHero;
        using GamePlayHero = Scripts::Cards::GamePlayHero;

        // Leaves the services null and the builders empty, so an Initialize has to follow before
        // opponents are generated.
        OpponentsChooserFactory();
        // A copy of the designer fields; the copy is initialized on its own.
        OpponentsChooserFactory(const OpponentsChooserFactory& other);
        // A memberwise copy could not work: the builders are unique pointers, and m_Random would
        // go on pointing at the other object's m_GlobalRandom. Hence the hand-written copy
        // constructor above and no assignment.
        OpponentsChooserFactory& operator=(const OpponentsChooserFactory&) = delete;

        // Designer fields (a null DefaultHeroes is taken as an empty collection).
        std::shared_ptr<HeroColection> DefaultHeroes = std::make_shared<HeroColection>();
        Scripts::Runtime::Opponents::ArmyGeneratorSetup GenerationSetup;
        Scripts::AI::Power::UnitPowerSetup PowerCalculationSetup;
        // The spelling with a single p is also the name used in the asset record below, so the two
        // are best kept in step.
        std::vector<RankOpponentsPreset> RankOponents;
        // Archetype pointers start out null, so an asset may leave them unset.
        std::shared_ptr<OpponentArchetype> m_DefaultArchetype;
        std::shared_ptr<OpponentArchetype> m_TutorialArchetype;
        std::vector<std::shared_ptr<OpponentArchetype>> m_Archetypes;
        // For a curve read through CurveTime the number of keys sets the scale, so adding a key
        // moves the ranks along it. With 11 keys rank 6 reads at 5 / 10 = 0.5, with 21 keys at 5 /
        // 20 = 0.25; ranks beyond the key count stay at 1.
        Engine::AnimationCurve m_HeroRarityCurveMin;
        Engine::AnimationCurve m_HeroRarityCurveMax;
        Engine::AnimationCurve m_HeroLevelCurve;
        std::vector<Engine::AnimationCurve> m_AbilitiesLevelCurves;

        // Fetches the services from the context and wires the builders.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        // Releases nothing: m_Services keeps its pointers and the builders stay in place until the
        // next Initialize or destruction.
        void DeInitialize() override {}
        // The same with the services given directly; std::invalid_argument without the player
        // details, the battle progress or the configuration.
        void Initialize(const OpponentsChooserServices& services);

        GeneratedOpponent GetMeOpponent(IRandom* random) override;
        GeneratedOpponent GetMeOpponent(
            const OpponentGenerationSetup& setup, IRandom* random,
            const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* enviroment) override;
        // Takes no random source, unlike the two GetMeOpponent overloads; the battle and the hero
        // are described by the setups.
        GeneratedOpponent CreateArmyOpponent(const BattleSetup& battleSetup, const HeroSetup& heroSetup) override;

        // Power scores.
        float ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int level) const override;
        // A literal nullptr as the unit is ambiguous between this overload and the one for
        // templates, so a null has to be typed.
        float ComputeUnitScore(const Power::HexCore::IUnitStack* unit, int level) const override;
        // The stack count comes before the level. Both are int, so swapped arguments still compile
        // and give a score for a different stack.
        float ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount, int level) const override;
        // This overload and the next differ only in the type of the last pointer. A bare nullptr
        // there does not compile; call the three-argument form when there are no modifiers.
        float ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount, int level,
                               const Power::BuffList* buffs) const override;
        float ComputeUnitScore(const Power::HexCore::IUnitTemplate* unit, int stackCount, int level,
                               const Power::CombatModificationList* combatModifications) const override;
        // The total is a 64-bit integer, unlike the float unit scores. A float holds whole numbers
        // exactly only up to 16,777,216, so do not store large totals in one.
        int64_t ComputeHeroArmyScore(Power::HexCore::IPlayerHero* player) const override;
        int64_t ComputeHeroSpellBookScore(Power::HexCore::IGamePlayHero* player) const override;
        Power::StackScores ComputeArmyScore(const Scripts::Runtime::Units::UnitArmy& army) const override;

        // The steps of generation, open for the tools and the tests.
        GeneratedOpponent GenerateOpponent(int32_t arenaRank, IRandom* random, int32_t playerScore,
                                           const Scripts::Runtime::Arena::BattleProgressState& progres);
        // The archetype parameter is a non-const reference, so the choice made along with the hero
        // can reach the caller, who needs the same one for the army, the spell book and the brain.
        std::shared_ptr<GamePlayHero> GetHeroBasedOnArena(int32_t arenaRank, int32_t playerScore,
                                                          const Scripts::Runtime::Arena::BattleProgressState& progres,
                                                          bool useArchetypes,
                                                          std::shared_ptr<OpponentArchetype>& archetype,
                                                          IRandom* random, int32_t hID);
        std::shared_ptr<OpponentArchetype> GetArchetype(int32_t playerScore, IRandom* random, int32_t rank,
                                                        int32_t heroID);
        // Null without presets.
        const RankOpponentsPreset* GetRankSetup(int32_t baseScore) const;
        int32_t GetEnemyHeroRarity(int32_t arena) const;
        int32_t GetEnemyHeroLevel(int32_t arena) const;
        // Changes the level in place. Being static, it sees the progress passed in but none of the
        // designer fields.
        static void AugumentHeroLevel(int32_t& level, const Scripts::Runtime::Arena::BattleProgressState& progres);
        // std::invalid_argument naming the rarity when the configuration has no setting for it.
        int32_t GetHeroRank(int32_t level, int32_t rarity) const;
        // Changes the hero passed in; const covers only the factory.
        void ClampHeroRankLevel(CardsPlayerHero& hero) const;
        void SetupHeroAbilities(CardsPlayerHero& hero, int32_t arena) const;
        // Returns bare slots of card, count and level. FillArmy is the step that turns such a list
        // into the hero's stacks and their score.
        std::vector<UnitSlotSetup> GenerateArmy(int32_t playerScore, int32_t arenaRank,
                                                const OpponentArchetype* archetype, IRandom* random);
        Scripts::Runtime::Spells::SpellBook GenerateSpellBook(int32_t arenaRank, const OpponentArchetype* archetype,
                                                              IRandom* random);
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> CreateBrain(
            const OpponentArchetype* archetype) const;
        std::shared_ptr<GamePlayHero> CreateHero(const HeroSetup& heroSetup, const OpponentArchetype* archetype);
        const Scripts::Runtime::Opponents::ArmyGeneratorSetup& GetGeneratorSetup(int32_t rank) const;
        Scripts::Runtime::Opponents::BezierSetup GetBezierSetup(int32_t rank) const;

        // The curve position of an arena rank: (arena - 1) / (keys - 1) within [0, 1], 0 for a
        // curve of one key or none.
        static float CurveTime(const Engine::AnimationCurve& curve, int32_t arena);

        // The selector stays owned by the factory and the pointer is not checked, so call this
        // only after Initialize. PowerOperations, by contrast, throws when it is called too early.
        IUnitArmySelector& ArmySelector() { return *m_UnitArmySelector; }

    private:
        void Init();
        // std::logic_error before Initialize.
        const Scripts::AI::Power::PowerCalculatorOperations& PowerOperations() const;
        // The army as the hero's stacks, its score and the archetype's name.
        void FillArmy(GeneratedOpponent& opponent, const std::vector<UnitSlotSetup>& slots,
                      const OpponentArchetype* archetype) const;
        const Scripts::Runtime::Arena::ArenaRankConfiguration* RankConfiguration() const;
        // The pointer has the form UnlockedCardsUnitArmySelector expects from its callback, where
        // null means that no cards are available.
        const Scripts::Cards::CardUnlocking* Unlocking() const;
        std::shared_ptr<GamePlayHero> GenerateHero(int32_t level, int32_t rank, IRandom* random, int32_t heroID);

        OpponentsChooserServices m_Services;
        // Declared before the builders, so it is destroyed after them. They keep plain pointers to
        // their random source, which may be this one.
        Scripts::Runtime::Utils::VeyraRandom m_GlobalRandom;
        // Points into this very object by default, so it is never null at construction and must
        // not be copied from another factory.
        IRandom* m_Random = &m_GlobalRandom;
        std::unique_ptr<OpponentHeroGenerator> m_HeroGenerator;
        std::unique_ptr<OpponentArmyGenerator> m_ArmyGenerator;
        std::unique_ptr<RandomLevelSpellBookGenerator> m_SpellBookGenerator;
        // Shared because OpponentArmyGenerator takes its unit calculator as a shared pointer,
        // which lets one instance serve both.
        std::shared_ptr<Scripts::AI::Power::StatBasedPowerCalculator> m_UnitPowerCalculator;
        // Optional because the factory is constructed before the services exist from which the
        // operations can be built.
        std::optional<Scripts::AI::Power::PowerCalculatorOperations> m_Power;
        std::unique_ptr<IUnitArmySelector> m_UnitArmySelector;
        std::unique_ptr<Scripts::Runtime::Opponents::DynamicBezierSetupProvider> m_dynamicBezierSetupProvider;
        Engine::Logger m_Log;
    };
} // namespace Scripts::AI::Opponents

// This specialization must be visible before any code uses the description of the type. It lists
// the designer fields only; services, builders and random sources are runtime state and are left
// out.
template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OpponentsChooserFactory>()
{
    using T = Scripts::AI::Opponents::OpponentsChooserFactory;
    // The strings are the names under which the fields are described, separate from the C++ names.
    // Renaming a member leaves its string alone, while changing a string changes the name that
    // existing asset data has to match.
    return Record<T>("OpponentsChooserFactory")
        .Field("DefaultHeroes", &T::DefaultHeroes)
        .Field("GenerationSetup", &T::GenerationSetup)
        .Field("PowerCalculationSetup", &T::PowerCalculationSetup)
        .Field("RankOponents", &T::RankOponents)
        .Field("m_DefaultArchetype", &T::m_DefaultArchetype)
        .Field("m_TutorialArchetype", &T::m_TutorialArchetype)
        .Field("m_Archetypes", &T::m_Archetypes)
        .Field("m_HeroRarityCurveMin", &T::m_HeroRarityCurveMin)
        .Field("m_HeroRarityCurveMax", &T::m_HeroRarityCurveMax)
        .Field("m_HeroLevelCurve", &T::m_HeroLevelCurve)
        .Field("m_AbilitiesLevelCurves", &T::m_AbilitiesLevelCurves);
}
