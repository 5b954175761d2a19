#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Scripts::Runtime
{
    // The display values of many assets in one designer asset, by payload key (see
    // AssetReferenceWithPayloadUtility). TCatalogue is the concrete catalogue class itself:
    // each class has one registered live catalogue, the first one created or loaded (its
    // holder in the first scene loads it); the lookups read that one, and asking before any is
    // registered is std::logic_error.
    //
    // Saved form: m_Entries, one {Key, Payload} per payload (a payload of a derived class names
    // it in "$type"). After it is read the entries are indexed in order, a later entry with a
    // key already there replacing the earlier one; before it is written (OnBeforeSerialize) the
    // entries are rebuilt from the index, sorted by key.
    template <typename TCatalogue, typename TPayload> class PayloadCatalogue : public Engine::DataAsset
    {
    public:
        struct Entry
        {
            std::string Key;
            std::shared_ptr<TPayload> Payload;

            static constexpr auto Describe()
            {
                return Engine::Reflect::Record<Entry>("Entry")
                    .Field("Key", &Entry::Key)
                    .Field("Payload", &Entry::Payload);
            }
        };

        ~PayloadCatalogue() override
        {
            if (m_Instance == this)
                m_Instance = nullptr;
        }

        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            return std::make_shared<TCatalogue>(static_cast<const TCatalogue&>(*this));
        }

        // --- the registered catalogue ---

        static TCatalogue* GetInstance() { return static_cast<TCatalogue*>(m_Instance); }

        static std::shared_ptr<TPayload> Get(const std::string& key)
        {
            std::shared_ptr<TPayload> payload;
            TryGet(key, payload);
            return payload;
        }
        // The payload when it is a T, else null.
        template <typename T> static std::shared_ptr<T> Get(const std::string& key)
        {
            return std::dynamic_pointer_cast<T>(Get(key));
        }

        static bool TryGet(const std::string& key, std::shared_ptr<TPayload>& payload)
        {
            const PayloadCatalogue& catalogue = Registered();
            const auto found = catalogue.m_Lookup.find(key);
            if (found == catalogue.m_Lookup.end())
            {
                payload = nullptr;
                return false;
            }
            payload = found->second.Payload;
            return true;
        }
        // Whether the key is present; the payload comes out as a T, null when it is another class.
        template <typename T> static bool TryGet(const std::string& key, std::shared_ptr<T>& payload)
        {
            std::shared_ptr<TPayload> stored;
            const bool present = TryGet(key, stored);
            payload = std::dynamic_pointer_cast<T>(stored);
            return present;
        }

        // Forgets the registration (test fixtures).
        static void ResetInstance() { m_Instance = nullptr; }

        // --- authoring ---

        // Files a payload under the key, replacing one there.
        void SetPayload(std::string key, std::shared_ptr<TPayload> payload)
        {
            Entry entry{key, std::move(payload)};
            m_Lookup.insert_or_assign(std::move(key), std::move(entry));
        }
        size_t Count() const { return m_Lookup.size(); }
        const std::vector<Entry>& Entries() const { return m_Entries; }

        void OnAfterDeserialize()
        {
            m_Lookup.clear();
            for (const Entry& entry : m_Entries)
                m_Lookup.insert_or_assign(entry.Key, entry);
        }

        void OnBeforeSerialize()
        {
            if (m_Entries.size() != m_Lookup.size())
                m_Entries = std::vector<Entry>(m_Lookup.size());
            size_t index = 0;
            for (const auto& [key, entry] : m_Lookup)
                m_Entries[index++] = entry;
            std::sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
        }

    protected:
        PayloadCatalogue() = default;
        PayloadCatalogue(const PayloadCatalogue& other)
            : Engine::DataAsset(other), m_Entries(other.m_Entries), m_Lookup(other.m_Lookup)
        {
        }

        // Indexes the saved entries and registers the catalogue unless one is registered.
        void Awake() override
        {
            OnAfterDeserialize();
            if (m_Instance == nullptr)
                m_Instance = this;
            else if (m_Instance != this)
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<TCatalogue>().Warning(
                    "A second {} ('{}') is not used: '{}' is registered.", Engine::DemangledName(typeid(TCatalogue)),
                    Name(), m_Instance->Name());
        }

        std::vector<Entry> m_Entries;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<PayloadCatalogue>("PayloadCatalogue")
                .Field("m_Entries", &PayloadCatalogue::m_Entries);
        }

        static const PayloadCatalogue& Registered()
        {
            if (m_Instance == nullptr)
                throw std::logic_error("No " + Engine::DemangledName(typeid(TCatalogue)) +
                                       " is loaded: its holder in the first scene loads it before any lookup.");
            return *m_Instance;
        }

        std::unordered_map<std::string, Entry> m_Lookup;
        static inline PayloadCatalogue* m_Instance = nullptr;
    };
} // namespace Scripts::Runtime
