#include "game/Boothstrap/GameContent.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SceneDocument.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// Every front end of the one type registry (scene components, data assets, settings classes,
// buff classes) files into it, and one Reset forgets all of it.
namespace
{
    using Engine::Reflect::TypeRegistry;
    using Korvel::Framework::Settings::SettingsTypes;
    using Scripts::Runtime::Units::StunDebuff;
    using Scripts::Runtime::Units::UnitBuffTemplate;

    class GameContentTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Scripts::Runtime::Boothstrap::ResetGameContent();
            Scripts::Runtime::Boothstrap::RegisterGameContent();
            m_Stun.Name = "Stun";
            m_Stun.m_BuffTypeReference = "StunDebuff";
        }
        void TearDown() override { Scripts::Runtime::Boothstrap::ResetGameContent(); }

        UnitBuffTemplate m_Stun;
    };

    TEST_F(GameContentTest, OneResetForgetsWhatEveryFrontEndRegistered)
    {
        EXPECT_TRUE(m_Stun.Is<StunDebuff>());
        EXPECT_TRUE(Engine::SceneDocument::IsRegistered("ZelvanGameContext"));
        EXPECT_TRUE(Engine::SceneDocument::IsRegistered("Camera"));
        EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("AppsFlyerSettings"));
        EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("AttackEffectPrefabService"));
        EXPECT_TRUE(SettingsTypes::Find("SettingsManager"));
        EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("SettingsManager"));
        EXPECT_TRUE(TypeRegistry::IsRegistered("StunDebuff"));

        TypeRegistry::Reset();

        for (const char* name : {"ZelvanGameContext", "Camera", "AppsFlyerSettings", "SettingsManager",
                                 "SettingsCollection", "StunDebuff", "AttackBuff"})
            EXPECT_FALSE(TypeRegistry::IsRegistered(name)) << name;
        EXPECT_FALSE(Engine::SceneDocument::IsRegistered("Camera"));
        EXPECT_FALSE(Engine::DataAssetTypes::IsRegistered("AppsFlyerSettings"));
        EXPECT_FALSE(SettingsTypes::Find("SettingsManager"));
    }

    TEST_F(GameContentTest, TheBuffClassesComeBackOnTheirFirstLookupAfterAReset)
    {
        TypeRegistry::Reset();
        EXPECT_TRUE(m_Stun.Is<StunDebuff>());
        auto buff = m_Stun.CreateBuff(2, 0, -1);
        EXPECT_NE(dynamic_cast<StunDebuff*>(buff.get()), nullptr);
        EXPECT_TRUE(TypeRegistry::IsRegistered("AttackBuff"));
        // Only the buff classes: the rest comes back with its registration.
        EXPECT_FALSE(Engine::SceneDocument::IsRegistered("Camera"));

        // The names do not collide with the game's other classes.
        Scripts::Runtime::Boothstrap::ResetGameContent();
        EXPECT_TRUE(m_Stun.Is<StunDebuff>());
        EXPECT_NO_THROW(Scripts::Runtime::Boothstrap::RegisterGameContent());
        EXPECT_TRUE(Engine::SceneDocument::IsRegistered("Camera"));
    }

    // A game torn down while its services still hold their settings records: the next game reads
    // its own records, not those of the last one with the assets they linked to.
    TEST_F(GameContentTest, AResetForgetsTheSettingsRecordsTheGameStillHolds)
    {
        using Korvel::Framework::Settings::SettingsAssets;
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Testing::TemporaryFolder content;
        std::filesystem::create_directories(content.Path() / "settings");
        std::ofstream(content.Path() / "settings" / "SettingsManager.json")
            << R"({"$type":"SettingsManager","ID":"AAAAAAAAAAAAAAAAAAAAAA"})";
        Engine::Catalog::Current().SetContentRoot(content.Path());
        const auto held = SettingsAssets::Load("SettingsManager", nullptr);
        ASSERT_NE(held, nullptr);

        Scripts::Runtime::Boothstrap::ResetGameContent();
        Scripts::Runtime::Boothstrap::RegisterGameContent();
        const auto next = SettingsAssets::Load("SettingsManager", nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, held);
    }
} // namespace
