/*
 * Checks that hero effects can be built from data and that each battle side works on its own
 * copies. One test parses small JSON texts and reads the visual keys back; the other loads the
 * BasicEffects asset from the content folder and creates two sides from it. Both register the
 * effect types first and reset the type registry at the end, so neither relies on registrations
 * made by the other.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/HeroEffects/CritticalEffect.h"
#include "game/HeroEffects/HeroEffectTypes.h"
#include "game/HeroEffects/MoraleEffect.h"
#include "game/Players/PlayerGameEffects.h"

#include <gtest/gtest.h>

namespace HeroEffectsTests
{
    namespace
    {
        namespace Heroes = Scripts::Runtime::Heroes;
        using External_Assets::HexCombat::Scripts::Core::Players::BasicEffects;
        using External_Assets::HexCombat::Scripts::Core::Players::PlayerGameEffects;

        // The "$type" field selects the class to build, and a plain string fills each prefab
        // reference, to be read back through Key().
        TEST(HeroEffectAssets, AnEffectFileNamesItsVisuals)
        {
            Heroes::RegisterHeroEffectTypes();
            // The repeated call checks that registering the same names twice does no harm.
            Heroes::RegisterHeroEffectTypes();
            auto critical = std::dynamic_pointer_cast<Heroes::CritticalEffect>(Engine::DataAssetTypes::FromJson(
                R"({"$type": "CritticalEffect", "CriticalHitIconReference": "icons/Hit",
                    "CriticalMissIconReference": "icons/Miss"})",
                "Critical"));
            // The cast gives null for a missing or differently typed asset, so this has to hold
            // before the keys are read.
            ASSERT_NE(critical, nullptr);
            EXPECT_EQ(critical->CriticalHitIconReference.Key(), "icons/Hit");
            EXPECT_EQ(critical->CriticalMissIconReference.Key(), "icons/Miss");

            auto bad = std::dynamic_pointer_cast<Heroes::BadMoraleEffect>(Engine::DataAssetTypes::FromJson(
                R"({"$type": "BadMoraleEffect", "EffectPrefabReference": "effects/Gloom"})", "BadMorale"));
            ASSERT_NE(bad, nullptr);
            EXPECT_EQ(bad->EffectPrefabReference.Key(), "effects/Gloom");
            Engine::Reflect::TypeRegistry::Reset();
        }

        // The shipped set: bad morale before a play, good morale after it, the critical icons at
        // an attack; each side gets copies, so marks made in one battle side stay there.
        TEST(HeroEffectAssets, TheShippedSetGivesEverySideItsOwnMoraleAndCriticalEffects)
        {
            Engine::Testing::HeadlessRuntime runtime;
            Heroes::RegisterHeroEffectTypes();
            auto& catalog = Engine::Catalog::Current();
            // The content root has to be set before the load below, whose asset path is relative.
            catalog.SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            auto settings =
                std::dynamic_pointer_cast<BasicEffects>(catalog.LoadPinned("assets/heroeffects/BasicEffects"));
            ASSERT_NE(settings, nullptr);

            // Two sides come from the same settings object, so effects shared between them would
            // show up in the checks on marks below.
            auto side = PlayerGameEffects::Create(*settings);
            auto other = PlayerGameEffects::Create(*settings);
            ASSERT_EQ(side->OnBeforeUnitPlayEffects().size(), 1u);
            ASSERT_EQ(side->OnAfterUnitPlayEffects().size(), 1u);
            ASSERT_EQ(side->OnUnitPlayAttackEffects().size(), 1u);
            // A plain pointer into an effect that the side keeps owning; it is used only while
            // side is in scope.
            auto* bad = dynamic_cast<Heroes::BadMoraleEffect*>(side->OnBeforeUnitPlayEffects()[0].get());
            ASSERT_NE(bad, nullptr);
            EXPECT_NE(dynamic_cast<Heroes::GoodMoraleEffect*>(side->OnAfterUnitPlayEffects()[0].get()), nullptr);
            EXPECT_NE(dynamic_cast<Heroes::CritticalEffect*>(side->OnUnitPlayAttackEffects()[0].get()), nullptr);

            // A null unit is enough here, since adding a mark does not look at the unit and only
            // the list's size matters.
            bad->AddUnitWithEffect(nullptr, nullptr);
            EXPECT_EQ(bad->UnitsWithMoraleEffect.size(), 1u);
            EXPECT_TRUE(dynamic_cast<Heroes::BadMoraleEffect&>(*other->OnBeforeUnitPlayEffects()[0])
                            .UnitsWithMoraleEffect.empty());
            // The side's effect must not be the settings' own object either, or marks would end up
            // in the loaded asset.
            EXPECT_TRUE(settings->OnBeforeUnitPlayEffects[0].Get() != bad);
            Engine::Reflect::TypeRegistry::Reset();
        }
    } // namespace
} // namespace HeroEffectsTests
