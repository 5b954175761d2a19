/*
 * Holds a definition as plain data, a class name beside a text and a byte payload, and describes
 * the three fields for reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Framework::MetaRewards::Definitions
{
    // A definition stored by its class name and its data.
    struct SerializedJsonClassRepresentation
    {
        std::string Type;
        std::string JsonData;
        // Independent of JsonData: nothing in this struct keeps the two in step, and a
        // default-constructed record has all three members empty.
        std::vector<uint8_t> Data;
    };
} // namespace Korvel::Framework::MetaRewards::Definitions

template <>
constexpr auto Engine::Reflect::Describe<
    Korvel::Framework::MetaRewards::Definitions::SerializedJsonClassRepresentation>()
{
    using T = Korvel::Framework::MetaRewards::Definitions::SerializedJsonClassRepresentation;
    return Record<T>("SerializedJsonClassRepresentation")
        .Field("Type", &T::Type)
        .Field("JsonData", &T::JsonData)
        .Field("Data", &T::Data);
}
