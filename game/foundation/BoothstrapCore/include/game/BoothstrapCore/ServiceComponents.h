#pragma once

#include "engine/core/Object.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/IService.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <typeindex>

namespace Scripts::Runtime::Boothstrap
{
    // Scene components and designer assets that are services are found at run time, by a
    // scan; to be filed under their interfaces they must be registered as what they are. The
    // game registers each such class once, beside its scene-document registration.
    class ServiceComponents
    {
    public:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        template <typename T> static void Register()
        {
            static_assert(std::is_base_of_v<Engine::Object, T> &&
                          std::is_base_of_v<Korvel::Framework::Core::IService, T>);
            Add(typeid(T), [](Engine::Object& object) { return Descriptor(&static_cast<T&>(object)); });
        }

        // The entry the object is registered with; nullopt when it is no service. Throws
        // std::logic_error for a service whose class is not registered.
        static std::optional<Descriptor> DescriptorOf(Engine::Object& object);

        static void Reset();

    private:
        static void Add(std::type_index type, std::function<Descriptor(Engine::Object&)> make);
    };
} // namespace Scripts::Runtime::Boothstrap
