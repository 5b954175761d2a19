#pragma once

#include "engine/reflect/Describe.h"
#include "game/Data/KeyValuePairLists.h"

namespace Scripts::Runtime::Data
{
    // The saved record of the game state data store ("GameStateData"): one list pair per value
    // type, so one key may exist once per type.
    struct GameStateData
    {
        BoolKeyValuePairLists boolKeyValuePairLists;
        IntKeyValuePairLists intKeyValuePairLists;
        StringKeyValuePairLists stringKeyValuePairLists;
        FloatKeyValuePairLists floatKeyValuePairLists;
    };
} // namespace Scripts::Runtime::Data

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Data::GameStateData>()
{
    using T = Scripts::Runtime::Data::GameStateData;
    return Record<T>("GameStateData")
        .Field("boolKeyValuePairLists", &T::boolKeyValuePairLists)
        .Field("intKeyValuePairLists", &T::intKeyValuePairLists)
        .Field("stringKeyValuePairLists", &T::stringKeyValuePairLists)
        .Field("floatKeyValuePairLists", &T::floatKeyValuePairLists);
}
