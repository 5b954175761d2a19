#pragma once

#include "engine/reflect/detail/JsonCodec.h"
#include "engine/core/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine::Reflect
{
    // Classes that can be created by name, and so read from a JSON object that names its
    // class in "$type" (a pointer field whose class is polymorphic). A class reaches the
    // bases it may be created as through its ENGINE_DECLARE_BASES list.
    class TypeRegistry
    {
    public:
        // Registers T under the name. The same class under the same name again is fine;
        // another class under a taken name, or one class under two names, is an error.
        template <typename T> static void Register(std::string name)
        {
            static_assert(std::is_default_constructible_v<T>, "a registered class is created without arguments");
            detail::RegisteredType entry;
            entry.Name = std::move(name);
            entry.Id = &typeid(T);
            entry.Type = &Engine::TypeInfo::Of<T>();
            entry.Create = []() -> void* { return new T(); };
            entry.Destroy = [](void* object) { delete static_cast<T*>(object); };
            if constexpr (Described<T>)
            {
                entry.Write = [](const void* object, detail::JsonValue& out, const detail::JsonOptions& options)
                { detail::Write(*static_cast<const T*>(object), out, options); };
                entry.Read = [](const detail::JsonValue& in, void* object, const detail::JsonOptions& options,
                                const detail::JsonPath& path)
                { detail::Read(in, *static_cast<T*>(object), options, path); };
            }
            Add(std::move(entry));
        }

        // A new object of the class registered under the name, or null when the name is
        // unknown or the class is not a Base.
        template <typename Base> static std::unique_ptr<Base> Create(std::string_view name)
        {
            const detail::RegisteredType* entry = detail::FindRegistered(name);
            if (entry == nullptr)
                return nullptr;
            const Engine::TypeInfo& base = Engine::TypeInfo::Of<Base>();
            if (entry->Type != &base && entry->Type->FindBase(base) == nullptr)
                return nullptr;
            void* made = entry->Create();
            if (entry->Type == &base)
                return std::unique_ptr<Base>(static_cast<Base*>(made));
            return std::unique_ptr<Base>(static_cast<Base*>(entry->Type->FindBase(base)->Cast(made)));
        }

        static std::optional<std::string> NameOf(const std::type_info& type);
        static bool IsRegistered(std::string_view name);

        // Forgets every registration (test fixtures).
        static void Reset();

    private:
        static void Add(detail::RegisteredType entry);
    };
} // namespace Engine::Reflect
