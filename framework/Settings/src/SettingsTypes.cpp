/*
 * Finds settings classes in the reflection registry through their SettingsClass facet, by name or
 * by type. A lookup without a match gives an entry that tests false.
 */
#include "framework/Settings/SettingsTypes.h"

#include "framework/Settings/SettingsCollection.h"

namespace Korvel::Framework::Settings
{
    using Engine::Reflect::TypeRegistry;

    SettingsTypes::Entry SettingsTypes::Find(std::string_view name)
    {
        return TypeRegistry::Find<SettingsClass>(name);
    }

    SettingsTypes::Entry SettingsTypes::Find(const Engine::TypeInfo& type)
    {
        return TypeRegistry::Find<SettingsClass>(type);
    }

    std::vector<SettingsTypes::Entry> SettingsTypes::DerivedFrom(const Engine::TypeInfo& base)
    {
        std::vector<Entry> derived;
        // The base itself is left out, so the result holds only types below it.
        for (const Entry& entry : TypeRegistry::WithFacet<SettingsClass>())
            if (&entry.Type() != &base && entry.Type().IsA(base))
                derived.push_back(entry);
        return derived;
    }

    void SettingsTypes::RegisterFrameworkTypes()
    {
        // This is the name a record gives as its "$type", so registration has to precede loading
        // such records.
        Register<SettingsCollection<>>("SettingsCollection");
    }
} // namespace Korvel::Framework::Settings
