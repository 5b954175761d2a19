#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/DependencyDescriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::Core
{
    // Lookups by exact type: an object is found under the types it was filed under and
    // under no others (there is no search for derived types). Lookups never throw; what is
    // missing yields null.
    //
    // GetAll tells "nothing filed" apart the way its callers ask for: an empty vector when
    // `canBeEmpty` is true, std::nullopt (the null array) when it is false.
    template <typename TDependencyBase> class ILocator
    {
    public:
        using Descriptor = DependencyDescriptor<TDependencyBase>;

        virtual ~ILocator() = default;

        virtual void Register(Descriptor dependency) = 0;
        virtual void Register(Descriptor dependency, std::string name) = 0;
        virtual void Register(const std::vector<Descriptor>& dependencies) = 0;

        // True when at least one object is filed under exactly T.
        template <typename T> bool Has() const
        {
            const auto* filed = Find(Engine::TypeInfo::Of<T>());
            return filed != nullptr && !filed->empty();
        }

        // The first object filed under T, or null.
        template <typename T> LocatorPointer<T> Get() const
        {
            const auto* filed = Find(Engine::TypeInfo::Of<T>());
            if (filed == nullptr || filed->empty())
                return nullptr;
            return static_cast<LocatorPointer<T>>(filed->front().Pointer);
        }

        template <typename T> void Get(T*& dependency) const { dependency = Get<T>(); }

        // The first object filed under T whose name equals `name` exactly; std::nullopt
        // matches only unnamed registrations, "" only those registered with "".
        template <typename T> LocatorPointer<T> Get(std::optional<std::string_view> name) const
        {
            const auto* filed = Find(Engine::TypeInfo::Of<T>());
            if (filed == nullptr)
                return nullptr;
            for (const auto& entry : *filed)
            {
                const auto& entryName = entry.Entry.Name;
                if (entryName.has_value() == name.has_value() && (!name.has_value() || *entryName == *name))
                    return static_cast<LocatorPointer<T>>(entry.Pointer);
            }
            return nullptr;
        }

        // Every object filed under T, in filing order (see the class comment for "none").
        template <typename T> std::optional<std::vector<LocatorPointer<T>>> GetAll(bool canBeEmpty) const
        {
            const auto* filed = Find(Engine::TypeInfo::Of<T>());
            if (filed == nullptr || filed->empty())
                return canBeEmpty ? std::optional<std::vector<LocatorPointer<T>>>(std::in_place) : std::nullopt;
            std::vector<LocatorPointer<T>> all;
            all.reserve(filed->size());
            for (const auto& entry : *filed)
                all.push_back(static_cast<LocatorPointer<T>>(entry.Pointer));
            return all;
        }

        template <typename T>
        void GetAll(std::optional<std::vector<LocatorPointer<T>>>& dependencies, bool canBeEmpty) const
        {
            dependencies = GetAll<T>(canBeEmpty);
        }

        // The entries filed under T, with the class each was registered as, for filing the
        // same objects in another locator under the same keys (GetAll gives only pointers,
        // which would be filed under the pointer's static type).
        template <typename T> std::vector<Descriptor> GetAllDescriptors() const
        {
            std::vector<Descriptor> all;
            if (const auto* filed = Find(Engine::TypeInfo::Of<T>()))
                for (const auto& entry : *filed)
                    all.push_back(entry.Entry);
            return all;
        }

    protected:
        struct Filed
        {
            void* Pointer; // the object cast to the type it is filed under
            Descriptor Entry;
        };

        // The entries filed under exactly `type`, or null.
        virtual const std::vector<Filed>* Find(const Engine::TypeInfo& type) const = 0;
    };
} // namespace Korvel::Framework::Core
