/*
 * Feeds JSON texts to the readers of battle environments, single modifiers and unit layouts, and
 * checks both the objects they build and the exact errors they raise. The records refer to game
 * objects by name or id, so a shared fixture owns one small set of such objects and supplies the
 * lookup callbacks that turn a name or id into a pointer. A lookup that gives null is how an
 * unknown reference arises, and the reader has to report it as an error carrying the file name and
 * the path of the field. Failing input is run through tables of text and expected message.
 */
#include "PlayersFakes.h"

#include "engine/render/Sprite.h"
#include "game/Heroes/Fraction.h"
#include "game/Players/CombatRecordsJson.h"
#include "game/Players/UnitGeneratorSettings.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"

#include <gtest/gtest.h>

#include <map>

namespace PlayersTests
{
    namespace
    {
        using Core::CombatRecordReferences;
        namespace Json = Core::CombatRecordsJson;
        namespace Units = ::Scripts::Runtime::Units;

        // A minimal spell that exists to be referred to. Its id has to agree with the 12 tested in
        // the Spell lookup and written in the JSON texts, or the good record would no longer
        // resolve.
        class NoSpell final : public ::Scripts::Runtime::Spells::HeroSpell
        {
        public:
            int32_t Id() const override { return 12; }
            std::string CardName() const override { return "Meteor"; }
            ::Scripts::Runtime::Spells::SpellType SpellType() const override
            {
                return ::Scripts::Runtime::Spells::SpellType::Attack;
            }
            Engine::Task<void> CastAsync(const ::Scripts::Runtime::Spells::SpellContext&, Engine::CancellationToken,
                                         bool) override
            {
                // The tests only read records and never cast the spell, so an empty task is
                // enough.
                return {};
            }
        };

        // A constraint that is compared by pointer and never evaluated here. Records find it under
        // the key "NoDragons" in the Constraint lookup; the text returned by Name() takes no part
        // in that.
        class NoDragons final : public Units::UnitTemplateConstrain
        {
        public:
            std::string Name() const override { return "no dragons"; }
            bool Bonus() const override { return false; }
            void FillViewContext(::Scripts::Runtime::Presentation::CombatModificatorViewContext&) override {}
            bool IsConditionMet(const Core::IUnitTemplate*) const override { return false; }
        };

        // Owns the referenced objects together with the lookups over them. The callbacks capture
        // this, so the fixture must stay where it was built and outlive each read that uses
        // References; a copy would still search the original object.
        struct Assets
        {
            // Keyed by the same name that a record writes in its "Buff" field.
            std::map<std::string, std::shared_ptr<Units::UnitBuffTemplate>> Buffs;
            std::shared_ptr<::Scripts::Runtime::Heroes::Fraction> Elves =
                std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
            std::shared_ptr<NoSpell> Spell = std::make_shared<NoSpell>();
            std::shared_ptr<NoDragons> Constraint = std::make_shared<NoDragons>();
            std::shared_ptr<Core::Grid::Obstacle> Rock = std::make_shared<Core::Grid::Obstacle>();
            std::shared_ptr<Engine::Render::Sprite> Moss = Engine::Render::Sprite::CreatePlaceholder("moss", 4, 4);
            CombatRecordReferences References;

            Assets()
            {
                // Gives the faction the id that the arena record uses in both its "Fraction" and
                // its "BonusFractions". The Fraction lookup compares with this id, so changing it
                // here means changing the JSON too.
                Elves->SetId(2);
                for (const char* name : {"Rage", "Shield"})
                {
                    auto kind = std::make_shared<Units::UnitBuffTemplate>();
                    kind->Name = name;
                    Buffs[name] = kind;
                }
                // Searches with find rather than operator[], so asking for an unknown name such as
                // "Fury" gives null and does not add an empty entry to the map.
                References.Buff = [this](const std::string& name)
                {
                    const auto found = Buffs.find(name);
                    return found != Buffs.end() ? found->second : nullptr;
                };
                References.Fraction = [this](int id) { return id == Elves->Id() ? Elves : nullptr; };
                // Resolves id 12 alone. Any other id gives null, which is what the failing case
                // with spell 4 relies on.
                References.Spell = [this](int id)
                { return id == 12 ? std::static_pointer_cast<::Scripts::Runtime::Spells::HeroSpell>(Spell) : nullptr; };
                References.Constraint = [this](const std::string& name) {
                    return name == "NoDragons" ? std::static_pointer_cast<Units::UnitTemplateConstrain>(Constraint)
                                               : nullptr;
                };
                References.Obstacle = [this](const std::string& name) { return name == "Rock" ? Rock : nullptr; };
                References.Sprite = [this](const std::string& name) { return name == "moss" ? Moss : nullptr; };
            }
        };

        // Reads one record with all its sections filled, then an empty one. Names are used for
        // buffs, obstacles, sprites and constraints, while spells and factions are given by
        // number, so both kinds of lookup are exercised.
        TEST(CombatRecordsJson, AnArenaRecordReadsWithItsFieldNames)
        {
            Assets assets;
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
            // The size is asserted, not just expected, because the lines below index element 0 and
            // must not run on an empty list.
            ASSERT_EQ(arena->Obstacles.Obstacles.size(), 1u);
            EXPECT_TRUE(arena->Obstacles.Obstacles[0].NonBlocking);
            // Compares shared pointers, so it passes only if the reader stored the very object the
            // lookup returned and not an equal copy.
            EXPECT_EQ(arena->Obstacles.Obstacles[0].Obstacle, assets.Rock);
            EXPECT_EQ(arena->Obstacles.Obstacles[0].Graphic, assets.Moss);

            ASSERT_TRUE(arena->Unitbuffs.has_value());
            ASSERT_EQ(arena->Unitbuffs->size(), 1u);
            // The list holds its modifiers through a more general type, so the cast is needed to
            // reach Condition and Buffs. It also proves which class the reader created; the
            // assertion below stops the test before a null result is used.
            auto* modifier = dynamic_cast<Core::UnitBuffCombatModificator*>(arena->Unitbuffs->front().get());
            ASSERT_NE(modifier, nullptr);
            // The record writes the condition type as the number 1, which has to arrive as Or.
            EXPECT_EQ(modifier->Condition->ConditionType, ::Scripts::Runtime::Heroes::ConditionType::Or);
            ASSERT_EQ(modifier->Condition->Conditions.size(), 2u);
            // Expected to be true because the first of the two conditions has the "$type"
            // PlayerNumberCondition.
            EXPECT_TRUE(modifier->HasPlayerCondition());
            ASSERT_EQ(modifier->Buffs->size(), 2u);
            // Checks that list order is kept: Rage is written first and Shield second, so index 1
            // must be Shield and index 0 must carry Rage's value of 2.
            EXPECT_EQ((*modifier->Buffs)[1].Buff, assets.Buffs["Shield"]);
            EXPECT_EQ((*modifier->Buffs)[0].Value, 2);

            ASSERT_NE(arena->EnvironmentSpellSetup, nullptr);
            EXPECT_EQ(arena->EnvironmentSpellSetup->Spell, assets.Spell);
            // The pair is written as minimum, then maximum, so y takes the second number of [0.1,
            // 0.3]. The float comparison allows for 0.3 having no exact binary form.
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->StackDamagePercentage.y, 0.3f);
            EXPECT_FLOAT_EQ(arena->EnvironmentSpellSetup->HitPlayerChance, 0.25f);
            EXPECT_EQ(arena->UnitConstrain, assets.Constraint);
            ASSERT_NE(arena->HeroFactionModifiers, nullptr);
            // Has to hold before front() is called below, since the field is optional and may have
            // no value at all.
            ASSERT_TRUE(arena->HeroFactionModifiers->BonusFractions.has_value());
            EXPECT_EQ(arena->HeroFactionModifiers->BonusFractions->front(), assets.Elves);
            EXPECT_EQ(arena->HeroFactionModifiers->FactionBuffs->size(), 1u);
            EXPECT_EQ(arena->HeroFactionModifiers->FactionConstraints->size(), 1u);

            // Missing parts stay missing: no spell set-up, no modifiers.
            const auto bare = Json::ReadBattleEnvironment("{}", "bare.json", assets.References);
            // An absent list is an optional without a value, which callers can tell apart from a
            // list that is present but empty.
            EXPECT_FALSE(bare->Unitbuffs.has_value());
            EXPECT_EQ(bare->EnvironmentSpellSetup, nullptr);
        }

        // Compares whole messages, so their wording and path format are part of what the reader
        // promises. A path joins field names with dots and counts list elements from 0: a bad buff
        // name in the first buff of the first modifier is reported at Unitbuffs[0].Buffs[0].Buff.
        TEST(CombatRecordsJson, ABadRecordFailsNamingTheFileAndTheField)
        {
            Assets assets;
            struct Case
            {
                const char* Text;
                const char* Message;
            };
            // The cases cover text that cannot be parsed, a wrong type at the top or deeper down,
            // a list of the wrong length and a failed lookup of each kind of reference but the
            // sprite. Where the text as a whole is at fault there is no field to name, and
            // "(text)" takes the place of the path.
            const Case cases[] = {
                {"{", "arena.json: (text): not valid JSON"},
                {"[]", "arena.json: (text): expected an object"},
                {R"({"Unitbuffs": {}})", "arena.json: Unitbuffs: expected a list"},
                {R"({"Unitbuffs": [{"Buffs": [{"Buff": "Fury"}]}]})",
                 "arena.json: Unitbuffs[0].Buffs[0].Buff: unknown buff kind 'Fury'"},
                {R"({"Unitbuffs": [{"Buffs": [{"Buff": "Rage", "Value": "two"}]}]})",
                 "arena.json: Unitbuffs[0].Buffs[0].Value: expected a whole number"},
                {R"({"Unitbuffs": [{"Condition": {"Conditions": [{"$type": "Moon"}]}}]})",
                 "arena.json: Unitbuffs[0].Condition.Conditions[0].$type: unknown condition kind 'Moon'"},
                {R"({"EnvironmentSpellSetup": {"Spell": 4}})",
                 "arena.json: EnvironmentSpellSetup.Spell: unknown spell '4'"},
                {R"({"EnvironmentSpellSetup": {"Spell": 12, "StackDamagePercentage": [1]}})",
                 "arena.json: EnvironmentSpellSetup.StackDamagePercentage: expected two numbers (minimum, maximum)"},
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
                    // Reached only when the reader accepted bad input. The failure is recorded
                    // without leaving the loop, so the remaining cases still run, and the text
                    // shows which one it was.
                    ADD_FAILURE() << c.Text;
                }
                catch (const std::invalid_argument& error)
                {
                    // Turned into a string so that the characters are compared and not two
                    // pointers.
                    EXPECT_EQ(std::string(error.what()), c.Message);
                }
            }
            // Rage is a good name elsewhere, but here no lookup has been assigned. The missing
            // lookup must surface as the same exception type as other bad input.
            EXPECT_THROW(Json::ReadModifier(R"({"Buffs": [{"Buff": "Rage"}]})", "mod.json", CombatRecordReferences{}),
                         std::invalid_argument);
        }

        // Applies the same message format to the layout reader, which needs no lookups because a
        // layout holds only plain values.
        TEST(UnitGeneratorSettings, LayoutsReadWithTheirFieldNamesAndBadOnesNameTheField)
        {
            const auto settings = Core::UnitGeneratorSettings::FromJson(
                R"({"UnitPositionSettings": [{"UnitCount": 3, "CellOccupation": [false, true, false, true, true]}]})",
                "layouts.json");
            ASSERT_EQ(settings.UnitPositionSettings.size(), 1u);
            EXPECT_EQ(settings.UnitPositionSettings[0].UnitCount, 3);
            // Checks values and order together. The extra parentheses around the expected vector
            // keep the preprocessor from splitting its commas into further macro arguments.
            EXPECT_EQ(settings.UnitPositionSettings[0].CellOccupation,
                      (std::vector<bool>{false, true, false, true, true}));

            // Pairs of input and full message. In the second pair element 0 is valid and element 1
            // is the number 1, so the error must point at index [1]: numbers are not accepted in
            // place of true and false.
            const std::pair<const char*, const char*> bad[] = {
                {R"({"UnitPositionSettings": [{"UnitCount": "x"}]})",
                 "layouts.json: UnitPositionSettings[0].UnitCount: expected a whole number"},
                {R"({"UnitPositionSettings": [{"CellOccupation": [true, 1]}]})",
                 "layouts.json: UnitPositionSettings[0].CellOccupation[1]: expected true or false"},
                {"nope", "layouts.json: (text): not valid JSON"},
            };
            for (const auto& [text, message] : bad)
            {
                try
                {
                    Core::UnitGeneratorSettings::FromJson(text, "layouts.json");
                    // As above, records a wrongly accepted text and lets the loop go on to the
                    // next one.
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
