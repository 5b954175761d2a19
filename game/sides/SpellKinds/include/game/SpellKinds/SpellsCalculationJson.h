#pragma once

#include "engine/reflect/JsonFwd.h"
#include "game/Units/SpellsCalculation.h"

#include <memory>

// A spell's damage calculator in designer files: the calculators carry no designer fields, so
// an object (its keys, "$type" included, are not read) or null gives the spell arithmetic; a
// spell is never left without one. Another shape is a format error.
template <> struct Engine::Reflect::JsonConverter<std::shared_ptr<Scripts::Runtime::Units::SpellsCalculation>>
{
    static void Write(const std::shared_ptr<Scripts::Runtime::Units::SpellsCalculation>& value, Json::Any& out);
    static void Read(const Json::Any& in, std::shared_ptr<Scripts::Runtime::Units::SpellsCalculation>& value);
};
