/*
 * Keeps one table for the whole process that maps an address to its template builder, sorted by
 * address. Registering an address a second time replaces its entry, and lookups answer with a null
 * pointer or false when the address is unknown. Builders are stored here and never run.
 */
#include "engine/assets/TemplateRegistry.h"

#include <map>

namespace Engine
{
    namespace
    {
        std::map<std::string, TemplateRegistry::Entry, std::less<>>& Entries()
        {
            // Made on the first call, so code that registers during static initialisation finds
            // the table ready.
            static std::map<std::string, TemplateRegistry::Entry, std::less<>> entries;
            return entries;
        }
    } // namespace

    void TemplateRegistry::Register(std::string address, Builder builder, bool keepForRun)
    {
        // The entry takes a copy of the address because the next line still moves the original
        // into the key.
        Entry entry{address, std::move(builder), keepForRun};
        Entries()[std::move(address)] = std::move(entry);
    }

    bool TemplateRegistry::Unregister(std::string_view address)
    {
        auto found = Entries().find(address);
        if (found == Entries().end())
            return false;
        Entries().erase(found);
        return true;
    }

    const TemplateRegistry::Entry* TemplateRegistry::Find(std::string_view address)
    {
        // std::less<> lets the string_view be compared directly, without building a string. The
        // returned pointer stays good until that address is unregistered or the table is reset.
        auto found = Entries().find(address);
        return found != Entries().end() ? &found->second : nullptr;
    }

    std::vector<std::string> TemplateRegistry::Addresses()
    {
        std::vector<std::string> addresses;
        for (const auto& [address, entry] : Entries())
            addresses.push_back(address);
        return addresses;
    }

    void TemplateRegistry::Reset()
    {
        Entries().clear();
    }
} // namespace Engine
