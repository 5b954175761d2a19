/*
 * Checks the hero ability effect definitions at two levels: built from short JSON texts, and
 * loaded from the game's own content. The fixture registers the types before a test and empties
 * the registry after it, because the "$type" names in the JSON are looked up among registered
 * types. The first two tests walk tables of cases, one for texts that must read and one for texts
 * that must fail with a helpful message. The last test starts a headless runtime, loads heroes
 * through the catalogue, and follows the path from hero to ability to level to effect definition
 * to created effects.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AbilityDefinitions/AbilityDefinitionTypes.h"
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/HeroAbilities/AddHeroPropertyHeroAbilityEffect.h"
#include "game/HeroAbilities/AddUnitEffectHeroAbility.h"
#include "game/HeroAbilities/BuffHeroUnitAbilityEffect.h"
#include "game/HeroAbilities/CastSpellHeroAbilityEffect.h"
#include "game/HeroAbilities/HeroAbilityTypes.h"
#include "game/HeroAbilities/SpellModificationHeroAbilityEffect.h"
#include "game/HeroAbilities/UnitBringingHeroAbilityEffects.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

namespace HeroAbilitiesTests
{
    namespace
    {
        namespace Heroes = ::Scripts::Runtime::Heroes;
        namespace Units = ::Scripts::Runtime::Units;
        namespace Spells = ::Scripts::Runtime::Spells;
        namespace Players = ::External_Assets::HexCombat::Scripts::Core::Players;

        // Builds the object that "$type" names, then narrows it to T. The JSON picks the class and
        // T only states what the test expects, so a text naming another class gives null here
        // instead of a wrongly typed object.
        template <typename T> std::shared_ptr<T> Read(const std::string& json)
        {
            auto asset = std::dynamic_pointer_cast<T>(Engine::DataAssetTypes::FromJson(json, "Read"));
            // EXPECT is needed here because the fatal ASSERT macros return without a value and so
            // can't be used in a function that returns one. The JSON is printed to show which text
            // failed.
            EXPECT_NE(asset, nullptr) << json;
            return asset;
        }

        class HeroAbilityAssetsTest : public ::testing::Test
        {
        protected:
            // Runs before each test body, so "$type" names of hero abilities can be resolved from
            // the first FromJson call on.
            void SetUp() override { Heroes::RegisterHeroAbilityTypes(); }
            // Runs even when a test body ended early on an ASSERT, so types registered by one
            // test, including the extra ones of the shipped heroes test, don't carry over to the
            // next.
            void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }
        };

        // Table test: a row pairs a JSON text with a lambda that reads it back and compares the
        // fields. An ASSERT inside a lambda leaves only that lambda, so the rows after it still
        // run.
        TEST_F(HeroAbilityAssetsTest, EachEffectDefinitionReadsItsFieldsAndItsConditions)
        {
            struct Case
            {
                // Points at a string literal, which lives as long as the program, so the row needs
                // no copy of its own.
                const char* Json;
                std::function<void(const std::string&)> Check;
            };
            // Enums are written as numbers in the JSON, and the checks pin which enumerator a
            // number gives. Reordering an enum would therefore break these rows, just as it would
            // change the meaning of existing content.
            const std::vector<Case> cases{
                {R"({"$type": "AddHeroPropertyHeroAbilityEffectDefinition",
                     "m_Description": {"m_TermId": "Abilities/Rally", "m_DefaultValue": "{0} +{1}"},
                     "CalculationType": 1, "Modification": 2})",
                 [](const std::string& json)
                 {
                     auto read = Read<Heroes::AddHeroPropertyHeroAbilityEffectDefinition>(json);
                     EXPECT_EQ(read->m_Description.m_TermId, "Abilities/Rally");
                     // The text holds 1 and must come back as Value. Percentage is what a
                     // definition further down has when its text leaves the field out.
                     EXPECT_EQ(read->CalculationType, Heroes::ModificationType::Value);
                     EXPECT_EQ(read->Modification, Players::HeroPropertyType::CriticalDamageModifier);
                 }},
                {R"({"$type": "AddUnitEffectHeroAbilityDefinition", "DefenseEffect": "assets/units/definitions/Thorns",
                     "NewAttackType": "assets/units/attacks/RangedAttack",
                     "m_AbilityName": {"m_TermId": "Abilities/Thorns"},
                     "Stats": [{"Chance": 50, "Value": 2}, {"Chance": 60, "Value": 2.7, "Power": 1}],
                     "Conditions": {"ConditionType": 1, "m_LocalizedJoin": "or",
                                    "Conditions": [{"$type": "PlayerNumberCondition", "PlayerNumber": 1},
                                                   {"$type": "UnitSizeCondition", "UnitSize": 2}]}})",
                 [](const std::string& json)
                 {
                     auto read = Read<Heroes::AddUnitEffectHeroAbilityDefinition>(json);
                     // Compares only the key of the link. Nothing is fetched through it, so the
                     // named asset need not exist for this test.
                     EXPECT_EQ(read->DefenseEffect.Key(), "assets/units/definitions/Thorns");
                     EXPECT_EQ(read->NewAttackType.Key(), "assets/units/attacks/RangedAttack");
                     // The text has no AttackEffect, and an absent link must stay unset rather
                     // than become an error.
                     EXPECT_FALSE(read->AttackEffect.IsSet());
                     EXPECT_EQ(read->m_AbilityName.m_TermId, "Abilities/Thorns");
                     // Has to be fatal: the lines below index Stats[1], which would be out of
                     // range on a shorter list.
                     ASSERT_EQ(read->Stats.size(), 2u);
                     EXPECT_FLOAT_EQ(read->Stats[1].Chance, 60.0f);
                     // 2.7 has no exact binary form, so the comparison allows the small rounding
                     // difference that EXPECT_FLOAT_EQ accepts.
                     EXPECT_FLOAT_EQ(read->Stats[1].Value, 2.7f);
                     EXPECT_FLOAT_EQ(read->Stats[1].Power, 1.0f);
                     // The second entry gives Chance, Value and Power but no Ability, so the
                     // pointer must be null.
                     EXPECT_EQ(read->Stats[1].Ability, nullptr);
                     ASSERT_NE(read->Conditions, nullptr);
                     // ConditionType 1 means Or. The Buff row below leaves the field out and
                     // expects And.
                     EXPECT_EQ(read->Conditions->ConditionType, Heroes::ConditionType::Or);
                     EXPECT_EQ(read->Conditions->m_LocalizedJoin, "or");
                     ASSERT_EQ(read->Conditions->Conditions.size(), 2u);
                     // The list holds base pointers, so the cast proves which class was built for
                     // the entry. It also fixes the order: the first entry of the JSON must be the
                     // first in the list.
                     const auto* side =
                         dynamic_cast<const Units::PlayerNumberCondition*>(read->Conditions->Conditions[0].get());
                     // Stops before the dereference below if the entry is of another class.
                     ASSERT_NE(side, nullptr);
                     EXPECT_EQ(side->PlayerNumber, 1);
                     const auto* size =
                         dynamic_cast<const Units::UnitSizeCondition*>(read->Conditions->Conditions[1].get());
                     ASSERT_NE(size, nullptr);
                     EXPECT_EQ(size->UnitSize, 2);
                 }},
                {R"({"$type": "BuffHeroUnitConditionalAbilityEffectDefinition",
                     "Buff": {"Name": "ShieldWall", "m_BuffTypeReference": "DefenseBuff", "ModifyStatType": 3},
                     "Conditions": {"Conditions": [{"$type": "UnitTypeCondition", "UnitType": "assets/types/Melee"},
                                                   {"$type": "UnitFractionCondition", "Fraction": "assets/heroes/factions/Kingdom"},
                                                   {"$type": "UnitRarityCondition", "Rarity": "assets/rarities/Rare"}]}})",
                 [](const std::string& json)
                 {
                     auto read = Read<Heroes::BuffHeroUnitConditionalAbilityEffectDefinition>(json);
                     // Buff is a nested object held by pointer, so its presence is checked before
                     // its fields are read.
                     ASSERT_NE(read->Buff, nullptr);
                     EXPECT_EQ(read->Buff->m_BuffTypeReference, "DefenseBuff");
                     ASSERT_NE(read->Conditions, nullptr);
                     // The text sets no ConditionType, so this is the default: conditions are
                     // joined with And unless the content says otherwise.
                     EXPECT_EQ(read->Conditions->ConditionType, Heroes::ConditionType::And);
                     // Guards the three indexed reads below.
                     ASSERT_EQ(read->Conditions->Conditions.size(), 3u);
                     const auto& list = read->Conditions->Conditions;
                     // A cast to a reference throws std::bad_cast on a wrong class instead of
                     // giving null. The test framework reports that as a failure, but it ends the
                     // whole test, not just this row.
                     EXPECT_EQ(dynamic_cast<const Units::UnitTypeCondition&>(*list[0]).UnitType.Key(),
                               "assets/types/Melee");
                     // Fraction is a link to an asset, unlike BaseFraction in the summoning rows
                     // further down, which is a number.
                     EXPECT_EQ(dynamic_cast<const Units::UnitFractionCondition&>(*list[1]).Fraction.Key(),
                               "assets/heroes/factions/Kingdom");
                     EXPECT_EQ(dynamic_cast<const Units::UnitRarityCondition&>(*list[2]).Rarity.Key(),
                               "assets/rarities/Rare");
                 }},
                {R"({"$type": "CastSpellHeroAbilityEffectDefinition", "m_Spell": "assets/spells/Fireball",
                     "ScaleType": 1, "SpelLevel": 2, "EveryTurn": true,
                     "m_ValuesTextColor": {"r": 1, "g": 0.5, "b": 0, "a": 1}})",
                 [](const std::string& json)
                 {
                     auto read = Read<Heroes::CastSpellHeroAbilityEffectDefinition>(json);
                     EXPECT_EQ(read->m_Spell.Key(), "assets/spells/Fireball");
                     EXPECT_EQ(read->ScaleType, Heroes::ModificationType::Value);
                     // The key is spelled SpelLevel in the content as well as in the class. The
                     // two must match, so changing one alone would stop the value from being read.
                     EXPECT_EQ(read->SpelLevel, 2);
                     EXPECT_TRUE(read->EveryTurn);
                     // Only the green channel is compared. Its 0.5 differs from the 0 and 1 of the
                     // other channels, so mixed-up channels or a value cut to a whole number would
                     // show.
                     EXPECT_FLOAT_EQ(read->m_ValuesTextColor.g, 0.5f);
                 }},
                {R"({"$type": "CastSpellHeroAbilityEffectDefinition"})",
                 [](const std::string& json)
                 {
                     // With nothing but "$type" in the text, the object keeps its defaults: no
                     // spell, Percentage scaling and a SpelLevel of 100. Content that omits these
                     // fields depends on those values, so changing a default changes such
                     // abilities.
                     auto read = Read<Heroes::CastSpellHeroAbilityEffectDefinition>(json);
                     EXPECT_FALSE(read->m_Spell.IsSet());
                     EXPECT_EQ(read->ScaleType, Heroes::ModificationType::Percentage);
                     EXPECT_EQ(read->SpelLevel, 100);
                 }},
                {R"({"$type": "SpellModificationHeroAbilityEffectDefinition", "DamageKeyword": false,
                     "ModificationType": 1, "Modification": 2, "ConditionType": 1, "m_LocalizedJoin": "or",
                     "Conditions": [{"$type": "SpecificSpellCondition", "Spell": "assets/cards/Fireball"},
                                    {"$type": "SpellGroupCondition", "Description": {"m_TermId": "Groups/Fire"},
                                     "m_Spells": ["assets/cards/Fireball", "assets/cards/Bless"]},
                                    {"$type": "SpellTypeCondition", "SpellType": 3}]})",
                 [](const std::string& json)
                 {
                     // Here ConditionType, m_LocalizedJoin and the condition list sit directly on
                     // the definition, while the unit effect definitions above keep them in a
                     // nested Conditions object.
                     auto read = Read<Heroes::SpellModificationHeroAbilityEffectDefinition>(json);
                     EXPECT_FALSE(read->DamageKeyword);
                     EXPECT_EQ(read->ModificationType, Heroes::ModificationType::Value);
                     // Modification 2 is ManaCost here but CriticalDamageModifier in the first
                     // row, because the two definitions use different enums under the same field
                     // name.
                     EXPECT_EQ(read->Modification, Heroes::SpellModificationStat::ManaCost);
                     EXPECT_EQ(read->ConditionType, Heroes::ConditionType::Or);
                     EXPECT_EQ(read->m_LocalizedJoin, "or");
                     ASSERT_EQ(read->Conditions.size(), 3u);
                     EXPECT_EQ(dynamic_cast<const Spells::SpecificSpellCondition&>(*read->Conditions[0]).Spell.Key(),
                               "assets/cards/Fireball");
                     // The group condition has links of its own, so this row also covers a list
                     // nested inside an entry of a polymorphic list.
                     const auto& group = dynamic_cast<const Spells::SpellGroupCondition&>(*read->Conditions[1]);
                     EXPECT_EQ(group.Description.m_TermId, "Groups/Fire");
                     EXPECT_EQ(group.m_Spells.size(), 2u);
                     EXPECT_EQ(dynamic_cast<const Spells::SpellTypeCondition&>(*read->Conditions[2]).SpellType,
                               Spells::SpellType::Debuff);
                 }},
                {R"({"$type": "SummonUnitHeroAbilityEffectDefinition", "Unit": "assets/cards/Peasant", "BaseFraction": 0.2,
                     "SpawnPrefabReference": "effects/Summon", "TriggerPrefabReference": null,
                     "UnitTextColor": {"r": 0, "g": 1, "b": 0, "a": 1}})",
                 [](const std::string& json)
                 {
                     auto read = Read<Heroes::SummonUnitHeroAbilityEffectDefinition>(json);
                     EXPECT_EQ(read->Unit.Key(), "assets/cards/Peasant");
                     EXPECT_FLOAT_EQ(read->BaseFraction, 0.2f);
                     // The reference is held by pointer and has two empty forms: a null pointer,
                     // or an object that is not set. The pointer is checked first because IsSet is
                     // called through it.
                     ASSERT_NE(read->SpawnPrefabReference, nullptr);
                     EXPECT_TRUE(read->SpawnPrefabReference->IsSet());
                     // An explicit null in the JSON is accepted and gives a null pointer, not an
                     // object with an empty reference.
                     EXPECT_EQ(read->TriggerPrefabReference, nullptr);
                     EXPECT_FLOAT_EQ(read->UnitTextColor.r, 0.0f);
                 }},
                {R"({"$type": "ConvertDeadUnitAbilityEffectDefinition", "Unit": "assets/cards/Peasant"})",
                 [](const std::string& json) {
                     EXPECT_EQ(Read<Heroes::ConvertDeadUnitAbilityEffectDefinition>(json)->Unit.Key(),
                               "assets/cards/Peasant");
                 }},
                {R"({"$type": "RaiseDeadHeroAbilityEffectDefinition", "BaseFraction": 0.5})",
                 [](const std::string& json)
                 { EXPECT_FLOAT_EQ(Read<Heroes::RaiseDeadHeroAbilityEffectDefinition>(json)->BaseFraction, 0.5f); }},
                {R"({"$type": "ResurrectionHeroAbilityEffectDefinition", "BaseFraction": 0.25})",
                 [](const std::string& json) {
                     EXPECT_FLOAT_EQ(Read<Heroes::ResurrectionHeroAbilityEffectDefinition>(json)->BaseFraction, 0.25f);
                 }},
            };
            for (const Case& c : cases)
            {
                // Adds the JSON to failure messages raised during this pass, since the rows share
                // the same loop and a line number alone wouldn't tell them apart.
                SCOPED_TRACE(c.Json);
                c.Check(c.Json);
            }
        }

        // Content mistakes must be reported in a way that lets a designer find them: the message
        // has to hold the path of the field and, for a condition of the wrong class, the class
        // name.
        TEST_F(HeroAbilityAssetsTest, AConditionOfAnUnknownOrForeignClassIsAnErrorNamingTheField)
        {
            struct Case
            {
                const char* Json;
                // Pieces of text that must all occur in the error message. Their order and the
                // wording around them are free.
                std::vector<std::string> Named;
            };
            // List positions in a path count from 0. In the second row PlayerNumberCondition at
            // [0] is valid and SpellTypeCondition at [1] is not, so the path must end in [1]. The
            // third row leaves out "$type", and the message has to name that missing key. The last
            // row puts text where a number belongs.
            const std::vector<Case> cases{
                {R"({"$type": "BuffHeroUnitConditionalAbilityEffectDefinition",
                     "Conditions": {"Conditions": [{"$type": "NoSuchCondition"}]}})",
                 {"Conditions.Conditions[0]", "NoSuchCondition"}},
                // A spell condition cannot stand among unit conditions.
                {R"({"$type": "BuffHeroUnitConditionalAbilityEffectDefinition",
                     "Conditions": {"Conditions": [{"$type": "PlayerNumberCondition"}, {"$type": "SpellTypeCondition"}]}})",
                 {"Conditions.Conditions[1]", "SpellTypeCondition"}},
                {R"({"$type": "SpellModificationHeroAbilityEffectDefinition", "Conditions": [{"SpellType": 1}]})",
                 {"Conditions[0]", "$type"}},
                {R"({"$type": "CastSpellHeroAbilityEffectDefinition", "SpelLevel": "high"})", {"SpelLevel"}},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Json);
                try
                {
                    // Expected to throw. Reaching the next line means that a bad text was
                    // accepted, which is recorded as a failure without ending the loop.
                    Engine::DataAssetTypes::FromJson(c.Json, "Bad");
                    ADD_FAILURE() << "no error";
                }
                catch (const std::runtime_error& error)
                {
                    // The pieces are checked one by one, so a failure shows the full message next
                    // to the piece that was not found.
                    for (const auto& part : c.Named)
                        EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
                }
            }
        }

        // Runs against the real content, so renaming a hero or ability, or changing the number of
        // effects per level, has to be matched in the table below.
        TEST_F(HeroAbilityAssetsTest, TheShippedHeroesNameTheirAbilityEffectsAndEachLevelMakesItsEffects)
        {
            // The fixture registers only the hero ability types. Hero cards, the card catalogue
            // and linked effects need more, and these types must be known before the first load.
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Units::RegisterAbilityDefinitionTypes();
            {
                // Lives in its own block so that the runtime, the log capture and the loaded
                // assets held in locals are gone before the catalogue instance is reset at the
                // end.
                Engine::Testing::HeadlessRuntime runtime;
                Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
                // Starts before the first load, so errors logged while content is read are counted
                // by the check at the end of the block.
                Engine::Log::ScopedCapture log;
                std::string error;
                // Held in a local until the block ends, so the catalogue asset stays referenced
                // while the heroes are loaded and their effects created.
                const auto catalogue = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue", &error);
                ASSERT_NE(catalogue, nullptr) << error;

                using Check = std::function<bool(const Heroes::HeroAbilityEffectDefinition&)>;
                struct Case
                {
                    std::string Hero;
                    std::string Ability;
                    // Gets the definition as its base class and decides both whether it is the
                    // right kind and whether its main values fit.
                    Check IsExpected;
                };
                // The lambdas return false on a mismatch instead of asserting, as a fatal
                // assertion can't be used in a function returning bool.
                const std::vector<Case> cases{
                    {"Ayla", "Rally",
                     [](const auto& definition)
                     {
                         const auto* read =
                             dynamic_cast<const Heroes::AddHeroPropertyHeroAbilityEffectDefinition*>(&definition);
                         return read != nullptr && read->Modification == Players::HeroPropertyType::Morale;
                     }},
                    {"Ayla", "Shield Wall",
                     [](const auto& definition)
                     {
                         const auto* read =
                             dynamic_cast<const Heroes::BuffHeroUnitConditionalAbilityEffectDefinition*>(&definition);
                         // The order matters: the pointers are tested before the condition list is
                         // touched, and the size before its first entry is read.
                         if (read == nullptr || read->Buff == nullptr || read->Conditions == nullptr ||
                             read->Conditions->Conditions.size() != 1)
                             return false;
                         const auto* melee =
                             dynamic_cast<const Units::UnitTypeCondition*>(read->Conditions->Conditions[0].get());
                         // Get follows the link to the asset itself, so this fails when the key is
                         // present but leads to nothing. The JSON rows above compare keys only.
                         return melee != nullptr && melee->UnitType.Get() != nullptr;
                     }},
                    {"Borin", "Thornskin",
                     [](const auto& definition)
                     {
                         const auto* read =
                             dynamic_cast<const Heroes::AddUnitEffectHeroAbilityDefinition*>(&definition);
                         // The evaluation stops at the first false part, so Stats is not read when
                         // the cast gave null.
                         return read != nullptr && read->Stats.size() == 2 &&
                                dynamic_cast<
                                    const Units::UnitDefenseTypes::AbilityEffects::DamageOnHitDefenseEffectDefinition*>(
                                    read->DefenseEffect.Get()) != nullptr;
                     }},
                };
                for (const Case& c : cases)
                {
                    SCOPED_TRACE(c.Hero + " " + c.Ability);
                    // The load returns a general asset. A missing card and a card that is not a
                    // hero both end as null here, and the ASSERT below stops on either.
                    auto hero = std::dynamic_pointer_cast<Players::Hero>(
                        Engine::Catalog::Current().LoadPinned("assets/cards/" + c.Hero, &error));
                    ASSERT_NE(hero, nullptr) << error;
                    std::shared_ptr<Players::HeroAbilitySetup> setup;
                    // Searches by the name shown in the table. The loop doesn't stop at a match,
                    // so with two abilities of the same name the later one is used.
                    for (const auto& ability : hero->GetAllAbilities())
                        if (ability != nullptr && ability->Name() == c.Ability)
                            setup = ability;
                    ASSERT_NE(setup, nullptr);
                    // Without this, an ability with no levels would pass, since the loop below
                    // would have nothing to check.
                    ASSERT_FALSE(setup->AbilityLevels.empty());
                    for (const auto& level : setup->AbilityLevels)
                    {
                        // Exactly one effect is expected per level, which also makes the index 0
                        // below valid.
                        ASSERT_EQ(level.Effects.size(), 1u);
                        const auto* definition = level.Effects[0].EffectDef.Get();
                        ASSERT_NE(definition, nullptr);
                        EXPECT_TRUE(c.IsExpected(*definition));
                        // Passes the level number stored in the content, not the position in the
                        // list, and expects at least one effect from it. This goes beyond reading
                        // data: the definition must also be able to create its effect.
                        EXPECT_FALSE(setup->CreateAbilityEffects(level.Level).empty());
                    }
                }
                // A problem may be logged without making a load fail, so the log must be free of
                // errors too. The captured lines are printed to show what went wrong.
                EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Lines());
            }
            // The instance outlives the block above, so it is dropped here to keep the loaded
            // catalogue from reaching later tests.
            Scripts::Cards::GameCardCatalogue::ResetInstance();
        }
    } // namespace
} // namespace HeroAbilitiesTests
