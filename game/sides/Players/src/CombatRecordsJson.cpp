/*
 * Turns JSON text into battle modifiers and battle environments, resolving the ids and names in it
 * to game objects through lookups the caller supplies. Each entry point builds a short-lived
 * reader, parses the text and walks the document from the root, passing the path of the current
 * field down so that an error can name the exact place. A failure ends the whole read, so the
 * caller gets either a complete record or none. Absent and null members both count as not given:
 * most then keep a default, while a few are required and fail.
 */
#include "game/Players/CombatRecordsJson.h"

#include "RecordSource.h"
#include "engine/reflect/Json.h"
#include "game/Heroes/Fraction.h"
#include "game/Spells/ISpell.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitConditions.h"
#include "game/Units/UnitType.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::CombatRecordsJson
{
    namespace
    {
        using Json = Engine::Reflect::Json::Any;
        namespace Units = ::Scripts::Runtime::Units;

        // A record with a description (the condition list, the side and unit-type conditions)
        // is read through it, and every plain value through the same reader. The faction
        // condition holds its faction's id where its description has an address, the damage
        // range is [minimum, maximum] where a vector is {"x", "y"}, and the other records have
        // no description and name assets that the caller looks up: those are walked here.
        class Reader
        {
        public:
            // The source text is kept by the reader, but the lookups are only referred to, so the
            // caller's references must outlive it. Both entry points meet this by making the
            // reader a local variable.
            Reader(std::string source, const CombatRecordReferences& references)
                : m_Source(std::move(source)), m_References(references)
            {
            }

            // Code after a call relies on this not returning: callers dereference a pointer right
            // after failing on null, and Condition ends with a call instead of a return value.
            [[noreturn]] void Fail(const std::string& field, const std::string& reason) const
            {
                m_Source.Fail(field, reason);
            }

            Json Parse(const std::string& text) const { return m_Source.Parse(text); }

            // Hands back its own argument so that a check can be used inside an expression. The
            // result therefore lives no longer than the value passed in.
            const Json& Object(const Json& json, const std::string& field) const
            {
                if (!json.is_object())
                    Fail(field, "expected an object");
                return json;
            }

            // The member when present and not null.
            const Json* Member(const Json& object, const char* name) const
            {
                // The pointer leads into the object itself, so it is valid only while that
                // document exists and is not modified. This is why the callers keep the parsed
                // JSON alive during the walk.
                const auto found = object.find(name);
                return found != object.end() && !found->is_null() ? &*found : nullptr;
            }

            static std::string At(const std::string& path, const char* name)
            {
                // The root has an empty path, which avoids a leading dot: "" and "Buffs" give
                // "Buffs", while "Buffs[2]" and "Value" give "Buffs[2].Value".
                return path.empty() ? std::string(name) : path + "." + name;
            }

            static std::string At(const std::string& path, size_t index)
            {
                return path + "[" + std::to_string(index) + "]";
            }

            // A plain value through the reflection reader.
            template <typename T> T Value(const Json& json, const std::string& path) const
            {
                // Value-initialised, so a number starts at 0 and a list starts empty before the
                // reader fills it.
                T value{};
                m_Source.Read(json, path, value);
                return value;
            }

            // The object's member `name`, or `fallback` when it is absent or null.
            template <typename T>
            T Field(const Json& object, const std::string& path, const char* name, T fallback) const
            {
                // The fallback stands in only for an absent or null member. A value that is
                // present goes through the reader, even if it has the wrong type.
                const Json* value = Member(object, name);
                return value != nullptr ? Value<T>(*value, At(path, name)) : fallback;
            }

            const Json& List(const Json& value, const std::string& field) const
            {
                if (!value.is_array())
                    Fail(field, "expected a list");
                return value;
            }

            // Resolves a key through one of the caller's lookups and never returns null. A lookup
            // that was not supplied is treated like one that finds nothing, so the caller has to
            // fill in only those the record's contents use. The key is passed a second time as
            // text because it can be a number, which the message could not append directly.
            template <typename Lookup, typename Key>
            auto Find(const Lookup& lookup, const Key& key, const std::string& field, const std::string& what,
                      const std::string& shown) const
            {
                decltype(lookup(key)) found = lookup ? lookup(key) : nullptr;
                if (found == nullptr)
                    Fail(field, "unknown " + what + " '" + shown + "'");
                return found;
            }

            // The "$type" member picks the class to create and must match one of the names below
            // exactly, including case. The reader fills the plain fields, and links to game
            // objects are then taken from the caller's lookups, so a returned condition has its
            // faction or unit type resolved.
            std::shared_ptr<Units::UnitCondition> Condition(const Json& json, const std::string& path) const
            {
                Object(json, path);
                const Json* type = Member(json, "$type");
                if (type == nullptr)
                    Fail(At(path, "$type"), "missing");
                const auto kind = Value<std::string>(*type, At(path, "$type"));
                if (kind == "PlayerNumberCondition")
                {
                    auto condition = std::make_shared<Units::PlayerNumberCondition>();
                    m_Source.Read(json, path, *condition);
                    return condition;
                }
                if (kind == "UnitFractionCondition")
                {
                    // The faction is its id here; the description reads an address.
                    auto condition = std::make_shared<Units::UnitFractionCondition>();
                    // A missing faction is read as id 0 and still looked up, so it is accepted
                    // only if the caller knows a faction 0.
                    const auto id = Field<int32_t>(json, path, "Fraction", 0);
                    condition->Fraction =
                        Find(m_References.Fraction, id, At(path, "Fraction"), "faction", std::to_string(id));
                    return condition;
                }
                if (kind == "UnitTypeCondition")
                {
                    auto condition = std::make_shared<Units::UnitTypeCondition>();
                    m_Source.Read(json, path, *condition);
                    // The description reads the type's name; the caller knows the type.
                    if (!condition->UnitType.IsSet())
                        Fail(At(path, "UnitType"), "missing");
                    // At this point the link holds just the name from the JSON. That name is the
                    // lookup key, and the object found replaces the link.
                    const std::string typeName = condition->UnitType.Key();
                    condition->UnitType =
                        Find(m_References.UnitType, typeName, At(path, "UnitType"), "unit type", typeName);
                    return condition;
                }
                Fail(At(path, "$type"), "unknown condition kind '" + kind + "'");
            }

            // Both parts are optional, so an empty object gives a modifier in its default state.
            // The path is empty when the modifier is the whole document and something like
            // "Unitbuffs[0]" inside an environment; a missing buff name in its second entry is
            // then reported at "Unitbuffs[0].Buffs[1].Buff".
            std::shared_ptr<UnitBuffCombatModificator> Modifier(const Json& json, const std::string& path) const
            {
                Object(json, path);
                auto modifier = std::make_shared<UnitBuffCombatModificator>();
                if (const Json* condition = Member(json, "Condition"))
                {
                    const std::string at = At(path, "Condition");
                    Object(*condition, at);
                    // The list's own fields through its description; its conditions are read one
                    // by one below, with the caller's references.
                    Json listFields = *condition;
                    // Erased from a copy, because the original still supplies the conditions
                    // below. Left in, they would also go through the list's description, which
                    // cannot use the caller's lookups.
                    listFields.erase("Conditions");
                    // Writes into the condition list that a newly made modifier already holds; the
                    // same is expected of its buff list below. A change to the modifier's defaults
                    // that left either unset would break this.
                    m_Source.Read(listFields, at, *modifier->Condition);
                    // Any mode but 0 asks for one condition.
                    if (modifier->Condition->ConditionType != ::Scripts::Runtime::Heroes::ConditionType::And)
                        modifier->Condition->ConditionType = ::Scripts::Runtime::Heroes::ConditionType::Or;
                    if (const Json* conditions = Member(*condition, "Conditions"))
                    {
                        const std::string listAt = At(at, "Conditions");
                        List(*conditions, listAt);
                        // Appends in document order, and the index in the path points to the
                        // failing entry, for example "Condition.Conditions[1]".
                        for (size_t i = 0; i < conditions->size(); ++i)
                            modifier->Condition->Conditions.push_back(Condition((*conditions)[i], At(listAt, i)));
                    }
                }
                if (const Json* buffs = Member(json, "Buffs"))
                {
                    const std::string at = At(path, "Buffs");
                    List(*buffs, at);
                    for (size_t i = 0; i < buffs->size(); ++i)
                    {
                        const std::string entryAt = At(at, i);
                        const Json& entry = Object((*buffs)[i], entryAt);
                        const Json* buff = Member(entry, "Buff");
                        if (buff == nullptr)
                            Fail(At(entryAt, "Buff"), "missing");
                        const auto name = Value<std::string>(*buff, At(entryAt, "Buff"));
                        // The buff kind is required, but its strength is not: an entry without
                        // "Value" is kept with 0.
                        modifier->Buffs->push_back(
                            {Find(m_References.Buff, name, At(entryAt, "Buff"), "buff kind", name),
                             Field<int32_t>(entry, entryAt, "Value", 0)});
                    }
                }
                return modifier;
            }

            // A null entry fails here, since it is not an object, unlike a null member, which is
            // skipped. The list therefore has one non-null modifier for every JSON entry, in the
            // same order.
            std::vector<std::shared_ptr<IUnitCombatEffect>> Modifiers(const Json& json, const std::string& path) const
            {
                List(json, path);
                std::vector<std::shared_ptr<IUnitCombatEffect>> modifiers;
                for (size_t i = 0; i < json.size(); ++i)
                    modifiers.push_back(Modifier(json[i], At(path, i)));
                return modifiers;
            }

            // A constraint is written as a bare string, not an object: the name is the whole
            // value, and the object comes from the caller.
            std::shared_ptr<Units::UnitTemplateConstrain> Constraint(const Json& json, const std::string& path) const
            {
                const auto name = Value<std::string>(json, path);
                return Find(m_References.Constraint, name, path, "unit constraint", name);
            }

            // The number of obstacles is independent of the length of the list of kinds, and is 0
            // when not given.
            Grid::ObstaclesSetup Obstacles(const Json& json, const std::string& path) const
            {
                Object(json, path);
                Grid::ObstaclesSetup setup;
                setup.NumberOfObstacles = Field<int32_t>(json, path, "NumberOfObstacles", 0);
                setup.UniqueObstacles = Field(json, path, "UniqueObstacles", false);
                if (const Json* list = Member(json, "Obstacles"))
                {
                    const std::string at = At(path, "Obstacles");
                    List(*list, at);
                    for (size_t i = 0; i < list->size(); ++i)
                    {
                        const std::string entryAt = At(at, i);
                        const Json& entry = Object((*list)[i], entryAt);
                        Grid::ObstacleWithGraphic obstacle;
                        obstacle.NonBlocking = Field(entry, entryAt, "NonBlocking", false);
                        // The kind is required. The graphic is optional, and without one the
                        // obstacle keeps its default graphic; a sprite name that is given but
                        // unknown still fails.
                        const Json* kind = Member(entry, "Obstacle");
                        if (kind == nullptr)
                            Fail(At(entryAt, "Obstacle"), "missing");
                        const auto name = Value<std::string>(*kind, At(entryAt, "Obstacle"));
                        obstacle.Obstacle =
                            Find(m_References.Obstacle, name, At(entryAt, "Obstacle"), "obstacle", name);
                        if (const Json* graphic = Member(entry, "Graphic"))
                        {
                            const auto sprite = Value<std::string>(*graphic, At(entryAt, "Graphic"));
                            obstacle.Graphic =
                                Find(m_References.Sprite, sprite, At(entryAt, "Graphic"), "sprite", sprite);
                        }
                        setup.Obstacles.push_back(std::move(obstacle));
                    }
                }
                return setup;
            }

            std::shared_ptr<BattleEnvironmentSpellSetup> SpellSetup(const Json& json, const std::string& path) const
            {
                Object(json, path);
                auto setup = std::make_shared<BattleEnvironmentSpellSetup>();
                // As with a condition's faction, a missing id becomes 0 and is looked up like any
                // other.
                const auto id = Field<int32_t>(json, path, "Spell", 0);
                setup->Spell = Find(m_References.Spell, id, At(path, "Spell"), "spell", std::to_string(id));
                if (const Json* range = Member(json, "StackDamagePercentage"))
                {
                    const std::string at = At(path, "StackDamagePercentage");
                    const auto bounds = Value<std::vector<float>>(*range, at);
                    // Checked before indexing, so a list of one or three numbers fails instead of
                    // being padded or cut. [0.1, 0.25] gives a minimum of 0.1 and a maximum of
                    // 0.25; without the member the setup's default range stays.
                    if (bounds.size() != 2)
                        Fail(at, "expected two numbers (minimum, maximum)");
                    setup->StackDamagePercentage = {bounds[0], bounds[1]};
                }
                setup->CastChance = Field(json, path, "CastChance", 0.0f);
                setup->HitPlayerChance = Field(json, path, "HitPlayerChance", 0.0f);
                return setup;
            }

            // A list that is absent stays unset, while an empty JSON list sets an empty one, so
            // the two can still be told apart afterwards. GetHeroFactionModificators tests for
            // this and adds faction buffs only when both the buffs and the factions are set.
            std::shared_ptr<Core::HeroFactionModifiers> Factions(const Json& json, const std::string& path) const
            {
                Object(json, path);
                auto factions = std::make_shared<Core::HeroFactionModifiers>();
                if (const Json* buffs = Member(json, "FactionBuffs"))
                    factions->FactionBuffs = Modifiers(*buffs, At(path, "FactionBuffs"));
                if (const Json* bonus = Member(json, "BonusFractions"))
                {
                    const std::string at = At(path, "BonusFractions");
                    // All ids are read as numbers first and resolved afterwards. With [3, 7] and
                    // no faction 7, the failure names index 1 and reads "unknown faction '7'".
                    const auto ids = Value<std::vector<int32_t>>(*bonus, at);
                    std::vector<Engine::AssetLink<::Scripts::Runtime::Heroes::Fraction>> list;
                    for (size_t i = 0; i < ids.size(); ++i)
                        list.push_back(
                            Find(m_References.Fraction, ids[i], At(at, i), "faction", std::to_string(ids[i])));
                    factions->BonusFractions = std::move(list);
                }
                if (const Json* constraints = Member(json, "FactionConstraints"))
                {
                    const std::string at = At(path, "FactionConstraints");
                    List(*constraints, at);
                    std::vector<std::shared_ptr<Units::UnitTemplateConstrain>> list;
                    for (size_t i = 0; i < constraints->size(); ++i)
                        list.push_back(Constraint((*constraints)[i], At(at, i)));
                    factions->FactionConstraints = std::move(list);
                }
                return factions;
            }

        private:
            RecordSource m_Source;
            const CombatRecordReferences& m_References;
        };
    } // namespace

    // The modifier is the root of the document, so the paths in its errors start at its own
    // members, such as "Buffs[0].Buff".
    std::shared_ptr<UnitBuffCombatModificator> ReadModifier(const std::string& text, const std::string& source,
                                                            const CombatRecordReferences& references)
    {
        const Reader reader(source, references);
        return reader.Modifier(reader.Parse(text), "");
    }

    // Every section is optional, and one that is absent or null leaves the environment's default
    // in place, so an empty object is a valid environment. Sections are fetched by name, so other
    // members at this level are ignored.
    std::shared_ptr<BattleEnvironmentSetup> ReadBattleEnvironment(const std::string& text, const std::string& source,
                                                                  const CombatRecordReferences& references)
    {
        const Reader reader(source, references);
        // Has to be a named variable, because the section pointers below lead into it.
        const Json json = reader.Parse(text);
        // Called only for its check: a document whose root is a list or a plain value is refused
        // before any section is looked up.
        reader.Object(json, "");
        auto environment = std::make_shared<BattleEnvironmentSetup>();
        if (const Json* obstacles = reader.Member(json, "Obstacles"))
            environment->Obstacles = reader.Obstacles(*obstacles, "Obstacles");
        if (const Json* buffs = reader.Member(json, "Unitbuffs"))
            environment->Unitbuffs = reader.Modifiers(*buffs, "Unitbuffs");
        if (const Json* spell = reader.Member(json, "EnvironmentSpellSetup"))
            environment->EnvironmentSpellSetup = reader.SpellSetup(*spell, "EnvironmentSpellSetup");
        if (const Json* constraint = reader.Member(json, "UnitConstrain"))
            environment->UnitConstrain = reader.Constraint(*constraint, "UnitConstrain");
        if (const Json* factions = reader.Member(json, "HeroFactionModifiers"))
            environment->HeroFactionModifiers = reader.Factions(*factions, "HeroFactionModifiers");
        return environment;
    }

    std::shared_ptr<BattleEnvironmentSetup> LoadBattleEnvironment(const std::filesystem::path& file,
                                                                  const CombatRecordReferences& references)
    {
        // The file's path serves as the source name, so errors in the content point to the file.
        return ReadBattleEnvironment(RecordSource::ReadFile(file), file.string(), references);
    }
} // namespace External_Assets::HexCombat::Scripts::Core::CombatRecordsJson
