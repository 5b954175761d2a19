#pragma once

#include "framework/Settings/ISettingsCollection.h"
#include "framework/Settings/SettingsID.h"

#include "engine/core/InsertionOrderedMap.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Settings
{
    // The variant group a load chose: its index in the manager's group list (-1 when the
    // name is not listed) and its name.
    struct VariantGroup
    {
        int32_t Id = -1;
        std::string Name;

        friend bool operator==(const VariantGroup&, const VariantGroup&) = default;
    };

    // An empty id asked of a type that has settings.
    class InvalidSettingIdException : public std::invalid_argument
    {
    public:
        explicit InvalidSettingIdException(const std::type_info& type);
    };

    // The lookup of loaded settings: every setting is filed under its own class, under the
    // interfaces it implements and under its base classes below the record bases, each type
    // keeping its settings by id in registration order.
    //
    // It holds no ownership: the settings tree (or whoever added a setting) keeps each setting
    // alive while it is filed.
    class SettingContext : public ISettingsContext
    {
    public:
        explicit SettingContext(std::optional<VariantGroup> activeVariantGroup = std::nullopt);

        std::optional<VariantGroup> ActiveVariantGroup;

        // Files the setting; a setting with the same id under the same type replaces the earlier
        // one in its place. With a parent, also records it as the parent of the setting's id
        // and, where none is recorded yet, of the setting's class and base classes.
        void Register(ISettingObject* settings, ISettingsCollection* parent);
        // Unfiles this setting from every type it was filed under; other settings of those
        // types stay.
        void UnRegister(ISettingObject* settings);

        // The first setting filed under the type (a lazily loaded one is loaded first), or null.
        ISettingObject* Get(const std::type_info& type);
        bool TryGet(const std::type_info& type, ISettingObject*& settings);
        // With settings filed under the type: an empty id throws InvalidSettingIdException,
        // another id gives its setting (loaded lazily). Otherwise false with null.
        bool TryGet(const std::type_info& type, const Guid& id, ISettingObject*& settings);
        // The collection that holds the setting, by its id.
        bool TryGetParent(const ISettingObject* settings, ISettingsCollection*& parent) const;
        bool TryGetActiveVariantGroup(VariantGroup& group) const;

        template <typename TSetting> TSetting* Get() { return dynamic_cast<TSetting*>(Get(typeid(TSetting))); }

        // Every setting filed under the type, in registration order, each loaded lazily first;
        // no value (not an empty list) when none is filed.
        template <typename TSetting> std::optional<std::vector<TSetting*>> GetAll()
        {
            const auto* filed = Filed(typeid(TSetting));
            if (filed == nullptr)
                return std::nullopt;
            std::vector<ISettingObject*> snapshot;
            snapshot.reserve(filed->Count());
            for (const auto& [id, settings] : *filed)
                snapshot.push_back(settings);
            std::vector<TSetting*> all;
            all.reserve(snapshot.size());
            for (ISettingObject* settings : snapshot)
                all.push_back(dynamic_cast<TSetting*>(LoadLazily(settings)));
            return all;
        }

        template <typename TSetting> TSetting* Get(const Guid& id)
        {
            ISettingObject* settings = nullptr;
            TryGet(typeid(TSetting), id, settings);
            return dynamic_cast<TSetting*>(settings);
        }

        template <typename TSetting> TSetting* Get(const StructSettingsID<TSetting>& id)
        {
            return Get<TSetting>(id.GetID());
        }

        // The parent recorded for the id, else the parent recorded for the type.
        template <typename TSettings>
        bool TryGetParent(const StructSettingsID<TSettings>& id, ISettingsCollection*& settings) const
        {
            return TryGetParent(id.GetID(), typeid(TSettings), settings);
        }

    private:
        using SettingsById = Engine::InsertionOrderedMap<Guid, ISettingObject*>;

        const SettingsById* Filed(const std::type_info& type) const;
        bool TryGetParent(const Guid& id, const std::type_info& type, ISettingsCollection*& settings) const;
        static ISettingObject* LoadLazily(ISettingObject* settings);

        // All maps are probed by key only; the orders that show live in SettingsById.
        std::unordered_map<std::type_index, SettingsById> m_SettingMap;
        std::unordered_map<Guid, ISettingsCollection*> m_SettingParentMap;
        std::unordered_map<std::type_index, ISettingsCollection*> m_SettingParentTypesMap;
    };
} // namespace Korvel::Framework::Settings
