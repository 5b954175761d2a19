/*
 * Loads the shipped spell assets through the catalogue and checks that each one resolves to its
 * expected C++ type, with the linked assets and values it should carry. A table pairs an asset
 * name with a check for its kind; after that check the loop loads the same name again as a plain
 * HeroSpell and tests what the kinds have in common. A separate test feeds small JSON texts
 * straight to the data asset reader, to pin down how left out, null and wrongly typed fields are
 * treated.
 */
#include "ShippedContent.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/CloneUnitSpell.h"
#include "game/SpellKinds/DebuffConditionalAttackSpell.h"
#include "game/SpellKinds/DispelSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/MassSpell.h"
#include "game/SpellKinds/MultipleBuffSpell.h"
#include "game/SpellKinds/SpellKindTypes.h"
#include "game/SpellKinds/SummonUnitSpell.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <stdexcept>

namespace SpellKindsTests
{
    namespace
    {
        namespace Spells = Scripts::Runtime::Spells;
        namespace Units = Scripts::Runtime::Units;

        // The shipped spells of every kind over the game's own loader.
        class ShippedSpells : public ::testing::Test
        {
        public:
            // An asset that is missing or of another kind is recorded as a test failure and comes
            // back as null.
            template <typename T> std::shared_ptr<T> Load(const std::string& name) { return m_Content.Spell<T>(name); }

        private:
            // Members are built in this order and destroyed in reverse: the runtime has to exist
            // before the content sets the root of the current catalogue, and it is still there
            // when the content cleans up.
            Engine::Testing::HeadlessRuntime m_Runtime;
            ShippedContent m_Content;
        };

        // A shipped spell's card name is its asset's name in words: "MagicArrow" is shown as
        // "Magic Arrow".
        std::string InWords(const std::string& name)
        {
            std::string words;
            for (size_t i = 0; i < name.size(); ++i)
            {
                // A space goes in only where a capital follows a small letter. In "MagicArrow"
                // that happens once, at the A after the c, while "Fury" stays as it is and a run
                // of capitals is not split. The casts to unsigned char are needed because the
                // character tests are undefined for negative values.
                if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) != 0 &&
                    std::islower(static_cast<unsigned char>(name[i - 1])) != 0)
                    words += ' ';
                words += name[i];
            }
            return words;
        }

        TEST_F(ShippedSpells, EveryKindLoadsWithItsCardAndTheAssetsItNames)
        {
            struct Case
            {
                const char* Name;
                // Takes the fixture as an argument, so the lambdas in the table need no capture to
                // reach Load.
                std::function<void(ShippedSpells&)> Check;
            };
            const std::vector<Case> cases = {
                {"MagicArrow", [](ShippedSpells& t)
                 { EXPECT_NE(t.Load<Spells::AttackSpell>("MagicArrow")->DamageCalcualtaions, nullptr); }},
                {"ChainLightning", [](ShippedSpells& t)
                 { EXPECT_NE(t.Load<Spells::BouncingAttackSpell>("ChainLightning")->DamageCalcualtaions, nullptr); }},
                {"Shatter",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::DebuffConditionalAttackSpell>("Shatter");
                     // A failed ASSERT leaves only this lambda. The loop goes on with the shared
                     // checks for the same spell and then with the next case.
                     ASSERT_NE(spell->BuffTemplate, nullptr);
                     EXPECT_EQ(spell->BuffTemplate->Name, "Frozen");
                     EXPECT_TRUE(spell->BuffTemplate->Is<Units::StunDebuff>());
                 }},
                {"Meteor",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::AOESpell>("Meteor");
                     ASSERT_NE(spell->OriginalSpell.Get(), nullptr);
                     EXPECT_NE(dynamic_cast<Spells::AttackSpell*>(spell->OriginalSpell.Get()), nullptr);
                     // The card name is read through the area's own link, which shows that the
                     // link leads to the Magic Arrow and not just to some attack spell.
                     EXPECT_EQ(spell->OriginalSpell->CardName(), "Magic Arrow");
                     EXPECT_EQ(spell->DistanceResistance, 50);
                     ASSERT_NE(spell->Debuff, nullptr);
                     EXPECT_TRUE(spell->Debuff->Is<Units::DamageOverTimeDebuff>());
                     EXPECT_EQ(spell->DebuffValue, 2);
                 }},
                {"Fury",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::BuffSpell>("Fury");
                     ASSERT_NE(spell->Buff, nullptr);
                     EXPECT_TRUE(spell->Buff->Is<Units::AttackBuff>());
                     EXPECT_EQ(spell->Buff->ModifyStatType, Units::UnitStatType::Attack);
                 }},
                {"Fortify",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::MultipleBuffSpell>("Fortify");
                     ASSERT_EQ(spell->Buffs.size(), 2u);
                     // The order of the list matters here: the first entry is the scaled attack
                     // buff with base value 1.5, the second the unscaled defense buff.
                     EXPECT_EQ(spell->Buffs[0].Buff->Name, "Fury");
                     EXPECT_FLOAT_EQ(spell->Buffs[0].BaseValue, 1.5f);
                     EXPECT_TRUE(spell->Buffs[0].ScaleValue);
                     EXPECT_TRUE(spell->Buffs[1].Buff->Is<Units::DefenseBuff>());
                     EXPECT_FALSE(spell->Buffs[1].ScaleValue);
                 }},
                {"Mend",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::HealSpell>("Mend");
                     EXPECT_TRUE(spell->CanResurectCasualties);
                     EXPECT_EQ(spell->Type, Spells::SpellType::Heal);
                 }},
                {"Purge",
                 [](ShippedSpells& t) { EXPECT_FALSE(t.Load<Spells::DispelSpell>("Purge")->m_DispelDotOnly); }},
                {"MassFury",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::MassSpell>("MassFury");
                     EXPECT_NE(dynamic_cast<Spells::BuffSpell*>(spell->OriginalSpell.Get()), nullptr);
                     EXPECT_FLOAT_EQ(spell->FadeColor.a, 0.5f);
                 }},
                {"MirrorImage",
                 [](ShippedSpells& t)
                 {
                     auto spell = t.Load<Spells::CloneUnitSpell>("MirrorImage");
                     ASSERT_NE(spell->CloneDebuff, nullptr);
                     EXPECT_EQ(spell->CloneDebuff->Name, "Illusion");
                 }},
                {"CallReinforcements",
                 [](ShippedSpells& t) {
                     EXPECT_TRUE(
                         t.Load<Spells::SummonUnitSpell>("CallReinforcements")->m_UnitFilter.m_UnitTier.IsSet());
                 }},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                c.Check(*this);
                // The dynamic cast in the loader accepts a derived type, so each kind in the table
                // can be fetched through its base class for the checks on card name and mana cost.
                auto spell = Load<Spells::HeroSpell>(c.Name);
                ASSERT_NE(spell, nullptr);
                EXPECT_EQ(spell->CardName(), InWords(c.Name));
                EXPECT_GT(spell->GetLevelAttributes(1)->ManaCost, 0);
            }
        }

        TEST(SpellAssetFields, AnAreaReadsItsOffsetsAndAWrongCalculatorIsRefused)
        {
            // The reader finds a class by the "$type" text, so the kinds must be registered first.
            // This test does not use the fixture, which would otherwise have done it.
            Spells::RegisterSpellKindTypes();
            auto area = std::dynamic_pointer_cast<Spells::AOESpell>(Engine::DataAssetTypes::FromJson(
                R"({"$type": "AOESpell", "SpecificAreaCoordinates": [{"x": 1, "y": 0, "z": -1}, {"x": 0, "y": 1}]})",
                "Cross"));
            ASSERT_NE(area, nullptr);
            ASSERT_EQ(area->SpecificAreaCoordinates.size(), 2u);
            EXPECT_FLOAT_EQ(area->SpecificAreaCoordinates[0].z, -1.0f);
            // The second offset has no z in the JSON and is still read as a full entry.
            EXPECT_FLOAT_EQ(area->SpecificAreaCoordinates[1].y, 1.0f);
            EXPECT_FALSE(area->OriginalSpell.IsSet());

            // No calculator written still casts through the spell arithmetic.
            auto plain = std::dynamic_pointer_cast<Spells::AttackSpell>(
                Engine::DataAssetTypes::FromJson(R"({"$type": "AttackSpell", "DamageCalcualtaions": null})", "Plain"));
            ASSERT_NE(plain, nullptr);
            EXPECT_NE(plain->DamageCalcualtaions, nullptr);
            // Null falls back to a calculator, but a plain number in its place makes the whole
            // load throw instead of being replaced quietly.
            EXPECT_THROW(
                Engine::DataAssetTypes::FromJson(R"({"$type": "AttackSpell", "DamageCalcualtaions": 3})", "Bad"),
                std::runtime_error);
            // The type registry is shared by the process, so the kinds registered above are
            // dropped for the tests that follow.
            Engine::Reflect::TypeRegistry::Reset();
        }
    } // namespace
} // namespace SpellKindsTests
