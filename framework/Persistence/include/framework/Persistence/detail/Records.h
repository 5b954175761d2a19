#pragma once

#include "engine/reflect/DirectFieldJson.h"
#include "framework/Persistence/IPersistentData.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Korvel::Framework::Persistence
{
    // A record as the backend stores it: its field-based JSON text, and where it asks to
    // be kept when it says so (IPersistentData).
    struct SerializedRecord
    {
        std::string Json;
        std::optional<PersistentDataDestination> PreferredDestination;
    };

    namespace detail
    {
        template <typename T> struct RecordShape
        {
            static constexpr bool Nullable = false;
            static bool IsAbsent(const T&) { return false; }
            static const T& Value(const T& value) { return value; }
        };

        template <typename R> struct RecordShape<std::shared_ptr<R>>
        {
            static constexpr bool Nullable = true;
            static bool IsAbsent(const std::shared_ptr<R>& value) { return value == nullptr; }
            static const R& Value(const std::shared_ptr<R>& value) { return *value; }
        };

        template <typename R> struct RecordShape<std::optional<R>>
        {
            static constexpr bool Nullable = true;
            static bool IsAbsent(const std::optional<R>& value) { return !value.has_value(); }
            static const R& Value(const std::optional<R>& value) { return *value; }
        };

        // Whether a state holds no value: a null record, an empty optional.
        template <typename T> bool IsAbsent(const T& value)
        {
            return RecordShape<T>::IsAbsent(value);
        }

        template <typename T> std::optional<PersistentDataDestination> DestinationOf(const T& value)
        {
            if (IsAbsent(value))
                return std::nullopt;
            using R = std::remove_cvref_t<decltype(RecordShape<T>::Value(value))>;
            const R& record = RecordShape<T>::Value(value);
            if constexpr (std::is_base_of_v<IPersistentData, R>)
                return static_cast<const IPersistentData&>(record).PreferredDestination();
            else if constexpr (std::is_polymorphic_v<R>)
            {
                if (const auto* data = dynamic_cast<const IPersistentData*>(&record))
                    return data->PreferredDestination();
                return std::nullopt;
            }
            else
                return std::nullopt;
        }

        template <typename T> SerializedRecord SerializeRecord(const T& value)
        {
            return SerializedRecord{Engine::Reflect::DirectFieldJson::ToJson(value), DestinationOf(value)};
        }

        // No text at all is an absent value (a default one for a type that cannot be
        // absent); a text is read as the field-based serializer reads it, whose errors pass on.
        template <typename T> T DeserializeRecord(const std::optional<std::string>& text)
        {
            if (!text)
                return T{};
            return Engine::Reflect::DirectFieldJson::FromJson<T>(*text);
        }
    } // namespace detail
} // namespace Korvel::Framework::Persistence
