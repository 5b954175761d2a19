#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Players/UnitBuffCombatModificator.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
    class UnitTemplateConstrain;
    class UnitType;
} // namespace Scripts::Runtime::Units

namespace External_Assets::HexCombat::Scripts::Core
{
    // How the arena and modifier records find the assets they name: buff kinds, unit types,
    // constraints, obstacles and sprites by name, factions and spells by id. A lookup that is
    // not set, or that finds nothing, makes the record fail naming the field.
    struct CombatRecordReferences
    {
        std::function<std::shared_ptr<::Scripts::Runtime::Units::UnitBuffTemplate>(const std::string&)> Buff;
        std::function<std::shared_ptr<::Scripts::Runtime::Units::UnitType>(const std::string&)> UnitType;
        std::function<std::shared_ptr<::Scripts::Runtime::Units::UnitTemplateConstrain>(const std::string&)> Constraint;
        std::function<std::shared_ptr<Grid::Obstacle>(const std::string&)> Obstacle;
        std::function<std::shared_ptr<Engine::Render::Sprite>(const std::string&)> Sprite;
        std::function<std::shared_ptr<::Scripts::Runtime::Heroes::Fraction>(int)> Fraction;
        std::function<std::shared_ptr<::Scripts::Runtime::Spells::HeroSpell>(int)> Spell;
    };

    // The designer records of combat modifiers and arenas, read from JSON with their fields as
    // named in the records. A bad text fails with std::invalid_argument naming the source and
    // the field ("arena.json: Unitbuffs[1].Buffs[0].Buff: unknown buff kind 'Rage'").
    namespace CombatRecordsJson
    {
        std::shared_ptr<UnitBuffCombatModificator> ReadModifier(const std::string& text, const std::string& source,
                                                                const CombatRecordReferences& references);
        std::shared_ptr<BattleEnvironmentSetup> ReadBattleEnvironment(const std::string& text,
                                                                      const std::string& source,
                                                                      const CombatRecordReferences& references);
        std::shared_ptr<BattleEnvironmentSetup> LoadBattleEnvironment(const std::filesystem::path& file,
                                                                      const CombatRecordReferences& references);
    } // namespace CombatRecordsJson
} // namespace External_Assets::HexCombat::Scripts::Core
