/*
 * Loads the shipped opponent generator through the real catalog and checks that its content, its
 * registration as a service and its generation fit together. The fixture registers the asset
 * types, points the catalog at the source tree and keeps the card catalogue loaded, in that order.
 * One test reads the asset's fields and runs it through the service container, and another
 * compares opponents made from equal seeds. The last one swaps in a temporary content folder to
 * see how broken files are reported.
 */
#include "OpponentsChooserFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/BoothstrapCore/ServiceComponents.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Cards/CardTypes.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/Configuration/ScriptableConfiguration.h"
#include "game/OpponentGeneration/OpponentGenerationTypes.h"
#include "game/Units/UnitArmy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace OpponentsChooserTests;
using Scripts::Runtime::Boothstrap::ServiceComponents;

namespace
{
    // Works on process-wide state: the current catalog, the type registry, the service components
    // and the global random.
    struct ShippedOpponentsTest : ::testing::Test
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();

        void SetUp() override
        {
            // Types are registered before the first load, because asset files name the type to
            // create in their $type entry.
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Scripts::AI::Opponents::RegisterOpponentGenerationTypes();
            Scripts::AI::Opponents::RegisterOpponentGenerationTypes();
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            // The first scene keeps the card catalogue loaded; the card references read it.
            ASSERT_NE(catalog.LoadPinned("assets/GameCardCatalogue"), nullptr);
        }

        // Undoes the process-wide registrations and the global seed, so that the next test in the
        // same process does not depend on what ran before it.
        void TearDown() override
        {
            Engine::Random::Reset();
            ServiceComponents::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Returns null when the asset does not load or is of another type, and records a failure
        // without stopping the test. Callers therefore assert on the result before using it. For
        // an asset of another type the message may hold just the address, as the load itself
        // succeeded.
        template <typename T> std::shared_ptr<T> Load(const std::string& address)
        {
            std::string error;
            auto asset = std::dynamic_pointer_cast<T>(catalog.LoadPinned(address, &error));
            EXPECT_NE(asset, nullptr) << address << ": " << error;
            return asset;
        }
    };

    // The shipped generator reads as written, and is one service filed both as the opponent
    // generator and as the power scores.
    TEST_F(ShippedOpponentsTest, TheShippedGeneratorLoadsAndIsOneServiceForBothInterfaces)
    {
        const auto factory = Load<OpponentsChooserFactory>("assets/services/OpponentsChooserFactory");
        ASSERT_NE(factory, nullptr);
        // The sizes are asserted, not merely expected, because the next lines index into the lists
        // and would read past the end of a shorter one.
        ASSERT_EQ(factory->DefaultHeroes->Heroes.size(), 2u);
        EXPECT_EQ(factory->DefaultHeroes->Heroes[1].Id(), 302);
        EXPECT_EQ(factory->DefaultHeroes->Heroes[1].Rarity(), 2);
        ASSERT_EQ(factory->RankOponents.size(), 2u);
        EXPECT_EQ(factory->RankOponents[1].ScroreTo, 300);
        ASSERT_EQ(factory->RankOponents[1].Spellbooks.size(), 2u);
        ASSERT_EQ(factory->RankOponents[1].Spellbooks[1].Preset->Spells.size(), 2u);
        // The second spell is resolved through its link before its id is read, so a broken address
        // fails here instead of in a null access.
        ASSERT_NE(factory->RankOponents[1].Spellbooks[1].Preset->Spells[1].Get(), nullptr);
        EXPECT_EQ(factory->RankOponents[1].Spellbooks[1].Preset->Spells[1]->Id(), 202);
        ASSERT_NE(factory->RankOponents[0].Armys[0].Preset, nullptr);
        ASSERT_EQ(factory->RankOponents[0].Armys[0].Preset->RarityUnits.size(), 1u);
        EXPECT_EQ(factory->RankOponents[0].Armys[0].Preset->RarityUnits[0]->Value, 1);
        EXPECT_FLOAT_EQ(factory->GenerationSetup.SlotVariance, 0.3f);
        EXPECT_FLOAT_EQ(factory->PowerCalculationSetup.RangedUnitCoefficient, 0.25f);

        ASSERT_NE(factory->m_TutorialArchetype, nullptr);
        EXPECT_EQ(factory->m_TutorialArchetype->Name, "Tutorial");
        // The link is typed by a base class, so the cast is what proves that the file created the
        // tutorial setup and not another kind.
        EXPECT_NE(dynamic_cast<Scripts::AI::Brains::TutorialAiSetup*>(factory->m_TutorialArchetype->AiSetup.Get()),
                  nullptr);
        ASSERT_NE(factory->m_DefaultArchetype, nullptr);
        EXPECT_NE(dynamic_cast<Scripts::AI::Brains::OldAiSetup*>(factory->m_DefaultArchetype->AiSetup.Get()), nullptr);
        ASSERT_EQ(factory->m_Archetypes.size(), 2u);
        const auto& marksmen = factory->m_Archetypes[0]->Setup.ArmySelectors;
        ASSERT_EQ(marksmen.size(), 1u);
        ASSERT_NE(marksmen[0].TypesSelector[0].Condition.Get(), nullptr);
        EXPECT_EQ(marksmen[0].TypesSelector[0].Condition->ID(), "ranged");
        EXPECT_EQ(marksmen[0].TypesSelector[0].Count, 1);

        EXPECT_EQ(factory->m_HeroLevelCurve.Length(), 2u);
        EXPECT_FLOAT_EQ(factory->m_HeroLevelCurve.Evaluate(1.0f), 8.0f);
        ASSERT_EQ(factory->m_AbilitiesLevelCurves.size(), 2u);
        EXPECT_FLOAT_EQ(factory->m_AbilitiesLevelCurves[1].Evaluate(1.0f), 2.5f);

        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        const auto service = ServiceComponents::DescriptorOf(*factory);
        ASSERT_TRUE(service.has_value());
        context.DependencyManager().Register(*service);
        // Comparing both lookups with the factory's own address shows that the two interfaces lead
        // to one object, not to two copies with separate state.
        EXPECT_EQ(context.ServiceLocator().Get<IOpponentGeneratorService>(), factory.get());
        EXPECT_EQ(context.ServiceLocator().Get<Scripts::AI::Power::IPowerCalculatorService>(), factory.get());

        // The container's pass initializes it from the services it finds; then it answers scores.
        FakeProgress progress;
        FakeDetails details;
        Config::ArenaConfiguration arena;
        Config::HeroConfigurations heroes;
        FakeConfiguration configuration;
        configuration.Arena = &arena;
        configuration.HeroTables = &heroes;
        // The fakes are registered after the generator itself, which works because nothing is
        // resolved until Initialize runs.
        context.DependencyManager().Register({ServiceComponents::Descriptor(&progress),
                                              ServiceComponents::Descriptor(&details),
                                              ServiceComponents::Descriptor(&configuration)});
        // Registration alone is not enough: a score asked for before Initialize is a logic error,
        // even for an empty army. After it, the same call returns an empty score.
        EXPECT_THROW((void)factory->ComputeArmyScore(Scripts::Runtime::Units::UnitArmy()), std::logic_error);
        context.DependencyManager().Initialize();
        EXPECT_TRUE(factory->ComputeArmyScore(Scripts::Runtime::Units::UnitArmy()).empty());
        // Runs while the fakes still exist; they are declared after the context and so are
        // destroyed before it.
        context.DependencyManager().Deinitialize();
    }

    // Over the shipped configuration and cards, the same seeds give the same arena opponent, and
    // a copy of the asset generates as the original does.
    TEST_F(ShippedOpponentsTest, TheShippedGeneratorMakesTheSameArenaOpponentFromTheSameSeeds)
    {
        const auto factory = Load<OpponentsChooserFactory>("assets/services/OpponentsChooserFactory");
        const auto configuration =
            Load<Scripts::Runtime::Configuration::ScriptableConfiguration>("assets/ScriptableConfiguration");
        ASSERT_NE(factory, nullptr);
        ASSERT_NE(configuration, nullptr);
        ASSERT_NE(configuration->ArenaConfig(), nullptr);
        const auto* unlocking = configuration->ArenaConfig()->UnlockConfig();
        ASSERT_NE(unlocking, nullptr);

        FakeProgress progress;
        progress.State.ArenaProgres.ArenaRank = 2;
        progress.State.ArenaProgres.MaxArenaReached = 2;
        FakeDetails details;
        details.PlayerScore = 150;
        FakeSpellBook spellBook;
        FakeUnitCards unitCards;
        // The 3 is the arena rank of 2 plus one, the same step that the card selector takes when
        // it collects the unlocked cards. The player's cards are filed by id, so a card unlocked
        // twice is counted once.
        for (const auto* entry : unlocking->GetUnlockedCardsToRank(3))
            for (const auto& card : entry->UnitCards)
                unitCards.Cards[card.Id()] = card;
        ASSERT_GE(unitCards.Cards.size(), 4u);

        // Resets both random sources before every run, the injected one and the global one;
        // leaving out either would let the second run continue where the first stopped. The
        // services point at locals of this lambda, so the opponent is generated and reduced to a
        // snapshot before it returns.
        const auto generate = [&](OpponentsChooserFactory& generator)
        {
            Korvel::Framework::Core::Randomization::SeedRandom seeded{7};
            Engine::Random::InitState(11);
            OpponentsChooserServices services;
            services.PlayerDetails = &details;
            services.PlayerSpellBook = &spellBook;
            services.Progress = &progress;
            services.Configuration = configuration.get();
            services.UnitCards = &unitCards;
            services.Random = &seeded;
            generator.Initialize(services);
            const GeneratedOpponent opponent = generator.GetMeOpponent(nullptr);
            return std::make_pair(Take(opponent), opponent.Type);
        };
        const auto first = generate(*factory);
        // Made after the original has been initialized and used, so a copy that lost a setting or
        // kept something from that run would show up as a different opponent.
        const auto copy = Engine::DataAsset::Instantiate(*factory);
        const auto second = generate(*copy);
        EXPECT_EQ(first.first, second.first);
        EXPECT_EQ(first.second, second.second);

        // Accepts either shipped hero, because the test is about equal results and valid content,
        // not about which hero these seeds happen to draw.
        EXPECT_TRUE(first.first.HeroId == 301 || first.first.HeroId == 302) << first.first.HeroId;
        EXPECT_TRUE(first.second == "Marksmen" || first.second == "Wardens") << first.second;
        EXPECT_FALSE(first.first.Army.empty());
        // An army entry packs a stack as card id x 1000 + count, so the remainder is the number of
        // creatures.
        for (int32_t unit : first.first.Army)
            EXPECT_GT(unit % 1000, 0) << "every stack has creatures";
        EXPECT_FALSE(first.first.Abilities.empty());
    }

    // A generator file with a value of the wrong shape does not load, and the error names the
    // file and the field.
    TEST_F(ShippedOpponentsTest, ABadGeneratorFileNamesTheFileAndTheField)
    {
        Engine::Testing::TemporaryFolder folder;
        const std::filesystem::path root = folder.Path();
        std::filesystem::create_directories(root / "assets" / "services");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // completely written before the catalog reads it.
        std::ofstream(root / "assets" / "services" / "BadOpponents.asset.json")
            << R"({ "$type": "OpponentsChooserFactory",
                    "m_HeroLevelCurve": { "keys": [ { "time": 0, "value": 3 }, { "time": "late", "value": 8 } ] } })";
        // A field of a record inside the generator is named by its whole path.
        std::ofstream(root / "assets" / "services" / "BadPresets.asset.json")
            << R"({ "$type": "OpponentsChooserFactory", "RankOponents": [ { "ScoreFrom": 0 }, { "ScroreTo": "top" } ] })";
        // Switched after both files exist. SetUp has already loaded the card catalogue from the
        // shipped folder, so this folder needs nothing but the two bad files.
        catalog.SetContentRoot(root.string());
        std::string error;
        EXPECT_EQ(catalog.LoadPinned("assets/services/BadOpponents", &error), nullptr);
        EXPECT_NE(error.find("BadOpponents.asset.json"), std::string::npos) << error;
        // Indexes count from 0, so keys[1] is the second key, the one whose time is a word. The
        // first key is valid and must not be blamed.
        EXPECT_NE(error.find("m_HeroLevelCurve: keys[1].time: a number is needed"), std::string::npos) << error;

        EXPECT_EQ(catalog.LoadPinned("assets/services/BadPresets", &error), nullptr);
        EXPECT_NE(error.find("BadPresets.asset.json"), std::string::npos) << error;
        // The wrong value sits in the second preset, and the path has to lead through the list to
        // the field inside it.
        EXPECT_NE(error.find("RankOponents[1].ScroreTo"), std::string::npos) << error;
    }
} // namespace
