/*
 * Follows an arena's hero faction rules from JSON text into a prepared battle. The fixture parses
 * an arena, builds two sides of one stack each led by shipped heroes, has the combat controller
 * prepare them and returns the active modifiers for comparison. The tests look at reading the
 * rules, applying them by the hero's faction, listing them for display, and what unknown names or
 * classes do. Battles are rebuilt between set-ups inside a test, while the registered types stay
 * for the whole test.
 */
#include "game/SidesTesting/GeneratorFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Core/Messages.h"
#include "game/Cards/CardTypes.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/HeroAbilities/HeroAbilityTypes.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Players/CombatModifierTypes.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

// The faction rules of an arena, read from an arena file as the game reads its arenas and applied
// by the combat core's own set-up to sides led by the shipped heroes.
namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Configuration::ArenaObjectRepository;

    // Kingdom and Emberpeak heroes give their units the banner; Emberpeak units are kept out.
    std::string Arenas(const std::string& bonusFactions, const std::string& buffClass = "AttackBuff")
    {
        // Both parameters are spliced into the text as they stand: bonusFactions has to be a
        // complete JSON array, while buffClass is a bare name that lands between quotes already
        // present. Row 1 has no faction rules and serves as the contrast to row 3.
        return R"({"$type": "ArenaObjectRepository", "_IdRepository": [
            {"Id": 1, "Object": {"Arena": {"Name": "Meadow Arena"}}},
            {"Id": 3, "Object": {"Arena": {"Name": "Highland Arena"}, "HeroFactionModifiers": {
              "FactionBuffs": [{"$type": "UnitBuffCombatModificator",
                "Condition": {"ConditionType": 0,
                              "Conditions": [{"$type": "PlayerNumberCondition", "PlayerNumber": 0}]},
                "Buffs": [{"Buff": {"Name": "HighlandBanner", "Id": 930, "m_BuffTypeReference": ")" +
               buffClass + R"(",
                                    "ModifyStatType": 3, "m_Caption": "Defense +{0}", "m_ShortCaption": "+{0}",
                                    "IsValueBased": true},
                           "Value": 2}]}],
              "BonusFractions": )" +
               bonusFactions + R"(,
              "FactionConstraints": [{"$type": "FractionUnitTemplateConstrain", "Name": "NoEmberpeak",
                                      "Fractions": ["assets/heroes/factions/Emberpeak"],
                                      "m_Caption": "No Emberpeak units"}]}}}]})";
    }

    // The order matters to the reading test, which expects the ids of Kingdom and then Emberpeak.
    const std::string BothBonuses = R"(["assets/heroes/factions/Kingdom", "assets/heroes/factions/Emberpeak"])";

    class ArenaFactionRulesTest : public ::testing::Test
    {
    protected:
        // The types are registered before a test body parses its arena text, because the "$type"
        // names in that text are resolved against them.
        ArenaFactionRulesTest()
        {
            Messages::Reset();
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Scripts::Runtime::Heroes::RegisterHeroAbilityTypes();
            Core::RegisterCombatModifierTypes();
            NewBattle();
        }

        // The battle is taken down while the messages and types it was built with are still there.
        // Resetting both afterwards keeps this test's registrations out of the next one.
        ~ArenaFactionRulesTest() override
        {
            EndBattle();
            Messages::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // The order is fixed: the battle brings the runtime whose catalogue is given its content
        // root, and the controller is built on the battle's grid and generator.
        void NewBattle()
        {
            m_Battle = std::make_unique<PlayersTests::GeneratorBattle>();
            // The catalogue is the running runtime's.
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            m_Controller = std::make_unique<Core::CombatStateMachine>(
                m_Battle->Grid, m_Battle->Generator, m_Battle->Generator, Core::CombatTimingSettings{0, 0, 0, 0, 0, 0});
            m_Controller->Initialize(m_GameContext);
        }

        // Takes things down from the dependent end: the controller is deinitialized and destroyed
        // while the grid and generator it was given still exist, then the heroes go, then the
        // battle. The null check covers a controller that was never built.
        void EndBattle()
        {
            if (m_Controller != nullptr)
                m_Controller->DeInitialize();
            m_Controller.reset();
            m_Heroes.clear();
            m_Battle.reset();
        }

        // Returns the environment by value, so it outlives the repository parsed here. Its shared
        // members, such as the faction modifiers, stay alive through the returned copy.
        static Core::BattleEnvironmentSetup Arena(const std::string& text, int32_t id)
        {
            const auto asset = Engine::DataAssetTypes::FromJson(text, "arenas");
            // The cast gives null for a failed parse as well as for an asset of another class, so
            // the one check below catches both.
            const auto arenas = std::dynamic_pointer_cast<ArenaObjectRepository>(asset);
            if (arenas == nullptr)
                throw std::logic_error("not an arena repository");
            return arenas->GetObject(id);
        }

        // A side of one stack, led by the shipped hero at the address.
        std::shared_ptr<PlayersTests::CardSetup> Side(int number, const std::string& hero)
        {
            // Side 0 fields a Squire stack and side 1 a Brigand stack.
            auto setup = m_Battle->Side(number, {m_Battle->Stack(number == 0 ? "Squire" : "Brigand", 3)});
            auto led = std::make_shared<PlayersTests::BattleHero>();
            // Blocks until the hero is loaded, so the side is complete when it is returned and an
            // unfinished load cannot affect a test.
            led->SetHero(Engine::Catalog::Current().LoadAsync<Core::Players::Hero>(hero).WaitForCompletion());
            auto player = std::make_shared<Core::Players::ZelvanPlayer>(
                std::make_shared<PlayersTests::ScriptedBrain>("brain " + std::to_string(number)));
            player->SetPlayerNumber(number);
            player->ChangeHero(led);
            setup->SetPlayer(player);
            // Moved only after ChangeHero has used it; from here the fixture holds the hero until
            // EndBattle clears the list.
            m_Heroes.push_back(std::move(led));
            return setup;
        }

        // The active modifiers of a new battle in the arena, set up with the hero leading side 0.
        std::vector<std::shared_ptr<Core::IUnitCombatEffect>> ActiveWith(const Core::BattleEnvironmentSetup& arena,
                                                                         const std::string& hero)
        {
            // A controller sets a battle up once.
            if (m_Prepared)
            {
                // The first call uses the battle the constructor made, and a later one in the same
                // test replaces it. A test that tries Ayla and then Borin thus goes through two
                // battles, the second of them built here.
                EndBattle();
                NewBattle();
            }
            m_Prepared = true;
            auto setup = std::make_shared<Core::CombatSetup>();
            // Side 1 is led by Borin, whom the tests expect to bring no buffs, so a modifier that
            // turns up is due to the hero of side 0.
            setup->PlayersSetup = {Side(0, hero), Side(1, "assets/cards/Borin")};
            // The copy shares the arena's modifier objects, which lets a test compare the active
            // modifiers with the arena's by pointer.
            setup->EnvironmentSetup = std::make_shared<Core::BattleEnvironmentSetup>(arena);
            m_Controller->PrepareCombat(setup);
            return m_Controller->BattleContext()->ActiveCombatModificators;
        }

        // Shared by each controller that NewBattle makes. Members are destroyed in reverse order,
        // so standing first it outlives the battle and the controller.
        PlayersTests::FakeGameContext m_GameContext;
        std::unique_ptr<PlayersTests::GeneratorBattle> m_Battle;
        // Declared after m_Battle, whose grid and generator it uses, so that it is also destroyed
        // before it.
        std::unique_ptr<Core::CombatStateMachine> m_Controller;
        std::vector<std::shared_ptr<PlayersTests::BattleHero>> m_Heroes;
        // Set by the first ActiveWith call and not cleared afterwards, so each later call in the
        // same test starts with a new battle.
        bool m_Prepared = false;
    };

    TEST_F(ArenaFactionRulesTest, AnArenaFilesFactionRulesAreReadWithTheirClassesAndFactions)
    {
        const auto arena = Arena(Arenas(BothBonuses), 3);
        // ASSERT ends the test here because the next line dereferences the pointer; EXPECT is used
        // where the test can go on after a failure.
        ASSERT_NE(arena.HeroFactionModifiers, nullptr);
        const auto& rules = *arena.HeroFactionModifiers;

        ASSERT_TRUE(rules.FactionBuffs.has_value());
        ASSERT_EQ(rules.FactionBuffs->size(), 1u);
        const auto* banner = dynamic_cast<const Core::UnitBuffCombatModificator*>(rules.FactionBuffs->front().get());
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->Condition->Conditions.size(), 1u);
        ASSERT_EQ(banner->Buffs->size(), 1u);
        EXPECT_EQ((*banner->Buffs)[0].Buff->Name, "HighlandBanner");
        EXPECT_EQ((*banner->Buffs)[0].Value, 2);

        ASSERT_TRUE(rules.BonusFractions.has_value());
        std::vector<int32_t> bonus;
        // A faction that did not resolve is recorded as -1, so the comparison below fails with a
        // readable list and not with a null dereference.
        for (const auto& faction : *rules.BonusFractions)
            bonus.push_back(faction ? faction->Id() : -1);
        EXPECT_EQ(bonus, (std::vector<int32_t>{1, 3})) << "Kingdom, then Emberpeak";

        ASSERT_TRUE(rules.FactionConstraints.has_value());
        ASSERT_EQ(rules.FactionConstraints->size(), 1u);
        // Collects the factions that the constraints keep out. The arena text has one constraint
        // naming Emberpeak alone, so a single faction with id 3 is expected.
        const auto restricted = Scripts::Runtime::Units::GetRestrictedFractions(&*rules.FactionConstraints);
        ASSERT_EQ(restricted.size(), 1u);
        EXPECT_EQ(restricted[0]->Id(), 3);

        EXPECT_EQ(Arena(Arenas(BothBonuses), 1).HeroFactionModifiers, nullptr) << "another row has no rules";
    }

    TEST_F(ArenaFactionRulesTest, AHeroOfABonusFactionBringsTheBuffsIntoTheBattleAndAnotherDoesNot)
    {
        const auto arena = Arena(Arenas(BothBonuses), 3);
        // A reference into the arena's own list, so it stays good only as long as the arena above
        // does.
        const auto& banner = arena.HeroFactionModifiers->FactionBuffs->front();
        struct Case
        {
            const char* Hero;
            bool Buffed;
        };
        for (const Case& c : {Case{"assets/cards/Ayla", true}, Case{"assets/cards/Borin", false}})
        {
            const auto active = ActiveWith(arena, c.Hero);
            // Shared pointers are compared, so the active entry has to be the very object read
            // from the arena and not an equal copy. Ayla's list must hold just the banner, Borin's
            // must be empty.
            EXPECT_EQ(active, c.Buffed ? std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{banner}
                                       : std::vector<std::shared_ptr<Core::IUnitCombatEffect>>{})
                << c.Hero;
        }
    }

    TEST_F(ArenaFactionRulesTest, TheModifierListShowsTheBuffOncePerBonusFactionThenTheConstraints)
    {
        const auto arena = Arena(Arenas(BothBonuses), 3);
        const auto& rules = *arena.HeroFactionModifiers;
        const auto list = Core::BattleEnvironmentModifications::GetHeroFactionModificators(arena);
        // One buff modifier shown for each of the two bonus factions plus one constraint makes 2 +
        // 1 = 3, with the constraint at index 2.
        ASSERT_EQ(list.size(), 3u);
        for (size_t i = 0; i < 2; ++i)
        {
            const auto* shown = dynamic_cast<const Core::UnitBuffCombatModificatorViewDecorator*>(list[i].get());
            ASSERT_NE(shown, nullptr) << i;
            // Each display entry must carry the buffs of the arena's own modifier. The static cast
            // relies on the arena text naming UnitBuffCombatModificator as the class.
            EXPECT_EQ(shown->Buffs,
                      static_cast<const Core::UnitBuffCombatModificator&>(*rules.FactionBuffs->front()).Buffs)
                << i;
        }
        EXPECT_EQ(list[2], rules.FactionConstraints->front());
    }

    // An address that names no faction and a buff class no one knows cost only themselves: the
    // file loads, the faction matches no hero and shows nothing, the buff adds nothing and the
    // battle starts.
    TEST_F(ArenaFactionRulesTest, AnUnknownFactionOrBuffClassCostsOnlyItself)
    {
        // Starts before the first arena is parsed, so messages from reading, preparing and
        // fighting are all caught.
        Engine::Log::ScopedCapture capture;
        const auto lost = Arena(Arenas(R"(["assets/heroes/factions/NoSuchFaction"])"), 3);
        EXPECT_TRUE(ActiveWith(lost, "assets/cards/Ayla").empty());
        const auto shown = Core::BattleEnvironmentModifications::GetHeroFactionModificators(lost);
        // The one bonus faction does not resolve, so the buff is listed zero times and the
        // constraint alone remains: 0 + 1 = 1.
        ASSERT_EQ(shown.size(), 1u) << "only the constraint";

        const auto typo = Arena(Arenas(BothBonuses, "GlowBuff"), 3);
        // The modifier still becomes active, because its own class is known; only the buff inside
        // it names an unknown one.
        ASSERT_EQ(ActiveWith(typo, "assets/cards/Ayla").size(), 1u);
        m_Controller->StartCombat();
        // The message may take some frames to appear, so controller and runtime are stepped
        // together until it does. The limit of 30 frames makes a missing message fail the check
        // below and not hang the test.
        for (int frame = 0; frame < 30 && !capture.Contains("GlowBuff"); ++frame)
        {
            m_Controller->OnUpdate();
            m_Battle->Runtime.RunFrames(1);
        }
        EXPECT_TRUE(capture.Contains("'GlowBuff' of template 'HighlandBanner' names no buff class"));
        // Reaches the buff template inside the arena's modifier. The pointer is plain, and typo
        // keeps the template alive through the loop below.
        const auto* banner =
            (*static_cast<const Core::UnitBuffCombatModificator&>(*typo.HeroFactionModifiers->FactionBuffs->front())
                  .Buffs)[0]
                .Buff.get();
        // The units of both sides are looked at, since the banner must not have landed on any of
        // them.
        for (Core::IUnit* unit : *m_Controller->BattleContext()->Units)
            EXPECT_FALSE(unit->BuffsCollection()->ContainsBuff(banner, false)) << "the banner was not added";
    }

    // Unlike an unknown buff class, which only drops that buff, a modifier whose own class is
    // unknown or not given makes the whole read throw.
    TEST_F(ArenaFactionRulesTest, AFactionRuleOfAnUnknownOrMissingClassFailsNamingTheField)
    {
        struct Case
        {
            const char* Buff;
            const char* Error;
        };
        // The first case names a class that is not registered, the second gives no "$type" at all;
        // each must be reported with its own wording.
        for (const Case& c : {Case{R"({"$type": "GlowingModificator"})", "unknown class \"GlowingModificator\""},
                              Case{R"({"Buffs": []})", "needs \"$type\""}})
        {
            // Builds a repository with the single row 3, whose FactionBuffs holds nothing but the
            // case's object, so that object is what the error has to be about.
            const std::string text =
                R"({"$type": "ArenaObjectRepository", "_IdRepository": [{"Id": 3, "Object": {
                    "HeroFactionModifiers": {"FactionBuffs": [)" +
                std::string(c.Buff) + "]}}}]}";
            try
            {
                (void)Arena(text, 3);
                // Reached only if no exception was thrown. ADD_FAILURE records the failure without
                // leaving the loop, so the other case still runs.
                ADD_FAILURE() << c.Buff << " was read";
            }
            catch (const std::exception& error)
            {
                const std::string what = error.what();
                // The message has to give the field as well as the cause, so that whoever wrote
                // the arena file can find the entry.
                EXPECT_NE(what.find("FactionBuffs"), std::string::npos) << what;
                EXPECT_NE(what.find(c.Error), std::string::npos) << what;
            }
        }
    }
} // namespace
