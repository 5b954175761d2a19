#pragma once

#include "engine/reflect/Describe.h"

namespace Korvel::Framework::ScriptableAssets::SerializedModels
{
    // A key and its value, one row of a repository.
    template <typename K, typename V> struct KeyValueObject
    {
        K Key{};
        V Value{};

        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<KeyValueObject>("KeyValueObject")
                .Field("Key", &KeyValueObject::Key)
                .Field("Value", &KeyValueObject::Value);
        }
    };
} // namespace Korvel::Framework::ScriptableAssets::SerializedModels
