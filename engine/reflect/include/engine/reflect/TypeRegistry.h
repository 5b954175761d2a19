#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/detail/JsonCodec.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::Reflect
{
    // The one table of classes that are created by name: pointer fields of the field JSON
    // whose object names its class in "$type", data assets, scene components, settings
    // classes, buff classes. A class is filed once, under one name, whoever registers it;
    // a class reaches the bases it may be created as through its ENGINE_DECLARE_BASES list.
    //
    // What one consumer needs beyond the name and the type (a factory with arguments, a
    // reader of its own) is a facet: a value of a type of the consumer's, attached to the
    // class's entry and found again by the facet type.
    //
    //     struct BuffClass { std::shared_ptr<IUnitBuff> (*Create)(int32_t duration); };
    //     TypeRegistry::Register<StunDebuff>("StunDebuff", TypeRegistry::WithoutFieldJson);
    //     TypeRegistry::Attach<StunDebuff>(BuffClass{&MakeStun});
    //     if (auto found = TypeRegistry::Find<BuffClass>("StunDebuff"))
    //         found->Create(2);      // found.Name(), found.Type() are the class's
    //
    // Process-wide and guarded by a mutex. Reset forgets every class and every facet (test
    // fixtures); what Find hands out stays valid until then.
    class TypeRegistry
    {
    public:
        using Entry = detail::RegisteredType;

        // Register's second argument for a class whose described fields are not read or
        // written by the field JSON (a scene component's fields are the document's to read).
        struct WithoutFieldJsonTag
        {
            explicit WithoutFieldJsonTag() = default;
        };
        static constexpr WithoutFieldJsonTag WithoutFieldJson{};

        // A class's entry and the facet of type F attached to it; both null when there is
        // no such class or it has no such facet.
        template <typename F> struct Filed
        {
            const Entry* Class = nullptr;
            const F* Facet = nullptr;

            explicit operator bool() const { return Facet != nullptr; }
            const F* operator->() const { return Facet; }
            const F& operator*() const { return *Facet; }
            const std::string& Name() const { return Class->Name; }
            const Engine::TypeInfo& Type() const { return *Class->Type; }
        };

        // Files T under the name. The same class under the same name again is fine (it adds
        // what the earlier registration left out); another class under a taken name, or one
        // class under two names, is std::invalid_argument. T is created without arguments
        // (Create, and "$type") only when it is default constructible; its described fields
        // are what "$type" reads and writes.
        template <typename T> static void Register(std::string name)
        {
            Entry entry = EntryFor<T>(std::move(name));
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

        // The same, but "$type" pointer fields do not read or write the class.
        template <typename T> static void Register(std::string name, WithoutFieldJsonTag)
        {
            Add(EntryFor<T>(std::move(name)));
        }

        // Attaches the facet to the registered class T, replacing a facet of the same type
        // (which stays valid until Reset). std::logic_error when T is not registered.
        template <typename T, typename F> static void Attach(F facet)
        {
            using Facet = std::decay_t<F>;
            AttachErased(typeid(T), typeid(Facet), std::make_shared<const Facet>(std::move(facet)));
        }

        template <typename F> static Filed<F> Find(std::string_view name)
        {
            return Typed<F>(FindByName(name, typeid(F)));
        }
        template <typename F> static Filed<F> Find(const std::type_info& type)
        {
            return Typed<F>(FindByType(std::type_index(type), typeid(F)));
        }
        template <typename F> static Filed<F> Find(const Engine::TypeInfo& type)
        {
            return Typed<F>(FindByType(type.Id(), typeid(F)));
        }

        // The classes with a facet of type F, in the order their facets were first attached.
        template <typename F> static std::vector<Filed<F>> WithFacet()
        {
            std::vector<Filed<F>> found;
            for (const auto& item : WithFacetErased(typeid(F)))
                found.push_back(Typed<F>(item));
            return found;
        }

        // A new object of the class registered under the name, or null when the name is
        // unknown, the class is not a Base or it is not created without arguments.
        template <typename Base> static std::unique_ptr<Base> Create(std::string_view name)
        {
            const Entry* entry = detail::FindRegistered(name);
            if (entry == nullptr || entry->Create == nullptr)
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

        // Forgets every class and every facet, whoever registered them (test fixtures).
        static void Reset();

    private:
        using Erased = std::pair<const Entry*, const void*>;

        template <typename T> static Entry EntryFor(std::string name)
        {
            static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T>, "register the class itself");
            Entry entry;
            entry.Name = std::move(name);
            entry.Id = &typeid(T);
            entry.Type = &Engine::TypeInfo::Of<T>();
            if constexpr (std::is_default_constructible_v<T> && std::is_destructible_v<T>)
                entry.Create = []() -> void* { return new T(); };
            return entry;
        }

        template <typename F> static Filed<F> Typed(const Erased& item)
        {
            if (item.second == nullptr)
                return {};
            return Filed<F>{item.first, static_cast<const F*>(item.second)};
        }

        static void Add(Entry entry);
        static void AttachErased(const std::type_info& type, std::type_index facet, std::shared_ptr<const void> value);
        static Erased FindByName(std::string_view name, std::type_index facet);
        static Erased FindByType(std::type_index type, std::type_index facet);
        static std::vector<Erased> WithFacetErased(std::type_index facet);
    };
} // namespace Engine::Reflect
