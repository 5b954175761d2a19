#pragma once

#include "engine/reflect/detail/JsonFlavour.h"

namespace Engine::Reflect
{
    // The field-based JSON of saved records: keys are the field names, in declaration
    // order with the bases' fields first; enums are numbers; a field holding no value
    // (an empty optional, a null pointer) is left out. Reading keeps the current value
    // of every field the text does not mention and ignores keys it does not know.
    // Errors are FormatError, with the path of the offending value.
    class FieldJson : public detail::JsonFlavour<detail::JsonOptions{false, false}>
    {
    };
} // namespace Engine::Reflect
