#pragma once

#include "framework/Settings/IndexIterator.h"
#include "framework/Settings/SettingContext.h"
#include "framework/Settings/SettingObject.h"
#include "game/Settings/AddressableSettingEntry.h"

#include <any>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Settings
{
    // A settings node whose records are not loaded with the tree: it lists entries (name,
    // short id, asset address) and loads a record when something asks for it. Each entry may
    // carry designer data (a payload) found by the asset's key.
    //
    // The entries are authored and fixed once the collection is read; the context and the
    // lookup keep pointers to them.
    template <typename TSetting, typename TPayload>
    class AddressableSettingsCollection : public Korvel::Framework::Settings::SettingObject,
                                          public virtual Korvel::Framework::Settings::ISettingsCollection
    {
    public:
        KORVEL_ABSTRACT_SETTING(AddressableSettingsCollection, Korvel::Framework::Settings::SettingObject,
                                Korvel::Framework::Settings::ISettingsCollection);

        using Guid = Korvel::Framework::Settings::Guid;
        using SettingContext = Korvel::Framework::Settings::SettingContext;
        using ISettingObject = Korvel::Framework::Settings::ISettingObject;

        using Iterator = Korvel::Framework::Settings::IndexIterator<AddressableSettingsCollection, TSetting>;

        // Files every entry in the context with this collection as parent, takes its payload
        // and initializes it; then OnInitialize. A repeated entry id is std::invalid_argument.
        void Initialize(std::string parentName, SettingContext* settingContext) override
        {
            m_Path = std::move(parentName);
            m_Context = settingContext;
            RegisterEntries();
            OnInitialize();
        }

        void DeInitialize() override
        {
            OnDeinitialize();
            for (auto& entry : m_Entries)
            {
                OnEntryUnregistering(entry);
                entry.DeInitialize();
                if (m_Context != nullptr)
                    m_Context->UnRegister(&entry);
            }
            m_EntryMap.clear();
            m_Context = nullptr;
        }

        int Count() const { return static_cast<int>(m_Entries.size()); }

        // The record of the entry at the position (loading it) as a TSetting; null outside.
        TSetting* operator[](int index) override
        {
            if (index < 0 || index >= Count())
                return nullptr;
            return dynamic_cast<TSetting*>(m_Entries[static_cast<size_t>(index)].Setting());
        }

        // The record of the entry with the id (loading only that one), or null.
        TSetting* GetSetting(const Guid& id)
        {
            auto found = m_EntryMap.find(id);
            return found != m_EntryMap.end() ? dynamic_cast<TSetting*>(found->second->Setting()) : nullptr;
        }

        const TPayload* GetPayload(const Guid& id) const
        {
            auto found = m_EntryMap.find(id);
            return found != m_EntryMap.end() ? std::any_cast<TPayload>(&found->second->Payload()) : nullptr;
        }

        const std::vector<AddressableSettingEntry>& Entries() const { return m_Entries; }

        int GetChildCount() const override { return Count(); }
        std::vector<Guid> GetChildKeys() const override
        {
            std::vector<Guid> keys;
            keys.reserve(m_Entries.size());
            for (const auto& entry : m_Entries)
                keys.push_back(entry.GetGuid());
            return keys;
        }
        TSetting* GetChild(const Guid& id) override { return GetSetting(id); }
        bool CanAddChild() const override { return false; }

        // OnValidateData, then ValidateData of every entry record that is a collection
        // (which loads every record).
        void ValidateData() override
        {
            OnValidateData();
            for (auto& entry : m_Entries)
                if (auto* collection = dynamic_cast<Korvel::Framework::Settings::ISettingsCollection*>(entry.Setting()))
                    collection->ValidateData();
        }

        // Yields every entry's record in order, loading each (null for a record of another
        // class); the count is taken when the walk begins.
        Iterator begin() { return Iterator(this, 0); }
        Iterator end() { return Iterator(this, Count()); }

    protected:
        AddressableSettingsCollection() = default;
        // A copy is not initialized: it has the entries but no context and no lookup yet.
        AddressableSettingsCollection(const AddressableSettingsCollection& other)
            : Korvel::Framework::Settings::SettingObject(other), m_Entries(other.m_Entries), m_Path(other.m_Path)
        {
        }

        // The authoring folder of the records.
        virtual std::string GetAssetDirectory() const = 0;
        // Designer data for an asset key.
        virtual bool TryGetPayload(const std::string& key, TPayload& payload) = 0;
        virtual void OnInitialize() {}
        virtual void OnDeinitialize() {}
        virtual void OnValidateData() {}
        virtual void OnEntryRegistered(AddressableSettingEntry& entry) { (void)entry; }
        virtual void OnEntryUnregistering(AddressableSettingEntry& entry) { (void)entry; }

        std::vector<AddressableSettingEntry> m_Entries;
        std::string m_Path;
        SettingContext* m_Context = nullptr;
        // Probed by id only.
        std::map<Guid, AddressableSettingEntry*> m_EntryMap;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AddressableSettingsCollection>("AddressableSettingsCollection")
                .template Base<Korvel::Framework::Settings::SettingObject>()
                .Field("m_Entries", &AddressableSettingsCollection::m_Entries);
        }

        void RegisterEntries()
        {
            m_EntryMap.clear();
            for (auto& entry : m_Entries)
            {
                if (m_Context != nullptr)
                    m_Context->Register(&entry, this);
                if (!m_EntryMap.emplace(entry.GetGuid(), &entry).second)
                    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                                entry.GetGuid().ToString());
                TPayload payload{};
                if (TryGetPayload(entry.Reference().Key(), payload))
                    entry.SetPayload(std::move(payload));
                entry.Initialize(entry.Name(), m_Context);
                OnEntryRegistered(entry);
            }
        }
    };
} // namespace Scripts::Runtime::Settings
