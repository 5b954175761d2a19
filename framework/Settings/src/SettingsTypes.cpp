#include "framework/Settings/SettingsTypes.h"

#include "framework/Settings/SettingsCollection.h"

#include <stdexcept>

namespace Korvel::Framework::Settings
{
    namespace
    {
        // In registration order; a handful of classes, so a walk is cheap.
        std::vector<SettingsTypes::Entry>& Registry()
        {
            static std::vector<SettingsTypes::Entry> registry;
            return registry;
        }
    } // namespace

    void SettingsTypes::Add(Entry entry)
    {
        for (auto& known : Registry())
        {
            if (known.Name == entry.Name && known.Type == entry.Type)
                return;
            if (known.Name == entry.Name)
                throw std::invalid_argument("The settings class name \"" + entry.Name + "\" is taken by " +
                                            known.Type->Name() + ".");
            if (known.Type == entry.Type)
                throw std::invalid_argument("The settings class " + entry.Type->Name() + " is registered as \"" +
                                            known.Name + "\" already.");
        }
        Registry().push_back(std::move(entry));
    }

    const SettingsTypes::Entry* SettingsTypes::Find(std::string_view name)
    {
        for (const auto& entry : Registry())
            if (entry.Name == name)
                return &entry;
        return nullptr;
    }

    const SettingsTypes::Entry* SettingsTypes::Find(const Engine::TypeInfo& type)
    {
        for (const auto& entry : Registry())
            if (entry.Type == &type)
                return &entry;
        return nullptr;
    }

    std::vector<const SettingsTypes::Entry*> SettingsTypes::DerivedFrom(const Engine::TypeInfo& base)
    {
        std::vector<const Entry*> derived;
        for (const auto& entry : Registry())
            if (entry.Type != &base && entry.Type->IsA(base))
                derived.push_back(&entry);
        return derived;
    }

    void SettingsTypes::RegisterFrameworkTypes()
    {
        Register<SettingsCollection<>>("SettingsCollection");
    }

    void SettingsTypes::Reset()
    {
        Registry().clear();
    }
} // namespace Korvel::Framework::Settings
