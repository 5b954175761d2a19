/*
 * Runs the shipped content itself through the settings manager and the heroes service, so a broken
 * asset, an unregistered type or a changed id shows up here. Both tests keep one order: register
 * the types, create the runtime, point the catalogue at the content folder, pin the card
 * catalogue, load the settings. They end by requiring that no error was logged. The registries are
 * shared by the whole process, which is why the tests clear them before and after.
 */
#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/Cards/CardTypes.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/Configuration/ScriptableConfiguration.h"
#include "game/HeroCards/HeroCardTypes.h"
#include "game/HeroCards/HeroCardsService.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"
#include "game/Settings/SettingsManager.h"
#include "game/UnitCards/CardUnlocking.h"

#include "HeroCardsFixture.h"

#include <gtest/gtest.h>

namespace
{
    using Korvel::Framework::Settings::BaseSettingsManager;
    using Scripts::Runtime::Settings::SettingsManager;

    // These registries outlive a single test, so whatever one test registers or loads would
    // otherwise be seen by the next.
    void ResetStatics()
    {
        BaseSettingsManager::Reset();
        SettingsManager::ResetRegistry();
        Korvel::Framework::Settings::SettingsAssets::Reset();
        Engine::Reflect::TypeRegistry::Reset();
    }

    // Every class the shipped settings registry names must be known before it loads.
    void RegisterShippedSettingsTypes()
    {
        // Clearing first lets both tests register the same types from an empty state, whatever ran
        // before them in the process.
        ResetStatics();
        SettingsManager::RegisterTypes();
        Scripts::Runtime::Screens::RegisterScreenContent();
        Scripts::Cards::RegisterCardTypes();
        Scripts::Runtime::Configuration::RegisterCardServiceTypes();
        Scripts::Cards::RegisterHeroCardTypes();
        Scripts::Runtime::Player::RegisterHealingSettingsTypes();
    }
} // namespace

TEST(ShippedHeroesTest, TheHeroesRowListsTheSampleHeroesFactionByFactionWithTheirLevelTable)
{
    RegisterShippedSettingsTypes();
    {
        Engine::Testing::HeadlessRuntime runtime;
        // ZELVAN_SOURCE_DIR has to be defined by the build; the content is read from the source
        // tree.
        Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        Engine::Log::ScopedCapture log;
        // The first scene keeps the card catalogue loaded; the hero references read it.
        const auto catalogue = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue");
        ASSERT_NE(catalogue, nullptr);
        ASSERT_NE(BaseSettingsManager::LoadSetting(""), nullptr);

        // The manager hands out a more general type, and a wrong class in the settings asset would
        // make this cast give null.
        const auto* heroes =
            dynamic_cast<Scripts::Cards::HeroesSettingCollection*>(SettingsManager::HeroesSettingsCollection());
        ASSERT_NE(heroes, nullptr);
        ASSERT_EQ(heroes->GetAll().size(), 2u);
        EXPECT_EQ(heroes->GetAll()[0].Id(), 301) << "Castle comes before Rudoridad";
        EXPECT_EQ(heroes->GetAll()[1].Id(), 302);
        ASSERT_NE(heroes->Castle, nullptr);
        EXPECT_EQ(heroes->Castle->References().size(), 1u);
        ASSERT_NE(heroes->Nomads, nullptr);
        // A faction without heroes still has its collection object, only with an empty list, so
        // the pointer check comes first.
        EXPECT_TRUE(heroes->Nomads->References().empty());
        ASSERT_NE(heroes->GetHero(302), nullptr);
        // An unknown id gives null and does not throw.
        EXPECT_EQ(heroes->GetHero(7), nullptr);

        const auto ayla = heroes->GetHero(301)->GetHero();
        ASSERT_NE(ayla, nullptr);
        EXPECT_EQ(ayla->DisplayName(), "Ayla");
        EXPECT_EQ(ayla->Name(), "Ayla") << "the owned hero's name text matches its asset's name";
        ASSERT_NE(ayla->Rarity(), nullptr);
        EXPECT_EQ(ayla->Rarity()->Value, 1);
        ASSERT_NE(ayla->GetFraction(), nullptr);
        EXPECT_EQ(ayla->GetFraction()->Id(), 1);
        EXPECT_EQ(ayla->Stats.Magic, 2);
        ASSERT_EQ(ayla->GetAllAbilities().size(), 2u);
        EXPECT_EQ(ayla->GetAbilities(1).size(), 1u);
        EXPECT_NE(ayla->GetAllAbilities()[1]->Tier.Get(), nullptr);
        EXPECT_EQ(ayla->GetAllAbilities()[1]->AbilityLevels.size(), 2u);

        ASSERT_NE(heroes->HeroLevelsConfig, nullptr);
        // These are total amounts and not steps: a hero with 599 experience is still short of
        // level 4.
        EXPECT_EQ(heroes->HeroLevelsConfig->GetLevelExperience(2), 100);
        EXPECT_EQ(heroes->HeroLevelsConfig->GetLevelExperience(4), 600);

        std::string error;
        auto root = std::dynamic_pointer_cast<Scripts::Runtime::Configuration::ScriptableConfiguration>(
            Engine::Catalog::Current().LoadPinned("assets/ScriptableConfiguration", &error));
        ASSERT_NE(root, nullptr) << error;
        ASSERT_EQ(root->DefaultHeroes().size(), 1u);
        EXPECT_EQ(root->DefaultHeroes()[0]->Id(), 301);
        ASSERT_NE(root->ArenaConfig(), nullptr);
        ASSERT_NE(root->ArenaConfig()->UnlockConfig(), nullptr);
        // At 2 both heroes are unlocked. The service test below sees Ayla alone, as its progress
        // stands at rank 0.
        const auto unlocked = root->ArenaConfig()->UnlockConfig()->GetUnlockedHeroCards(2);
        ASSERT_EQ(unlocked.size(), 2u);
        EXPECT_EQ(unlocked[0].Id(), 301);
        EXPECT_EQ(unlocked[1].Id(), 302);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        // The settings are reset while the runtime is still alive. The closing brace then releases
        // the loaded assets and the runtime, and only after that are the type registrations
        // cleared.
        BaseSettingsManager::Reset();
    }
    ResetStatics();
}

// The heroes service as the container starts it over the shipped content: a fresh profile gets
// the default hero with the shipped rank table and abilities, and its record is read back.
TEST(ShippedHeroesTest, AFreshProfileStartsWithTheShippedDefaultHero)
{
    RegisterShippedSettingsTypes();
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        Engine::Log::ScopedCapture log;
        const auto catalogue = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue");
        ASSERT_NE(BaseSettingsManager::LoadSetting(""), nullptr);
        auto root = std::dynamic_pointer_cast<Scripts::Runtime::Configuration::ScriptableConfiguration>(
            Engine::Catalog::Current().LoadPinned("assets/ScriptableConfiguration"));
        ASSERT_NE(root, nullptr);

        using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
        // Supplies the context and the fakes for progress, wallet, unit cards and army. The
        // configuration passed to Start is the shipped one, so the default hero comes from real
        // content.
        HeroCardsTests::HeroesWorld fakes;
        fakes.AddUnit(101, 10);
        // Both services are declared after the fakes and so are destroyed before them, while the
        // objects they were started with still exist.
        Scripts::Cards::HeroCardsService heroCards;
        Scripts::Runtime::Player::PlayerHeroesService heroes;
        fakes.context.Start({Descriptor(&fakes.progress), Descriptor(root.get()), Descriptor(&fakes.wallet),
                             Descriptor(&fakes.unitCards), Descriptor(&fakes.army), Descriptor(&heroCards),
                             Descriptor(&heroes)});

        ASSERT_NE(heroes.PlayerHero(), nullptr);
        EXPECT_EQ(heroes.PlayerHero()->CardId(), 301);
        EXPECT_EQ(heroes.PlayerHero()->UpgradeDetails()->MaxLevel(), 5) << "the Common rank 1 cap";
        EXPECT_EQ(heroes.PlayerHero()->Abilities.size(), 2u);
        EXPECT_EQ(heroes.HeroUnitSlots(), 3);
        // The hero has no units yet, so the free slot is 0, which the saved record below shows as
        // Index 0.
        heroes.AddUnitToHero(101, heroes.GetFreeSlotPosition());
        EXPECT_EQ(heroCards.GetUnOwnedCards(heroes).size(), 1u) << "Borin";
        EXPECT_EQ(heroCards.GetUnlockedCards().size(), 1u) << "Ayla, from rank 0";
        // Compares the whole stored text, so a renamed or reordered field fails here. The key and
        // the field names, \"Abilites\" included, are the format of saved profiles and must stay
        // as they are. CurrentMana 14 is twice the magic of 2 plus 10. Both abilities are stored
        // with their level, and whether one is unlocked is not part of the record.
        EXPECT_EQ(Engine::Storage::Prefs::GetString("Player_Hero_Cards"),
                  R"({"SelectedHero":301,"Heroes":[{"Id":301,"Count":1,"Rank":1,"Level":1,"Experience":0,)"
                  R"("Stats":{"Attack":2,"Defense":2,"Luck":1,"Leadership":1,"Magic":2},"StatsToDistribute":0,)"
                  R"("CurrentMana":14,"Units":[{"CardId":101,"Index":0}],"Abilites":[{"AbilityId":1,"AbilityLevel":1},)"
                  R"({"AbilityId":2,"AbilityLevel":1}]}]})");
        // Stopped before the log is counted, so an error raised while the service shuts down fails
        // the test as well.
        heroes.DeInitialize();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        BaseSettingsManager::Reset();
    }
    ResetStatics();
}
