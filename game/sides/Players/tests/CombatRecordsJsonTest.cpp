/*
 * These tests drive the JSON readers for battle arena records and for unit layouts, and compare
 * what comes out with known objects and values. An Assets object owns one or two sample objects of
 * each kind and a table of lookup callbacks; the arena reader calls these to turn a name or number
 * in the text into a shared object, so a test can check links by comparing pointers. Valid input
 * comes both as inline text and as fixture files on disk. Invalid input must end in
 * std::invalid_argument, and its whole message is compared, from the source name through the field
 * path to the reason. The layouts reader needs no callbacks, because its records hold only numbers
 * and booleans.
 */
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/render/Sprite.h"
#include "game/Heroes/Fraction.h"
#include "game/Players/CombatRecordsJson.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace PlayersTests
{
    namespace
    {
        using Core::CombatRecordReferences;
        namespace Json = Core::CombatRecordsJson;
        namespace Units = ::Scripts::Runtime::Units;

        // Gives the spell lookup an object to hand out. The tests compare it by pointer only, so
        // the overrides just have to satisfy the interface.
        class NoSpell final : public ::Scripts::Runtime::Spells::HeroSpell
        {
        public:
            // The spell lookup in Assets compares against a literal 12 instead of calling this,
            // and the JSON texts also write 12. Change all of them together, or the link no longer
            // resolves.
            int32_t Id() const override { return 12; }
            std::string CardName() const override { return "Meteor"; }
            ::Scripts::Runtime::Spells::SpellType SpellType() const override
            {
                return ::Scripts::Runtime::Spells::SpellType::Attack;
            }
            // Returns a default-constructed task, since the readers only link to the spell and no
            // test here casts it.
            Engine::Task<void> CastAsync(const ::Scripts::Runtime::Spells::SpellContext&, Engine::CancellationToken,
                                         bool) override
            {
                return {};
            }
        };

        // Stands for a unit constraint that a record refers to by name. Its answers are fixed,
        // because the tests check only that the reader stored this very object.
        class NoDragons final : public Units::UnitTemplateConstrain
        {
        public:
            // This text is not the lookup key. Records use "NoDragons", which the constraint
            // callback compares with its own literal.
            std::string Name() const override { return "no dragons"; }
            bool Bonus() const override { return false; }
            void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}
            bool IsConditionMet(const Core::IUnitTemplate*) const override { return false; }
        };

        // The callbacks in References capture this, so an Assets must stay where it was built: the
        // callbacks of a copy would still read the maps and pointers of the original. Each test
        // therefore makes its own local one and keeps it until the reading is done.
        struct Assets
        {
            // Tests read this with operator[], which inserts a null entry for an unknown key, so a
            // misspelt name in an expectation would compare against null.
            std::map<std::string, std::shared_ptr<Units::UnitBuffTemplate>> Buffs;
            // Gets its id in the constructor body. The number 2 is what "Fraction" and
            // "BonusFractions" carry in the JSON.
            std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> Elves =
                std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
            std::shared_ptr<NoSpell> Spell = std::make_shared<NoSpell>();
            std::shared_ptr<NoDragons> Constraint = std::make_shared<NoDragons>();
            std::shared_ptr<Core::Grid::Obstacle> Rock = std::make_shared<Core::Grid::Obstacle>();
            std::shared_ptr<Engine::Render::Sprite> Moss = Engine::Render::Sprite::CreatePlaceholder("moss", 4, 4);
            std::shared_ptr<Units::UnitType> Ranged = std::make_shared<Units::UnitType>();
            // Declared after the objects its callbacks reach, so it is destroyed before them.
            CombatRecordReferences References;

            // Fills in every lookup the arena tests need. They share one rule: an unknown name or
            // number gives null, which the reader reports as an "unknown ..." error with the path
            // of the field.
            Assets()
            {
                Elves->SetId(2);
                for (const char* name : {"Rage", "Shield"})
                {
                    auto kind = std::make_shared<Units::UnitBuffTemplate>();
                    kind->Name = name;
                    Buffs[name] = kind;
                }
                // Uses find and not operator[], so asking for an unknown kind such as "Fury"
                // returns null without adding an entry to the map.
                References.Buff = [this](const std::string& name)
                {
                    const auto found = Buffs.find(name);
                    return found != Buffs.end() ? found->second : nullptr;
                };
                // Compares with the id of the sample faction, so 2 finds it and 9, used in the bad
                // records, gives null.
                References.Fraction = [this](int id) { return id == Elves->Id() ? Elves : nullptr; };
                // The cast makes the lambda return a pointer to the base class, which is the type
                // the record stores.
                References.Spell = [this](int id)
                { return id == 12 ? std::static_pointer_cast<::Scripts::Runtime::Spells::HeroSpell>(Spell) : nullptr; };
                References.Constraint = [this](const std::string& name) {
                    return name == "NoDragons" ? std::static_pointer_cast<Units::UnitTemplateConstrain>(Constraint)
                                               : nullptr;
                };
                References.Obstacle = [this](const std::string& name) { return name == "Rock" ? Rock : nullptr; };
                References.Sprite = [this](const std::string& name) { return name == "moss" ? Moss : nullptr; };
                References.UnitType = [this](const std::string& name) { return name == "Ranged" ? Ranged : nullptr; };
            }
        };

        TEST(CombatRecordsJson, AnArenaRecordReadsWithItsFieldNames)
        {
            Assets assets;
            // The second argument is only a label for error messages; no file is opened. In this
            // text links to factions and spells are numbers (2 and 12), while buffs, obstacles,
            // sprites and constraints are linked by name.
            const auto arena = Json::ReadBattleEnvironment(R"({
                "Obstacles": {"NumberOfObstacles": 4, "UniqueObstacles": true,
                              "Obstacles": [{"NonBlocking": true, "Obstacle": "Rock", "Graphic": "moss"}]},
                "Unitbuffs": [{"Condition": {"ConditionType": 1, "Conditions": [
                                  {"$type": "PlayerNumberCondition", "PlayerNumber": 1},
                                  {"$type": "UnitFractionCondition", "Fraction": 2}]},
                               "Buffs": [{"Buff": "Rage", "Value": 2}, {"Buff": "Shield", "Value": 1}]}],
                "EnvironmentSpellSetup": {"Spell": 12, "StackDamagePercentage": [0.1, 0.3],
                                          "CastChance": 0.5, "HitPlayerChance": 0.25},
                "UnitConstrain": "NoDragons",
                "HeroFactionModifiers": {"FactionBuffs": [{"Buffs": [{"Buff": "Rage", "Value": 5}]}],
                                         "BonusFractions": [2], "FactionConstraints": ["NoDragons"]}
            })",
                                                           "arena.json", assets.References);
            EXPECT_EQ(arena->Obstacles.NumberOfObstacles, 4);
            EXPECT_TRUE(arena->Obstacles.UniqueObstacles);
            ASSERT_EQ(arena->Obstacles.Obstacles.size(), 1u);
            EXPECT_TRUE(arena->Obstacles.Obstacles[0].NonBlocking);
            // Pointer equality shows that the reader kept the object from the lookup and did not
            // build one of its own.
            EXPECT_EQ(arena->Obstacles.Obstacles[0].Obstacle, assets.Rock);
            EXPECT_EQ(arena->Obstacles.Obstacles[0].Graphic, assets.Moss);

            // An assertion and not an expectation, because the lines below dereference the
            // optional and must not run when it is empty.
            ASSERT_TRUE(arena->Unitbuffs.has_value());
            ASSERT_EQ(arena->Unitbuffs->size(), 1u);
            // The list holds its modifiers through a base pointer. The cast checks which kind the
            // reader created and also gives access to its fields.
            auto* modifier = dynamic_cast<Core::UnitBuffCombatModificator*>(arena->Unitbuffs->front().get());
            ASSERT_NE(modifier, nullptr);
            // The text writes the mode as the number 1, which reads as Or.
            EXPECT_EQ(modifier->Condition->ConditionType, ::Scripts::Runtime::Heroes::ConditionType::Or);
            ASSERT_EQ(modifier->Condition->Conditions.size(), 2u);
            // True because the first of the two conditions is a PlayerNumberCondition; the other
            // one looks at the faction.
            EXPECT_TRUE(modifier->HasPlayerCondition());
            ASSERT_EQ(modifier->Buffs->size(), 2u);
            // Buffs keep the order of the text: Rage with value 2 is at index 0 and Shield with
            // value 1 at index 1.
            EXPECT_EQ((*modifier->Buffs)[1].Buff, assets.Buffs["Shield"]);
            EXPECT_EQ((*modifier->Buffs)[0].Value, 2);

            ASSERT_NE(arena->EnvironmentSpellSetup, nullptr);
            EXPECT_EQ(arena->EnvironmentSpellSetup->Spell, assets.Spell);
            // The two-number list is a minimum and a maximum: [0.1, 0.3] puts 0.1 in x and 0.3 in
            // y. The float comparison allows for rounding, as neither number is exact in binary.
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->StackDamagePercentage.y, 0.3f);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->HitPlayerChance, 0.25f);
            EXPECT_EQ(arena->UnitConstrain, assets.Constraint);
            ASSERT_NE(arena->HeroFactionModifiers, nullptr);
            ASSERT_TRUE(arena->HeroFactionModifiers->BonusFractions.has_value());
            EXPECT_EQ(arena->HeroFactionModifiers->BonusFractions->front().Shared(), assets.Elves);
            // The only entry of this list has no "Condition" in the text, so a modifier without
            // one is still accepted.
            EXPECT_EQ(arena->HeroFactionModifiers->FactionBuffs->size(), 1u);
            EXPECT_EQ(arena->HeroFactionModifiers->FactionConstraints->size(), 1u);

            // Missing parts stay missing: no spell set-up, no modifiers.
            const auto bare = Json::ReadBattleEnvironment("{}", "bare.json", assets.References);
            // An absent list is an optional without a value, which differs from a list that is
            // present but empty.
            EXPECT_FALSE(bare->Unitbuffs.has_value());
            EXPECT_EQ(bare->EnvironmentSpellSetup, nullptr);
        }

        // An arena file as the designers save them today; every field reads back as it did.
        TEST(CombatRecordsJson, AnArenaFileSavedInTodaysFormatLoads)
        {
            Assets assets;
            // The fixture path is built from a macro, so the test does not depend on the working
            // directory. The expectations below mirror the contents of that file, and an edit to
            // one needs the same edit to the other.
            const auto arena =
                Json::LoadBattleEnvironment(std::string(ZELVAN_TEST_DIR) + "/fixtures/arena.json", assets.References);

            EXPECT_EQ(arena->Obstacles.NumberOfObstacles, 6);
            EXPECT_FALSE(arena->Obstacles.UniqueObstacles);
            ASSERT_EQ(arena->Obstacles.Obstacles.size(), 2u);
            EXPECT_FALSE(arena->Obstacles.Obstacles[0].NonBlocking);
            EXPECT_EQ(arena->Obstacles.Obstacles[0].Graphic, assets.Moss);
            EXPECT_TRUE(arena->Obstacles.Obstacles[1].NonBlocking);
            EXPECT_EQ(arena->Obstacles.Obstacles[1].Obstacle, assets.Rock);
            // A null graphic does not stop the load. A unit type condition without its type does,
            // as the bad records below show.
            EXPECT_EQ(arena->Obstacles.Obstacles[1].Graphic, nullptr);

            ASSERT_TRUE(arena->Unitbuffs.has_value());
            ASSERT_EQ(arena->Unitbuffs->size(), 3u);
            // Gives null when the entry is of another kind, so each index is asserted to be
            // non-null before it is used.
            const auto modifier = [&](size_t i)
            { return dynamic_cast<Core::UnitBuffCombatModificator*>((*arena->Unitbuffs)[i].get()); };
            ASSERT_NE(modifier(0), nullptr);
            const auto& all = *modifier(0)->Condition;
            EXPECT_EQ(all.ConditionType, ::Scripts::Runtime::Heroes::ConditionType::And);
            ASSERT_EQ(all.Conditions.size(), 3u);
            // Conditions keep their order in the file, so each index is expected to hold one
            // particular kind, here the player number, then the faction, then the unit type.
            const auto* side = dynamic_cast<const Units::PlayerNumberCondition*>(all.Conditions[0].get());
            ASSERT_NE(side, nullptr);
            EXPECT_EQ(side->PlayerNumber, 1);
            const auto* faction = dynamic_cast<const Units::UnitFractionCondition*>(all.Conditions[1].get());
            ASSERT_NE(faction, nullptr);
            EXPECT_EQ(faction->Fraction.Shared(), assets.Elves);
            const auto* type = dynamic_cast<const Units::UnitTypeCondition*>(all.Conditions[2].get());
            ASSERT_NE(type, nullptr);
            EXPECT_EQ(type->UnitType.Shared(), assets.Ranged);
            ASSERT_EQ(modifier(0)->Buffs->size(), 1u);
            EXPECT_EQ((*modifier(0)->Buffs)[0].Buff, assets.Buffs["Rage"]);
            EXPECT_EQ((*modifier(0)->Buffs)[0].Value, 2);

            // Any condition mode but 0 asks for one condition; a missing number is 0.
            ASSERT_NE(modifier(1), nullptr);
            EXPECT_EQ(modifier(1)->Condition->ConditionType, ::Scripts::Runtime::Heroes::ConditionType::Or);
            ASSERT_EQ(modifier(1)->Condition->Conditions.size(), 1u);
            // Casting to a reference throws std::bad_cast when the kind is wrong, which the test
            // framework reports as a failure, so no null check is needed.
            EXPECT_EQ(
                dynamic_cast<const Units::PlayerNumberCondition&>(*modifier(1)->Condition->Conditions[0]).PlayerNumber,
                0);
            ASSERT_EQ(modifier(1)->Buffs->size(), 2u);
            EXPECT_EQ((*modifier(1)->Buffs)[0].Value, 15);
            EXPECT_EQ((*modifier(1)->Buffs)[1].Value, 0);
            ASSERT_NE(modifier(2), nullptr);
            // An entry with nothing in it still has a condition object and a buff list, both
            // empty. Otherwise these dereferences would not be valid.
            EXPECT_TRUE(modifier(2)->Condition->Conditions.empty());
            EXPECT_TRUE(modifier(2)->Buffs->empty());

            ASSERT_NE(arena->EnvironmentSpellSetup, nullptr);
            EXPECT_EQ(arena->EnvironmentSpellSetup->Spell, assets.Spell);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->StackDamagePercentage.x, 0.1f);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->StackDamagePercentage.y, 0.3f);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->CastChance, 0.25f);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->HitPlayerChance, 0.5f);
            EXPECT_EQ(arena->UnitConstrain, assets.Constraint);

            ASSERT_NE(arena->HeroFactionModifiers, nullptr);
            const auto& factions = *arena->HeroFactionModifiers;
            ASSERT_TRUE(factions.FactionBuffs.has_value());
            ASSERT_EQ(factions.FactionBuffs->size(), 1u);
            const auto* bonus = dynamic_cast<Core::UnitBuffCombatModificator*>(factions.FactionBuffs->front().get());
            ASSERT_NE(bonus, nullptr);
            EXPECT_EQ(bonus->Condition->ConditionType, ::Scripts::Runtime::Heroes::ConditionType::And);
            ASSERT_EQ(bonus->Condition->Conditions.size(), 1u);
            // The faction modifiers hold the same kind of modifier as Unitbuffs, read here with
            // its own condition and value.
            EXPECT_EQ((*bonus->Buffs)[0].Value, 5);
            ASSERT_TRUE(factions.BonusFractions.has_value());
            ASSERT_EQ(factions.BonusFractions->size(), 1u);
            EXPECT_EQ(factions.BonusFractions->front().Shared(), assets.Elves);
            ASSERT_TRUE(factions.FactionConstraints.has_value());
            EXPECT_EQ(factions.FactionConstraints->front(), assets.Constraint);
            // The hero constraint is optional too: the rest of the faction block loads and this
            // link stays null.
            EXPECT_EQ(factions.HeroConstrain, nullptr);
        }

        TEST(CombatRecordsJson, ABadRecordFailsNamingTheFileAndTheField)
        {
            Assets assets;
            struct Case
            {
                const char* Text;
                const char* Message;
            };
            // A path joins field names with dots and counts list entries from 0, so
            // Unitbuffs[0].Buffs[0].Value is the value of the first buff of the first modifier.
            // "(text)" takes the place of the path when the text as a whole is at fault. Each
            // record sets little besides the field under test, so that nothing else can fail
            // first.
            const Case cases[] = {
                {"{", "arena.json: (text): parse error at line 1, column 2: syntax error while parsing object key - "
                      "unexpected end of input; expected string literal"},
                {"[]", "arena.json: (text): expected an object"},
                {R"({"Unitbuffs": {}})", "arena.json: Unitbuffs: expected a list"},
                {R"({"Unitbuffs": [{"Buffs": [{"Buff": "Fury"}]}]})",
                 "arena.json: Unitbuffs[0].Buffs[0].Buff: unknown buff kind 'Fury'"},
                {R"({"Unitbuffs": [{"Buffs": [{"Buff": "Rage", "Value": "two"}]}]})",
                 "arena.json: Unitbuffs[0].Buffs[0].Value: expected an integer but found a string"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "Moon"}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].$type: unknown condition kind 'Moon'"},
                {R"({"Unitbuffs": [{"Condition": {"ConditionType": "any"}}]})",
                 "arena.json: Unitbuffs[0].Condition.ConditionType: expected an integer but found a string"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "PlayerNumberCondition", "PlayerNumber": "one"}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].PlayerNumber: expected an integer but found a "
                 "string"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "UnitTypeCondition", "UnitType": 3}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].UnitType: a link to an asset is its address text"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "UnitTypeCondition"}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].UnitType: missing"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "UnitTypeCondition", "UnitType": "Flying"}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].UnitType: unknown unit type 'Flying'"},
                {R"({"EnvironmentSpellSetup": {"Spell": 4}})",
                 "arena.json: EnvironmentSpellSetup.Spell: unknown spell '4'"},
                {R"({"EnvironmentSpellSetup": {"Spell": 12, "StackDamagePercentage": [1]}})",
                 "arena.json: EnvironmentSpellSetup.StackDamagePercentage: expected two numbers (minimum, maximum)"},
                {R"({"EnvironmentSpellSetup": {"Spell": 12, "StackDamagePercentage": [0.1, "most"]}})",
                 "arena.json: EnvironmentSpellSetup.StackDamagePercentage[1]: expected a number but found a string"},
                {R"({"UnitConstrain": "NoOrcs"})", "arena.json: UnitConstrain: unknown unit constraint 'NoOrcs'"},
                {R"({"HeroFactionModifiers": {"BonusFractions": [9]}})",
                 "arena.json: HeroFactionModifiers.BonusFractions[0]: unknown faction '9'"},
                {R"({"Obstacles": {"Obstacles": [{"Obstacle": "Tree"}]}})",
                 "arena.json: Obstacles.Obstacles[0].Obstacle: unknown obstacle 'Tree'"},
            };
            for (const auto& c : cases)
            {
                try
                {
                    Json::ReadBattleEnvironment(c.Text, "arena.json", assets.References);
                    // Reached only when the reader accepted the bad text. It records the failure
                    // with that text and lets the remaining cases run.
                    ADD_FAILURE() << c.Text;
                }
                catch (const std::invalid_argument& error)
                {
                    // The whole message is compared, so changing any wording in the reader means
                    // changing this table. An exception of another type is not caught here and
                    // fails the test.
                    EXPECT_EQ(std::string(error.what()), c.Message);
                }
            }
            // A default set of references supplies no lookups, so even "Rage", which Assets knows,
            // cannot be resolved. That must give the same exception type as a bad record; the
            // message is left open.
            EXPECT_THROW(Json::ReadModifier(R"({"Buffs": [{"Buff": "Rage"}]})", "mod.json", CombatRecordReferences{}),
                         std::invalid_argument);
        }

        // A layouts file as the designers save them today.
        TEST(UnitGeneratorSettings, ALayoutsFileSavedInTodaysFormatLoads)
        {
            const auto settings =
                Core::UnitGeneratorSettings::Load(std::string(ZELVAN_TEST_DIR) + "/fixtures/layouts.json");
            ASSERT_EQ(settings.UnitPositionSettings.size(), 3u);
            EXPECT_EQ(settings.UnitPositionSettings[0].UnitCount, 2);
            // The list is kept cell by cell, with no fixed length: six cells here, five in the
            // next layout and none in the last. Cells 1 and 4 are occupied, which agrees with the
            // unit count of 2.
            EXPECT_EQ(settings.UnitPositionSettings[0].CellOccupation,
                      (std::vector<bool>{false, true, false, false, true, false}));
            EXPECT_EQ(settings.UnitPositionSettings[1].UnitCount, 3);
            EXPECT_EQ(settings.UnitPositionSettings[1].CellOccupation,
                      (std::vector<bool>{true, false, true, false, true}));
            EXPECT_EQ(settings.UnitPositionSettings[2].UnitCount, 1);
            // The count is 1 but no cell is listed, and the layout still loads, so the loader does
            // not demand that the two agree.
            EXPECT_TRUE(settings.UnitPositionSettings[2].CellOccupation.empty());
        }

        TEST(UnitGeneratorSettings, LayoutsReadWithTheirFieldNamesAndBadOnesNameTheField)
        {
            // As with the arena text, the file name only labels errors. Cells 1, 3 and 4 are
            // occupied, three for a count of 3.
            const auto settings = Core::UnitGeneratorSettings::FromJson(
                R"({"UnitPositionSettings": [{"UnitCount": 3, "CellOccupation": [false, true, false, true, true]}]})",
                "layouts.json");
            ASSERT_EQ(settings.UnitPositionSettings.size(), 1u);
            EXPECT_EQ(settings.UnitPositionSettings[0].UnitCount, 3);
            EXPECT_EQ(settings.UnitPositionSettings[0].CellOccupation,
                      (std::vector<bool>{false, true, false, true, true}));

            // Types are matched strictly: in [true, 1] the number is not taken as a boolean, and
            // the path names index 1, the second cell. The wording also differs from the arena
            // reader, which says "expected a list" where this one says "expected an array but
            // found an object".
            const std::pair<const char*, const char*> bad[] = {
                {R"({"UnitPositionSettings": [{"UnitCount": "x"}]})",
                 "layouts.json: UnitPositionSettings[0].UnitCount: expected an integer but found a string"},
                {R"({"UnitPositionSettings": [{"CellOccupation": [true, 1]}]})",
                 "layouts.json: UnitPositionSettings[0].CellOccupation[1]: expected a boolean but found an integer"},
                {R"({"UnitPositionSettings": {}})",
                 "layouts.json: UnitPositionSettings: expected an array but found an object"},
                {"nope", "layouts.json: (text): parse error at line 1, column 2: syntax error while parsing value - "
                         "invalid literal"},
            };
            for (const auto& [text, message] : bad)
            {
                try
                {
                    Core::UnitGeneratorSettings::FromJson(text, "layouts.json");
                    // Runs only if no exception was thrown, and the loop then goes on to the next
                    // text.
                    ADD_FAILURE() << text;
                }
                catch (const std::invalid_argument& error)
                {
                    EXPECT_EQ(std::string(error.what()), message);
                }
            }
        }
    } // namespace
} // namespace PlayersTests
