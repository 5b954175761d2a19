/*
 * Keeps one process-wide table of registered classes, found by name or by type, together with the
 * facets that consumers attach to each class. A class has to go through Add before AttachErased
 * accepts a facet for it. Each public function works under the registry's single mutex, while the
 * helpers in the unnamed namespace take no lock and rely on their caller holding it. Lookups
 * return raw pointers into the table that outlive the lock and stay good until Reset.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Engine::Reflect
{
    namespace
    {
        // One facet of a class, with its static type erased. The shared_ptr remembers how to
        // delete the real object, so releasing it through const void is still correct.
        struct FacetSlot
        {
            std::type_index Type;
            std::shared_ptr<const void> Value;
            // When a facet of this type was first attached to the class; orders WithFacet.
            uint64_t AttachedAt = 0;
        };

        // One class: its entry and what consumers attached to it.
        struct Filing
        {
            // Lookups hand out this member's address, so a Filing must never be copied or moved to
            // another place once it is filed.
            detail::RegisteredType Entry;
            std::vector<FacetSlot> Facets;
            // Facets that were replaced, kept until Reset for whoever still holds them.
            std::vector<std::shared_ptr<const void>> Replaced;

            // Linear search; null when the class has no such facet. The result points into Facets,
            // so it is good only until the next push_back there.
            FacetSlot* FindFacet(std::type_index type)
            {
                for (auto& slot : Facets)
                    if (slot.Type == type)
                        return &slot;
                return nullptr;
            }
        };

        struct Registry
        {
            std::mutex Mutex;
            // In registration order; the maps point into it.
            std::vector<std::unique_ptr<Filing>> Filings;
            // The transparent std::less<> lets a string_view be looked up without building a
            // std::string first.
            std::map<std::string, Filing*, std::less<>> ByName;
            std::map<std::type_index, Filing*> ByType;
            // Counts first-time attachments over all classes and supplies AttachedAt; the first
            // facet gets 1.
            uint64_t Attachments = 0;
        };

        // The local static is built on the first call, so code running during static
        // initialisation can already register classes.
        Registry& TheRegistry()
        {
            static Registry registry;
            return registry;
        }

        Filing* FindFiling(Registry& registry, std::string_view name)
        {
            auto found = registry.ByName.find(name);
            return found == registry.ByName.end() ? nullptr : found->second;
        }

        Filing* FindFiling(Registry& registry, std::type_index type)
        {
            auto found = registry.ByType.find(type);
            return found == registry.ByType.end() ? nullptr : found->second;
        }

        // Gives a pair of nulls both when the class is unknown and when it lacks the facet, so
        // callers cannot tell these apart from the result. Passing a null filing is allowed, which
        // lets FindFiling's result go straight in.
        std::pair<const detail::RegisteredType*, const void*> FacetOf(Filing* filing, std::type_index facet)
        {
            if (filing == nullptr)
                return {nullptr, nullptr};
            const FacetSlot* slot = filing->FindFacet(facet);
            if (slot == nullptr)
                return {nullptr, nullptr};
            return {&filing->Entry, slot->Value.get()};
        }
    } // namespace

    namespace detail
    {
        const RegisteredType* FindRegistered(std::string_view name)
        {
            auto& registry = TheRegistry();
            std::lock_guard lock(registry.Mutex);
            Filing* filing = FindFiling(registry, name);
            return filing == nullptr ? nullptr : &filing->Entry;
        }

        const RegisteredType* FindRegistered(const std::type_info& id)
        {
            auto& registry = TheRegistry();
            std::lock_guard lock(registry.Mutex);
            Filing* filing = FindFiling(registry, std::type_index(id));
            return filing == nullptr ? nullptr : &filing->Entry;
        }
    } // namespace detail

    // Keeps names and types paired one to one. Both conflicts are checked before anything is
    // stored, so a throw leaves the registry as it was.
    void TypeRegistry::Add(detail::RegisteredType entry)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        const std::type_index id(*entry.Id);
        Filing* byName = FindFiling(registry, entry.Name);
        Filing* byType = FindFiling(registry, id);
        if (byName != nullptr && *byName->Entry.Id == *entry.Id)
        {
            // Registered again, perhaps through another front end: keep what it adds.
            detail::RegisteredType& known = byName->Entry;
            // Only gaps are filled and the first registration wins: an entry known with Write
            // alone gains Read from the second call but keeps its own Write.
            if (known.Write == nullptr)
                known.Write = entry.Write;
            if (known.Read == nullptr)
                known.Read = entry.Read;
            return;
        }
        if (byName != nullptr)
            throw std::invalid_argument("The class name \"" + entry.Name + "\" is already registered for " +
                                        Engine::DemangledName(*byName->Entry.Id));
        if (byType != nullptr)
            throw std::invalid_argument(Engine::DemangledName(*entry.Id) + " is already registered as \"" +
                                        byType->Entry.Name + "\"");
        auto filing = std::make_unique<Filing>();
        filing->Entry = std::move(entry);
        // The key comes from the filed entry because the parameter has been moved from. Both maps
        // store the raw Filing address, which stays the same when the unique_ptr moves into the
        // vector below.
        registry.ByName.emplace(filing->Entry.Name, filing.get());
        registry.ByType.emplace(id, filing.get());
        registry.Filings.push_back(std::move(filing));
    }

    void TypeRegistry::AttachErased(const std::type_info& type, std::type_index facet,
                                    std::shared_ptr<const void> value)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        Filing* filing = FindFiling(registry, std::type_index(type));
        if (filing == nullptr)
            throw std::logic_error(Engine::DemangledName(type) +
                                   " is not registered; register the class before attaching to it");
        if (FacetSlot* slot = filing->FindFacet(facet))
        {
            // The old value is parked rather than released, since earlier lookups returned raw
            // pointers to it. AttachedAt is left alone, so a replaced facet keeps its place in the
            // order.
            filing->Replaced.push_back(std::move(slot->Value));
            slot->Value = std::move(value);
            return;
        }
        filing->Facets.push_back(FacetSlot{facet, std::move(value), ++registry.Attachments});
    }

    TypeRegistry::Erased TypeRegistry::FindByName(std::string_view name, std::type_index facet)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        return FacetOf(FindFiling(registry, name), facet);
    }

    TypeRegistry::Erased TypeRegistry::FindByType(std::type_index type, std::type_index facet)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        return FacetOf(FindFiling(registry, type), facet);
    }

    // Lists the classes having this facet by when it was first attached, not by when they were
    // registered. If A is registered before B but B gets the facet first, B carries stamp 1 and A
    // stamp 2, and the result is B, A.
    std::vector<TypeRegistry::Erased> TypeRegistry::WithFacetErased(std::type_index facet)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        std::vector<std::pair<uint64_t, Erased>> found;
        for (const auto& filing : registry.Filings)
            if (const FacetSlot* slot = filing->FindFacet(facet))
                found.emplace_back(slot->AttachedAt, Erased{&filing->Entry, slot->Value.get()});
        // Stamps are unique, so the unstable sort still gives one fixed order.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Erased> ordered;
        ordered.reserve(found.size());
        for (const auto& item : found)
            ordered.push_back(item.second);
        return ordered;
    }

    // Returns a copy of the name made under the lock, so it stays usable after Reset, unlike the
    // pointers from the other lookups.
    std::optional<std::string> TypeRegistry::NameOf(const std::type_info& type)
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        Filing* filing = FindFiling(registry, std::type_index(type));
        if (filing == nullptr)
            return std::nullopt;
        return filing->Entry.Name;
    }

    bool TypeRegistry::IsRegistered(std::string_view name)
    {
        // FindRegistered takes the lock itself; the mutex is not recursive, so it must not be held
        // here as well.
        return detail::FindRegistered(name) != nullptr;
    }

    // Destroys the entries, so no pointer from an earlier lookup to an entry may be used
    // afterwards. The maps go first because they point into Filings. Stamps start again at 1.
    void TypeRegistry::Reset()
    {
        auto& registry = TheRegistry();
        std::lock_guard lock(registry.Mutex);
        registry.ByName.clear();
        registry.ByType.clear();
        registry.Filings.clear();
        registry.Attachments = 0;
    }
} // namespace Engine::Reflect
