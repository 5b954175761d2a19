#pragma once

#include "engine/reflect/Describe.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Data
{
    // Values by key in two parallel lists (entry i of Keys names entry i of Values); each key
    // once. Lookups are linear and ordinal.
    template <typename T> class KeyValuePairLists
    {
    public:
        std::vector<std::string> Keys;
        std::vector<T> Values;

        // Overwrites the value of an existing key in its place, or appends the pair.
        void TrySetValue(const std::string& key, T value)
        {
            const auto found = std::find(Keys.begin(), Keys.end(), key);
            if (found == Keys.end())
            {
                Keys.push_back(key);
                Values.push_back(std::move(value));
                return;
            }
            const auto index = static_cast<size_t>(found - Keys.begin());
            if (index < Values.size())
                Values[index] = std::move(value);
            else
            {
                // A stored record whose lists drifted apart: the missing values become defaults.
                Values.resize(index + 1);
                Values[index] = std::move(value);
            }
        }

        // The key's value, or T's default and false.
        bool TryGetValue(const std::string& key, T& value) const
        {
            const auto found = std::find(Keys.begin(), Keys.end(), key);
            const auto index = static_cast<size_t>(found - Keys.begin());
            if (found == Keys.end() || index >= Values.size())
            {
                value = T{};
                return false;
            }
            value = Values[index];
            return true;
        }

        void Clear()
        {
            Keys.clear();
            Values.clear();
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<KeyValuePairLists>("KeyValuePairLists")
                .Field("Keys", &KeyValuePairLists::Keys)
                .Field("Values", &KeyValuePairLists::Values);
        }
    };

    // The fixed kinds the saved record holds.
    class BoolKeyValuePairLists : public KeyValuePairLists<bool>
    {
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<BoolKeyValuePairLists>("BoolKeyValuePairLists")
                .Base<KeyValuePairLists<bool>>();
        }
    };

    class IntKeyValuePairLists : public KeyValuePairLists<int32_t>
    {
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<IntKeyValuePairLists>("IntKeyValuePairLists")
                .Base<KeyValuePairLists<int32_t>>();
        }
    };

    class StringKeyValuePairLists : public KeyValuePairLists<std::string>
    {
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<StringKeyValuePairLists>("StringKeyValuePairLists")
                .Base<KeyValuePairLists<std::string>>();
        }
    };

    class FloatKeyValuePairLists : public KeyValuePairLists<float>
    {
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<FloatKeyValuePairLists>("FloatKeyValuePairLists")
                .Base<KeyValuePairLists<float>>();
        }
    };
} // namespace Scripts::Runtime::Data
