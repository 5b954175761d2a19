/*
 * Converts a spell damage calculator to and from JSON, storing nothing but its type name.
 */
#include "game/SpellKinds/SpellsCalculationJson.h"

#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

using Calculator = std::shared_ptr<Scripts::Runtime::Units::SpellsCalculation>;

void Engine::Reflect::JsonConverter<Calculator>::Write(const Calculator& value, Json::Any& out)
{
    if (value == nullptr)
        out = nullptr;
    else
        out = Json::Any::object({{"$type", "SpellsCalculation"}});
}

// Null input also yields a new calculator, so value is not null after a successful read; the
// object's fields are not looked at.
void Engine::Reflect::JsonConverter<Calculator>::Read(const Json::Any& in, Calculator& value)
{
    if (!in.is_null() && !in.is_object())
        throw FormatError("", "a damage calculator is an object or null");
    value = std::make_shared<Scripts::Runtime::Units::SpellsCalculation>();
}
