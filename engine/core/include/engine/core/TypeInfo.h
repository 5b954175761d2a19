#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine
{
    template <typename... Ts> struct TypeList
    {
    };

    // Stands for the root of every class hierarchy: every TypeInfo lists it among its
    // bases, so a container can file an instance under "any object".
    struct RootType
    {
    };

    std::string DemangledName(const std::type_info& type);

    // What a class declares about itself, once: its direct base classes and interfaces.
    //
    //     class Foo : public IService, public IFoo
    //     {
    //     public:
    //         ENGINE_DECLARE_BASES(Foo, IService, IFoo);
    //     };
    //
    // A class that derives from a class with declared bases must declare its own (even an
    // empty list), otherwise it would silently inherit its parent's list.
#define ENGINE_DECLARE_BASES(Self, ...)                                                                                \
    using Bases = ::Engine::TypeList<__VA_ARGS__>;                                                                     \
    using BasesOwner = Self

    // The declared bases of a type, closed transitively, each once, with a cast that
    // adjusts a pointer correctly under multiple inheritance.
    class TypeInfo
    {
    public:
        struct BaseEntry
        {
            const TypeInfo* Type;
            // Casts a pointer to the described type (as void*) to this base (as void*).
            void* (*Step)(void*);
            // Where the rest of the path continues inside the direct base's description,
            // or null when Step already lands on Type.
            const BaseEntry* Next;

            void* Cast(void* derived) const
            {
                void* stepped = Step(derived);
                return Next != nullptr ? Next->Cast(stepped) : stepped;
            }
        };

        template <typename T> static const TypeInfo& Of();

        const std::type_index& Id() const { return m_Id; }
        const std::string& Name() const { return m_Name; }

        // Transitive closure of the declared bases in depth-first declaration order,
        // without the type itself, ending with RootType.
        const std::vector<BaseEntry>& Bases() const { return m_Bases; }

        const BaseEntry* FindBase(const TypeInfo& base) const
        {
            for (const auto& entry : m_Bases)
                if (entry.Type == &base)
                    return &entry;
            return nullptr;
        }

        bool IsA(const TypeInfo& other) const { return &other == this || FindBase(other) != nullptr; }

        friend bool operator==(const TypeInfo& a, const TypeInfo& b) { return &a == &b; }

    private:
        explicit TypeInfo(const std::type_info& id) : m_Id(id), m_Name(DemangledName(id)) {}

        template <typename T, typename Base> void AddDirect();

        template <typename T, typename... Bs> void AddAll(TypeList<Bs...>) { (AddDirect<T, Bs>(), ...); }

        bool Has(const TypeInfo* type) const
        {
            for (const auto& entry : m_Bases)
                if (entry.Type == type)
                    return true;
            return false;
        }

        std::type_index m_Id;
        std::string m_Name;
        std::vector<BaseEntry> m_Bases;
    };

    namespace detail
    {
        template <typename T>
        concept HasDeclaredBases = requires
        {
            typename T::Bases;
        };

        template <typename T, typename Base> void* UpCast(void* p)
        {
            return static_cast<void*>(static_cast<Base*>(static_cast<T*>(p)));
        }

        inline void* Identity(void* p)
        {
            return p;
        }
    } // namespace detail

    template <typename T, typename Base> void TypeInfo::AddDirect()
    {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "a declared base must be a base class");
        const TypeInfo& base = TypeInfo::Of<Base>();
        if (!Has(&base))
            m_Bases.push_back(BaseEntry{&base, &detail::UpCast<T, Base>, nullptr});
        for (const auto& inner : base.Bases())
        {
            if (inner.Type == &TypeInfo::Of<RootType>() || Has(inner.Type))
                continue;
            m_Bases.push_back(BaseEntry{inner.Type, &detail::UpCast<T, Base>, &inner});
        }
    }

    template <typename T> const TypeInfo& TypeInfo::Of()
    {
        static_assert(!std::is_reference_v<T> && !std::is_pointer_v<T>, "describe the class itself");
        using Plain = std::remove_cv_t<T>;
        static const TypeInfo info = []
        {
            TypeInfo built(typeid(Plain));
            if constexpr (std::is_same_v<Plain, RootType>)
            {
                return built;
            }
            else
            {
                if constexpr (detail::HasDeclaredBases<Plain>)
                {
                    static_assert(std::is_same_v<typename Plain::BasesOwner, Plain>,
                                  "this class inherits its parent's ENGINE_DECLARE_BASES; declare its own");
                    built.AddAll<Plain>(typename Plain::Bases{});
                }
                built.m_Bases.push_back(BaseEntry{&TypeInfo::Of<RootType>(), &detail::Identity, nullptr});
                return built;
            }
        }();
        return info;
    }
} // namespace Engine
