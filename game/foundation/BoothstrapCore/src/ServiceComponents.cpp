/*
 * Turns an engine object into a service descriptor through a table keyed by concrete class. Add
 * fills the table, and DescriptorOf looks up the object's runtime type in it.
 */
#include "game/BoothstrapCore/ServiceComponents.h"

#include "engine/core/TypeInfo.h"

#include <map>
#include <stdexcept>

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        std::map<std::type_index, std::function<ServiceComponents::Descriptor(Engine::Object&)>>& Makers()
        {
            // Built on first use, so an Add that runs during another source file's static
            // initialisation still finds a constructed map.
            static std::map<std::type_index, std::function<ServiceComponents::Descriptor(Engine::Object&)>> makers;
            return makers;
        }
    } // namespace

    void ServiceComponents::Add(std::type_index type, std::function<Descriptor(Engine::Object&)> make)
    {
        Makers()[type] = std::move(make);
    }

    std::optional<ServiceComponents::Descriptor> ServiceComponents::DescriptorOf(Engine::Object& object)
    {
        if (dynamic_cast<Korvel::Framework::Core::IService*>(&object) == nullptr)
            return std::nullopt;
        // On a polymorphic reference typeid gives the most derived class, so a maker added for a
        // base class does not cover its subclasses.
        const std::type_index type(typeid(object));
        auto found = Makers().find(type);
        if (found != Makers().end())
            return found->second(object);
        throw std::logic_error("The service class " + Engine::DemangledName(typeid(object)) +
                               " is not registered as a service component.");
    }

    void ServiceComponents::Reset()
    {
        Makers().clear();
    }
} // namespace Scripts::Runtime::Boothstrap
