#pragma once

#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Korvel::Framework::Core
{
    // How a locator over TBase hands out what it holds: a pointer to TBase, or an untyped
    // pointer (to the registered object) when TBase is the root of all classes.
    template <typename T> using LocatorPointer = std::conditional_t<std::is_same_v<T, Engine::RootType>, void*, T*>;

    // Whether an object of class T may be registered in a locator over TBase.
    template <typename T, typename TBase>
    concept RegistrableUnder = std::is_class_v<T> && !std::is_const_v<T> &&
                               (std::is_same_v<TBase, Engine::RootType> || std::is_base_of_v<TBase, T>);

    // One filing entry: the registered object and its optional name. It also remembers the
    // class the object was registered as (its declared bases decide where it is filed),
    // so an entry can be filed again elsewhere with the same keys.
    template <typename TDependencyBase> class DependencyDescriptor
    {
    public:
        using Pointer = LocatorPointer<TDependencyBase>;

        DependencyDescriptor() = default;

        // An object converts into an unnamed descriptor; its static type is taken as its class.
        template <typename T>
        requires RegistrableUnder<T, TDependencyBase> DependencyDescriptor(
            T* instance, std::optional<std::string> name = std::nullopt)
            : Instance(instance), Name(std::move(name)), m_Object(static_cast<void*>(instance)),
              m_Type(&Engine::TypeInfo::Of<T>())
        {
        }

        // The same entry seen through another locator's base type; throws std::invalid_argument
        // when the object is not filed under that base.
        template <typename TOther>
        requires(!std::is_same_v<TOther, TDependencyBase>) explicit DependencyDescriptor(
            const DependencyDescriptor<TOther>& other)
            : Name(other.Name), m_Object(other.Object()), m_Type(other.Type())
        {
            if (m_Object == nullptr)
                return;
            void* cast = CastTo(Engine::TypeInfo::Of<TDependencyBase>());
            if (cast == nullptr)
                throw std::invalid_argument("The registered object is not of the locator's base type.");
            Instance = static_cast<Pointer>(cast);
        }

        Pointer Instance = nullptr;
        // Absent for an unnamed registration.
        std::optional<std::string> Name;

        bool HasName() const { return Name.has_value() && !Name->empty(); }

        // Equal when the other holds the same instance and, if this one has a name, the same
        // name; a descriptor without a name ignores the other's, so this is not symmetric.
        bool Equals(const DependencyDescriptor& other) const
        {
            if (Instance != other.Instance)
                return false;
            return !HasName() || Name == other.Name;
        }

        int32_t GetHashCode() const
        {
            const auto instance =
                Instance != nullptr ? static_cast<int32_t>(std::hash<const void*>{}(static_cast<const void*>(Instance)))
                                    : 0;
            const auto name = Name.has_value() ? static_cast<int32_t>(std::hash<std::string>{}(*Name)) : 0;
            return static_cast<int32_t>(static_cast<uint32_t>(instance) * 397u) ^ name;
        }

        // The registered object as its registration class, and that class.
        void* Object() const { return m_Object; }
        const Engine::TypeInfo* Type() const { return m_Type; }

        // The object as a pointer to `type` (its registration class or one of its declared
        // bases), or null when it is neither.
        void* CastTo(const Engine::TypeInfo& type) const
        {
            if (m_Type == nullptr || m_Object == nullptr)
                return nullptr;
            if (*m_Type == type)
                return m_Object;
            const auto* base = m_Type->FindBase(type);
            return base != nullptr ? base->Cast(m_Object) : nullptr;
        }

    private:
        void* m_Object = nullptr;
        const Engine::TypeInfo* m_Type = nullptr;
    };
} // namespace Korvel::Framework::Core
