/*
 * Follows ability definitions from JSON text to built effects. Inline JSON is read and compared
 * field by field, then broken files in a scratch folder are loaded through the catalog and the log
 * is searched for the file and the field. The last two tests walk the shipped content from cards
 * to abilities to effects, first through the definitions themselves and then through the attack
 * and defense factories. The fixture registers the definition types before each test and resets
 * the registry afterwards. The tests on shipped content register further types before they load,
 * and reset the card catalogue instance once their runtime has ended.
 */
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"
#include "game/AbilityDefinitions/AbilityDefinitionTypes.h"
#include "game/AbilityDefinitions/AttackEffectDefinitions.h"
#include "game/AbilityDefinitions/DefenseEffectDefinitions.h"
#include "game/AbilityDefinitions/TypeReferenceDefinitions.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/UnitCards/UnitAttackTypeFactory.h"
#include "game/UnitCards/UnitBattleTypes.h"
#include "game/UnitCards/UnitCard.h"
#include "game/UnitCards/UnitDefenseTypeFactory.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/UnitCardAbility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <typeinfo>

namespace AbilityDefinitionsTests
{
    namespace
    {
        namespace Units = ::Scripts::Runtime::Units;
        namespace Defense = ::Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects;

        // The cast gives null when the JSON's "$type" makes an object of another class. The check
        // is an EXPECT because a fatal ASSERT cannot stand in a function that returns a value.
        template <typename T> std::shared_ptr<T> Read(const std::string& json)
        {
            auto asset = std::dynamic_pointer_cast<T>(Engine::DataAssetTypes::FromJson(json, "Read"));
            EXPECT_NE(asset, nullptr) << json;
            return asset;
        }

        // Compares links by their key text, in list order. An unset link gives an empty string and
        // still takes its place.
        template <typename T> std::vector<std::string> Keys(const std::vector<Engine::AssetLink<T>>& links)
        {
            std::vector<std::string> keys;
            for (const auto& link : links)
                keys.push_back(link.Key());
            return keys;
        }

        // The registry is reached through static calls, so registrations left behind would carry
        // over into the next test. Tests may register more types on top; the one Reset covers them
        // too.
        class AbilityAssetsTest : public ::testing::Test
        {
        protected:
            void SetUp() override { Units::RegisterAbilityDefinitionTypes(); }
            void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }
        };

        TEST_F(AbilityAssetsTest, EachDefinitionReadsItsFieldsAndKeepsTheDefaultsOfTheOthers)
        {
            struct Case
            {
                // Points at a string literal, which lives as long as the program, so copying a row
                // is harmless.
                const char* Json;
                std::function<void(const std::string&)> Check;
            };
            // A failed ASSERT inside a Check returns from that lambda only, so the loop still goes
            // on to the next row.
            const std::vector<Case> cases{
                {R"({"$type": "AddBuffAttackEffectDefinition", "m_AbilityPrefabService": "assets/effects/Sparks",
                     "m_Buff": {"Name": "Slow", "m_BuffTypeReference": "MovementBuff", "ModifyStatType": 1},
                     "m_UnitCountBased": true, "m_Duration": 2, "m_IsMultipleHex": true,
                     "m_SplashTargets": [{"x": 1, "y": -1, "z": 0}]})",
                 [](const std::string& json)
                 {
                     auto read = Read<Units::AddBuffAttackEffectDefinition>(json);
                     EXPECT_EQ(read->m_AbilityPrefabService.Key(), "assets/effects/Sparks");
                     // Must be fatal, since the lines below read through the pointer.
                     ASSERT_NE(read->m_Buff, nullptr);
                     EXPECT_EQ(read->m_Buff->Name, "Slow");
                     // Enum fields are written as numbers: the 1 in the JSON arrives as Movement.
                     EXPECT_EQ(read->m_Buff->ModifyStatType, Units::UnitStatType::Movement);
                     EXPECT_TRUE(read->m_UnitCountBased);
                     EXPECT_EQ(read->m_Duration, 2);
                     EXPECT_TRUE(read->m_IsMultipleHex);
                     // Guards the index below: an empty list must end the check rather than be
                     // read at 0.
                     ASSERT_EQ(read->m_SplashTargets.size(), 1u);
                     EXPECT_FLOAT_EQ(read->m_SplashTargets[0].y, -1.0f);
                 }},
                {R"({"$type": "CastSpellAttackEffectDefinition", "m_Spell": "assets/spells/Fireball",
                     "m_TargetSelf": true, "PowerBasedOnUnitStack": true, "m_SpellLevel": 3})",
                 [](const std::string& json)
                 {
                     auto read = Read<Units::CastSpellAttackEffectDefinition>(json);
                     EXPECT_EQ(read->m_Spell.Key(), "assets/spells/Fireball");
                     EXPECT_TRUE(read->m_TargetSelf);
                     EXPECT_TRUE(read->PowerBasedOnUnitStack);
                     EXPECT_EQ(read->m_SpellLevel, 3);
                 }},
                {R"({"$type": "CastSpellAttackEffectDefinition"})", [](const std::string& json)
                 { EXPECT_EQ(Read<Units::CastSpellAttackEffectDefinition>(json)->m_SpellLevel, 1); }},
                {R"({"$type": "MultipleHexSplashDamageDefinition", "SpalshTargets": [{"x": 1}, {"y": 1}],
                     "m_ProjectileSplash": "effects/Bolt", "AppliesDebuff": true, "Debuff": {"Name": "Burning"},
                     "IsDebuffUnitCountBased": true,
                     "DebuffValue": 1.5, "DebuffDuration": 2})",
                 [](const std::string& json)
                 {
                     auto read = Read<Units::MultipleHexSplashDamageDefinition>(json);
                     // Each target writes just one coordinate, and both still arrive as entries of
                     // their own.
                     EXPECT_EQ(read->SpalshTargets.size(), 2u);
                     EXPECT_TRUE(read->FriendlyFire) << "friendly fire stays on when not written";
                     EXPECT_EQ(read->m_ProjectileSplash.Key(), "effects/Bolt");
                     EXPECT_TRUE(read->AppliesDebuff);
                     ASSERT_NE(read->Debuff, nullptr);
                     EXPECT_EQ(read->Debuff->Name, "Burning");
                     EXPECT_TRUE(read->IsDebuffUnitCountBased);
                     EXPECT_FLOAT_EQ(read->DebuffValue, 1.5f);
                     EXPECT_EQ(read->DebuffDuration, 2);
                 }},
                {R"({"$type": "UnitConditionDamageBonusDefinition", "UnitTypes": ["assets/types/Flying"],
                     "Units": ["assets/cards/Griffin"], "Fractions": ["assets/heroes/factions/Wildwood"],
                     "Rarities": ["assets/rarities/Epic", null], "DefenderBuffs": [{"Name": "Frozen"}]})",
                 [](const std::string& json)
                 {
                     auto read = Read<Units::UnitConditionDamageBonusDefinition>(json);
                     EXPECT_EQ(Keys(read->UnitTypes), std::vector<std::string>{"assets/types/Flying"});
                     EXPECT_EQ(Keys(read->Units), std::vector<std::string>{"assets/cards/Griffin"});
                     EXPECT_EQ(Keys(read->Fractions), std::vector<std::string>{"assets/heroes/factions/Wildwood"});
                     // The null in the JSON is not dropped. It stays as an unset link, so the list
                     // has two entries and the second key is empty.
                     EXPECT_EQ(Keys(read->Rarities), (std::vector<std::string>{"assets/rarities/Epic", ""}));
                     ASSERT_EQ(read->DefenderBuffs.size(), 1u);
                     EXPECT_EQ(read->DefenderBuffs[0]->Name, "Frozen");
                 }},
                {R"({"$type": "KillUnitsAttackEffectDefinition", "UnitCountToKillOne": 10})",
                 [](const std::string& json)
                 { EXPECT_EQ(Read<Units::KillUnitsAttackEffectDefinition>(json)->UnitCountToKillOne, 10); }},
                {R"({"$type": "BonusForFactionEffectDefinition", "m_BonusFactions": ["assets/heroes/factions/Kingdom"],
                     "m_BuffDefinitions": [{"Buff": {"Name": "Rage"}, "BuffValueOverride": 3}, {"Buff": {"Name": "Calm"}}]})",
                 [](const std::string& json)
                 {
                     auto read = Read<Defense::BonusForFactionEffectDefinition>(json);
                     EXPECT_EQ(Keys(read->m_BonusFactions), std::vector<std::string>{"assets/heroes/factions/Kingdom"});
                     ASSERT_EQ(read->m_BuffDefinitions.size(), 2u);
                     // The buffs sit inside entries that pair each with an override value, unlike
                     // the plain buff lists of the other definitions.
                     EXPECT_EQ(read->m_BuffDefinitions[0].Buff->Name, "Rage");
                     EXPECT_FLOAT_EQ(read->m_BuffDefinitions[0].BuffValueOverride, 3.0f);
                     // The second entry writes no override, so it keeps the default of -1, while
                     // the first one's 3 replaces it.
                     EXPECT_FLOAT_EQ(read->m_BuffDefinitions[1].BuffValueOverride, -1.0f);
                 }},
                {R"({"$type": "CastMassBuffsDefenseEffectDefinition", "Buffs": [{"Name": "Fury"}],
                     "UseAbilityPowerOverride": true, "Duration": 3, "TriggerEveryTurn": true,
                     "m_UnitTypes": ["assets/types/Melee"], "m_Rarities": ["assets/rarities/Rare"]})",
                 [](const std::string& json)
                 {
                     auto read = Read<Defense::CastMassBuffsDefenseEffectDefinition>(json);
                     EXPECT_EQ(read->Buffs.size(), 1u);
                     EXPECT_TRUE(read->UseAbilityPowerOverride);
                     EXPECT_EQ(read->Duration, 3);
                     EXPECT_TRUE(read->TriggerEveryTurn);
                     EXPECT_EQ(Keys(read->m_UnitTypes), std::vector<std::string>{"assets/types/Melee"});
                     EXPECT_EQ(Keys(read->m_Rarities), std::vector<std::string>{"assets/rarities/Rare"});
                 }},
                {R"({"$type": "DamageOnHitDefenseEffectDefinition"})",
                 [](const std::string& json)
                 {
                     // Neither field is in this JSON, while the next row writes both with other
                     // values. Together they show that the defaults hold and that a written false
                     // or 1 wins over them.
                     auto read = Read<Defense::DamageOnHitDefenseEffectDefinition>(json);
                     EXPECT_TRUE(read->m_AttackRangeOnly) << "attack range only stays on when not written";
                     EXPECT_EQ(read->m_ReflectDamageType, Defense::ReflectDamageType::Fixed);
                 }},
                {R"({"$type": "DamageOnHitDefenseEffectDefinition", "m_ReflectDamageType": 1, "m_AttackRangeOnly": false})",
                 [](const std::string& json)
                 {
                     auto read = Read<Defense::DamageOnHitDefenseEffectDefinition>(json);
                     EXPECT_FALSE(read->m_AttackRangeOnly);
                     EXPECT_EQ(read->m_ReflectDamageType, Defense::ReflectDamageType::DefenderDamage);
                 }},
                {R"({"$type": "DamageResistanceEffectDefinition", "Sources": [0, 2]})",
                 [](const std::string& json)
                 {
                     // The numbers 0 and 2 become Melee and Magic, in the order written.
                     EXPECT_EQ(
                         Read<Defense::DamageResistanceEffectDefinition>(json)->Sources,
                         (std::vector<Units::DamageSource>{Units::DamageSource::Melee, Units::DamageSource::Magic}));
                 }},
                {R"({"$type": "SpellResistanceEffectDefinition", "SpellsReferences": ["assets/spells/Fireball"]})",
                 [](const std::string& json)
                 {
                     EXPECT_EQ(Keys(Read<Defense::SpellResistanceEffectDefinition>(json)->SpellsReferences),
                               std::vector<std::string>{"assets/spells/Fireball"});
                 }},
                {R"({"$type": "CastRandomSpellDefenseEffectDefinition", "spells": ["assets/spells/Fireball", "assets/spells/Bless"],
                     "TriggerEveryTurn": true, "SelfCast": true})",
                 [](const std::string& json)
                 {
                     auto read = Read<Defense::CastRandomSpellDefenseEffectDefinition>(json);
                     EXPECT_EQ(Keys(read->spells),
                               (std::vector<std::string>{"assets/spells/Fireball", "assets/spells/Bless"}));
                     EXPECT_TRUE(read->TriggerEveryTurn);
                     EXPECT_TRUE(read->SelfCast);
                 }},
                {R"({"$type": "UnitDefenseEffectTypeReferenceDefinition", "Effects": ["RaiseMorale"], "TriggerEveryTurn": true})",
                 [](const std::string& json)
                 {
                     // Reading leaves the entries as plain names; GetEffects is what turns them
                     // into classes. "RaiseMorale" is one the defense table knows.
                     auto read = Read<Defense::UnitDefenseEffectTypeReferenceDefinition>(json);
                     EXPECT_EQ(read->Effects, std::vector<std::string>{"RaiseMorale"});
                     EXPECT_TRUE(read->TriggerEveryTurn);
                 }},
                {R"({"$type": "UnitCardAbility", "ID": "08hOl_vJGkq5nHIEG25ffQ", "m_Id": 7, "Name": "Aim {1}",
                     "Type": "assets/units/abilities/Attack", "EffectDefinition": "assets/units/definitions/SteadyAim",
                     "HasAttackOverride": true, "RangedAttack": "assets/units/attacks/RangedAttack",
                     "EffectReference": "effects/Aim"})",
                 [](const std::string& json)
                 {
                     auto read = Read<Units::UnitCardAbility>(json);
                     EXPECT_EQ(read->Id(), 7);
                     // The "{1}" must come through as written: reading an ability does not fill in
                     // the text.
                     EXPECT_EQ(read->Name.Value(), "Aim {1}");
                     EXPECT_EQ(read->Type.Key(), "assets/units/abilities/Attack");
                     EXPECT_EQ(read->EffectDefinition.Key(), "assets/units/definitions/SteadyAim");
                     EXPECT_TRUE(read->HasAttackOverride);
                     // Only the ranged attack is in the JSON, so the melee link has to stay unset
                     // even though HasAttackOverride is true.
                     EXPECT_FALSE(read->MeleeAttack.IsSet());
                     EXPECT_EQ(read->RangedAttack.Key(), "assets/units/attacks/RangedAttack");
                     EXPECT_TRUE(read->EffectReference.IsSet());
                     EXPECT_FALSE(read->OnHitEffectReference.IsSet());
                 }},
            };
            for (const Case& c : cases)
            {
                // Adds the row's JSON to the failures reported inside Check, which do not
                // otherwise say which row they belong to.
                SCOPED_TRACE(c.Json);
                c.Check(c.Json);
            }
        }

        // A content folder of its own, gone with the fixture.
        class ScratchContent
        {
        public:
            ScratchContent() : m_Root(m_Folder.Path())
            {
                // This is the only subfolder made, and an ofstream does not create missing
                // folders, so addresses given to Write have to start with "abilities/".
                std::filesystem::create_directories(m_Root / "abilities");
                Engine::Catalog::Current().SetContentRoot(m_Root.string());
            }
            // Copying is off, so the folder on disk has a single owner.
            ScratchContent(const ScratchContent&) = delete;
            ScratchContent& operator=(const ScratchContent&) = delete;

            // Addresses carry no extension: "abilities/BadField" is written to
            // abilities/BadField.asset.json under the root. The unnamed stream closes at the end
            // of its statement, so the file is complete before the next line runs.
            void Write(const std::string& address, const std::string& json)
            {
                std::ofstream(m_Root / (address + ".asset.json")) << json;
                // Set again after each file, so the catalog is given the root at a time when the
                // new file is already there.
                Engine::Catalog::Current().SetContentRoot(m_Root.string());
            }

        private:
            // Must stay above m_Root. Members are initialised in the order they are declared, and
            // m_Root is made from this folder's path.
            Engine::Testing::TemporaryFolder m_Folder;
            std::filesystem::path m_Root;
        };

        // Covers two ways of failing: FromJson throws to its caller, while a link to a broken file
        // gives null and leaves one message in the log.
        TEST_F(AbilityAssetsTest, ABadClassOrFieldFailsTheLoadNamingTheFileAndTheField)
        {
            try
            {
                Engine::DataAssetTypes::FromJson(R"({"$type": "NoSuchEffectDefinition"})", "Nope");
                // Reached only if FromJson returns without throwing.
                FAIL() << "no error";
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_NE(std::string(error.what()).find("NoSuchEffectDefinition"), std::string::npos) << error.what();
            }

            // Declared before the content, so it is destroyed after it.
            Engine::Testing::HeadlessRuntime runtime;
            ScratchContent content;
            // The class and the field both exist; only the kind of value is wrong, text where a
            // number belongs.
            content.Write("abilities/BadField",
                          R"({"$type": "AddMassBuffAttackEffectDefinition", "m_Duration": "two turns"})");
            // The first name is a known one, so the reported entry must be 1 and not 0. The list
            // itself is valid JSON of the right shape, and only looking the names up can refuse
            // it.
            content.Write(
                "abilities/BadClass",
                R"({"$type": "UnitAttackEffectTypeReferenceDefinition", "Effects": ["NoRetaliationAttackEffect", "Nope"]})");
            // The fault lies one level down, inside the first element of a list, to check that the
            // whole path to the field is reported.
            content.Write("abilities/BadBuff", R"({"$type": "BuffUnitEffectDefinition", "m_Buffs": [{"Name": 3}]})");
            // This ability is sound in itself and only links to the broken definition. It is used
            // at the end of the test.
            content.Write(
                "abilities/Ability",
                R"({"$type": "UnitCardAbility", "ID": "fvojxf_UIb2b5_4mEFGVhQ", "EffectDefinition": "abilities/BadField"})");

            struct Case
            {
                std::string Address;
                // Pieces of text that must all be found in the one logged message.
                std::vector<std::string> Named;
            };
            // For BadClass the message follows the wording of Find: definition 'BadClass', entry
            // 1, name 'Nope'. The definition's name there is the last part of its address. For
            // BadBuff the path "m_Buffs[0].Name" gives the list, the index and the field.
            const std::vector<Case> cases{
                {"abilities/BadField", {"abilities/BadField", "m_Duration"}},
                {"abilities/BadClass", {"abilities/BadClass", "'BadClass' entry 1", "'Nope'"}},
                {"abilities/BadBuff", {"abilities/BadBuff", "m_Buffs[0].Name"}},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Address);
                // A new capture for each row, so the count below covers this address alone.
                Engine::Log::ScopedCapture log;
                Engine::AssetLink<Units::UnitAbilityEffectDefinition> link(c.Address);
                // The failed load does not throw out of Get; the caller sees null.
                EXPECT_EQ(link.Get(), nullptr);
                // Exactly one message is wanted, so a failure reported twice would not pass. Being
                // fatal, it also guards the index into the messages.
                ASSERT_EQ(log.Messages().size(), 1u);
                for (const auto& part : c.Named)
                    EXPECT_NE(log.Messages()[0].find(part), std::string::npos) << log.Messages()[0];
            }

            // The ability naming a broken definition loads, and has no effects to build.
            Engine::Log::ScopedCapture log;
            std::string error;
            // A load through the catalog hands its failure text back in the error string, which
            // the next check prints if the ability is missing.
            auto ability = std::dynamic_pointer_cast<Units::UnitCardAbility>(
                Engine::Catalog::Current().LoadPinned("abilities/Ability", &error));
            ASSERT_NE(ability, nullptr) << error;
            EXPECT_EQ(ability->EffectDefinition.Get(), nullptr);
            // The message has to name the definition's own file, not the ability that links to it.
            EXPECT_TRUE(log.Contains("abilities/BadField"));
        }

        // For three shipped cards, checks each level of the card: one ability, its name, its
        // category, the class and contents of its definition, and that effects come out of it.
        TEST_F(AbilityAssetsTest, TheShippedUnitCardsNameTheirAbilitiesAndEachBuildsItsEffects)
        {
            // Registration comes before the first load, because the shipped files refer to classes
            // beyond those the fixture registers.
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Units::RegisterUnitBattleTypes();
            {
                // The inner braces end the runtime, the log capture and the loaded pointers before
                // the catalogue instance is reset below.
                Engine::Testing::HeadlessRuntime runtime;
                // Points the catalog at the content folder of the source tree, so the test reads
                // the same files that ship.
                Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
                // Started before the first load, so an error logged by any later load in this
                // scope is counted at the end.
                Engine::Log::ScopedCapture log;
                std::string error;
                // Loaded ahead of the cards and held until the scope ends.
                const auto catalogue = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue", &error);
                ASSERT_NE(catalogue, nullptr) << error;

                struct Case
                {
                    std::string Card;
                    std::string Ability;
                    std::string Category;
                    // Takes the base class; each row casts down to the class it expects, and a
                    // definition of another class gives null and so false.
                    std::function<bool(const Units::UnitAbilityEffectDefinition&)> IsExpected;
                };
                const std::vector<Case> cases{
                    {"Archer", "Steady Aim", "Attack",
                     [](const auto& definition)
                     {
                         const auto* read =
                             dynamic_cast<const Units::UnitAttackEffectTypeReferenceDefinition*>(&definition);
                         // The count is checked but not the name; the next test looks at the class
                         // of effect that it builds.
                         return read != nullptr && read->Effects.size() == 1;
                     }},
                    {"Knight", "Steadfast", "Defense",
                     [](const auto& definition)
                     {
                         // The list must hold Ranged and nothing else; a further source would make
                         // the comparison fail.
                         const auto* read = dynamic_cast<const Defense::DamageResistanceEffectDefinition*>(&definition);
                         return read != nullptr &&
                                read->Sources == std::vector<Units::DamageSource>{Units::DamageSource::Ranged};
                     }},
                    {"Paladin", "Holy Ward", "Defense",
                     [](const auto& definition)
                     {
                         // dynamic_cast cannot take const away, so const_cast comes first;
                         // SpellIds is then called through a plain pointer.
                         auto* read = dynamic_cast<Defense::SpellResistanceEffectDefinition*>(
                             const_cast<Units::UnitAbilityEffectDefinition*>(&definition));
                         // Fireball's id, from the spell the reference loads.
                         return read != nullptr && read->SpellIds() == std::vector<int32_t>{201};
                     }},
                };
                for (const Case& c : cases)
                {
                    SCOPED_TRACE(c.Card);
                    auto card = std::dynamic_pointer_cast<Scripts::Cards::UnitCard>(
                        Engine::Catalog::Current().LoadPinned("assets/cards/" + c.Card, &error));
                    ASSERT_NE(card, nullptr) << error;
                    // A single ability is expected on each level, so a level that lacks it, or has
                    // a second one, fails here.
                    for (const auto& level : card->GetAllLevelAttributes())
                    {
                        ASSERT_EQ(level.Abilities.size(), 1u);
                        const Units::UnitAbilityStats& entry = level.Abilities[0];
                        const Units::UnitCardAbility* ability = entry.Ability;
                        // The pointer must be checked before the name is read through it.
                        ASSERT_NE(ability, nullptr);
                        EXPECT_EQ(ability->Name.Value(), c.Ability);
                        // Get resolves the link to the category asset. If it fails, the trace
                        // names the card.
                        ASSERT_NE(ability->Type.Get(), nullptr);
                        EXPECT_EQ(ability->Type->_name, c.Category);
                        auto* definition = ability->EffectDefinition.Get();
                        ASSERT_NE(definition, nullptr);
                        EXPECT_TRUE(c.IsExpected(*definition));
                        // With a null context there is no random service, and the effects still
                        // have to be built.
                        EXPECT_FALSE(definition->GetEffects(entry, nullptr).empty());
                    }
                }
                // An error logged by any of the loads above fails the test, even when the checks
                // themselves passed. The captured lines are printed to show which.
                EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Lines());
            }
            // Clears the shared instance, so the next test does not start with the catalogue
            // loaded here. A fatal failure above returns before this line.
            Scripts::Cards::GameCardCatalogue::ResetInstance();
        }

        // Goes one step further than the definitions: the factories receive a card and the ability
        // stats of one level, and the effects are read back from the attack or defense they
        // return.
        TEST_F(AbilityAssetsTest, TheShippedFactoriesGiveEachUnitOfACardTheEffectsOfItsAbility)
        {
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Units::RegisterUnitBattleTypes();
            {
                Engine::Testing::HeadlessRuntime runtime;
                Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
                Engine::Log::ScopedCapture log;
                std::string error;
                const auto catalogue = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue", &error);
                ASSERT_NE(catalogue, nullptr) << error;
                // Each factory is itself an asset; a wrong class at the address shows as null just
                // like a failed load.
                auto attacks = std::dynamic_pointer_cast<Units::UnitAttackTypeFactory>(
                    Engine::Catalog::Current().LoadPinned("assets/units/UnitAttackTypeFactory", &error));
                auto defenses = std::dynamic_pointer_cast<Units::UnitDefenseTypeFactory>(
                    Engine::Catalog::Current().LoadPinned("assets/units/UnitDefenseTypeFactory", &error));
                ASSERT_NE(attacks, nullptr) << error;
                ASSERT_NE(defenses, nullptr) << error;

                const Scripts::Cards::UnitCardReference archer("assets/cards/Archer");
                // Uses the archer's level 1 stats, which carry its single ability.
                auto attack = attacks->GetAttack(archer, archer.GetLevelAttributes(1));
                // The effects are reached through an interface of their own, and null here means
                // the attack does not offer it.
                auto* shaped = dynamic_cast<Units::IHaveAttackEffects*>(attack.get());
                ASSERT_NE(shaped, nullptr);
                // The ranged attack's own effects come first.
                ASSERT_FALSE(shaped->Effects().empty());
                // The ability's effect is added after the attack's own, so it is the last one.
                // typeid on the object gives its exact class, and a derived class would not match.
                EXPECT_EQ(typeid(*shaped->Effects().back()), typeid(Units::NoMeleePenaltyRangedAttackDamageModifier));
                // The same card without any ability stats gives the baseline to compare with.
                const auto plain = attacks->GetAttack(archer, std::vector<Units::UnitAbilityStats>{});
                auto* unshaped = dynamic_cast<Units::IHaveAttackEffects*>(plain.get());
                ASSERT_NE(unshaped, nullptr);
                // The ability adds exactly one effect: if the plain attack has two, the shaped one
                // must have three. The 1 is added on the left because subtracting it from an
                // unsigned size of zero would wrap around.
                EXPECT_EQ(unshaped->Effects().size() + 1, shaped->Effects().size());

                struct Case
                {
                    std::string Card;
                    // A reference, because type_info cannot be copied. The object that typeid
                    // yields lives until the program ends.
                    const std::type_info& Effect;
                };
                const std::vector<Case> cases{{"Knight", typeid(Defense::AddDamageResistanceEffect)},
                                              {"Paladin", typeid(Defense::AddSpellResistanceEffect)}};
                for (const Case& c : cases)
                {
                    SCOPED_TRACE(c.Card);
                    const Scripts::Cards::UnitCardReference card("assets/cards/" + c.Card);
                    // Two units of one card get effects of their own.
                    auto first = defenses->GetDefense(card, card.GetLevelAttributes(2));
                    auto second = defenses->GetDefense(card, card.GetLevelAttributes(2));
                    auto* held = dynamic_cast<Units::IHaveDefenseEffects*>(first.get());
                    auto* other = dynamic_cast<Units::IHaveDefenseEffects*>(second.get());
                    ASSERT_NE(held, nullptr);
                    ASSERT_NE(other, nullptr);
                    // Unlike the ranged attack above, the defense holds the ability's effect and
                    // nothing of its own.
                    ASSERT_EQ(held->Effects().size(), 1u);
                    ASSERT_EQ(other->Effects().size(), 1u);
                    EXPECT_EQ(typeid(*held->Effects()[0]), c.Effect);
                    // Compares addresses, not contents: the two effects are alike but must be
                    // separate objects.
                    EXPECT_NE(held->Effects()[0], other->Effects()[0]);
                }
                EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Lines());
            }
            // Runs after the runtime's scope has closed, as in the test above.
            Scripts::Cards::GameCardCatalogue::ResetInstance();
        }
    } // namespace
} // namespace AbilityDefinitionsTests
