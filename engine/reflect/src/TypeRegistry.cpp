#include "engine/reflect/TypeRegistry.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <typeindex>

namespace Engine::Reflect
{
    namespace
    {
        struct Registry
        {
            std::mutex Mutex;
            std::map<std::string, detail::RegisteredType, std::less<>> ByName;
            std::map<std::type_index, std::string> NameByType;
        };

        Registry& TheRegistry()
        {
            static Registry registry;
            return registry;
        }
    } // namespace

    namespace detail
    {
        const RegisteredType* FindRegistered(std::string_view name)
        {
            auto& registry = TheRegistry();
            std::lock_guard lock(registry.Mutex);
            auto found = registry.ByName.find(name);
            return found == registry.ByName.end() ? nullptr : &found->second;
        }

        const RegisteredType* FindRegistered(const std::type_info& id)
        {
            auto& registry = TheRegistry();
            std::lock_guard lock(registry.Mutex);
            auto name = registry.NameByType.find(std::type_index(id));
            if (name == registry.NameByType.end())
                return nullptr;
            auto found = registry.ByName.find(name->second);
            return found == registry.ByName.end() ? nullptr : &found->second;
        }
    } // namespace detail

    void TypeRegistry::Add(detail::RegisteredType entry)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        const std::type_index id(*entry.Id);
        auto byName = registry.ByName.find(entry.Name);
        auto byType = registry.NameByType.find(id);
        if (byName != registry.ByName.end() && *byName->second.Id == *entry.Id)
            return;
        if (byName != registry.ByName.end())
            throw std::invalid_argument("The class name \"" + entry.Name + "\" is already registered for " +
                                        Engine::DemangledName(*byName->second.Id));
        if (byType != registry.NameByType.end())
            throw std::invalid_argument(Engine::DemangledName(*entry.Id) + " is already registered as \"" +
                                        byType->second + "\"");
        registry.NameByType.emplace(id, entry.Name);
        std::string name = entry.Name;
        registry.ByName.emplace(std::move(name), std::move(entry));
    }

    std::optional<std::string> TypeRegistry::NameOf(const std::type_info& type)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        auto found = registry.NameByType.find(std::type_index(type));
        if (found == registry.NameByType.end())
            return std::nullopt;
        return found->second;
    }

    bool TypeRegistry::IsRegistered(std::string_view name)
    {
        return detail::FindRegistered(name) != nullptr;
    }

    void TypeRegistry::Reset()
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        registry.ByName.clear();
        registry.NameByType.clear();
    }
} // namespace Engine::Reflect
