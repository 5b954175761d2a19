/*
 * Creates combat effects from a class name held in data, and reads and writes that name as JSON.
 * Reading checks the name against the same table that creation uses, so a misspelt one fails at
 * load time.
 */
#include "game/Units/UnitCombatEffectClasses.h"

#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <stdexcept>

namespace Scripts::Runtime::Units
{
    std::shared_ptr<UnitCombatEffectClasses::Effect> CombatEffectClassReference::CreateInstance(int32_t value) const
    {
        // An unset reference is a normal case and means no effect, unlike an unknown name, which
        // throws.
        if (!IsSet())
            return nullptr;
        const auto entry = UnitCombatEffectClasses::Find(ClassName);
        // Names that came through Read have already been checked; this catches one set by another
        // route.
        if (!entry)
            throw std::invalid_argument("The class reference '" + ClassName + "' names no combat effect class");
        return entry->Create(value);
    }
} // namespace Scripts::Runtime::Units

void Engine::Reflect::JsonConverter<Scripts::Runtime::Units::CombatEffectClassReference>::Write(
    const Scripts::Runtime::Units::CombatEffectClassReference& value, Json::Any& out)
{
    if (value.IsSet())
        out = value.ClassName;
    else
        out = nullptr;
}

void Engine::Reflect::JsonConverter<Scripts::Runtime::Units::CombatEffectClassReference>::Read(
    const Json::Any& in, Scripts::Runtime::Units::CombatEffectClassReference& value)
{
    if (in.is_null())
    {
        value = {};
        return;
    }
    if (!in.is_string())
        throw FormatError("", "a class reference is the class name");
    std::string name = in.get<std::string>();
    // An empty name is accepted without a lookup.
    if (!name.empty() && !Scripts::Runtime::Units::UnitCombatEffectClasses::Find(name))
        throw FormatError("", "'" + name + "' is not a combat effect class");
    // Assigned after the checks, so a failed read leaves the old name in place.
    value.ClassName = std::move(name);
}
