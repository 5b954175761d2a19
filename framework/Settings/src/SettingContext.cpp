/*
 * Files settings objects by type and guid, and remembers the collection each one came from.
 * Register and UnRegister both work out the types from the object's reflected bases, so they touch
 * the same entries. The lookups read these maps and load a lazy setting just before handing it
 * out. The maps hold raw pointers, so a registered object has to stay alive until it is
 * unregistered.
 */
#include "framework/Settings/SettingContext.h"

#include "framework/Settings/SettingObject.h"

#include <array>

namespace Korvel::Framework::Settings
{
    namespace
    {
        // Interfaces under which nothing is filed.
        bool IsNonRegisterInterface(const Engine::TypeInfo& type)
        {
            // Types are compared by the address of their TypeInfo, here and in the checks below,
            // which relies on one TypeInfo object for each type.
            static const std::array<const Engine::TypeInfo*, 6> NonRegisterInterfaces{
                &Engine::TypeInfo::Of<ISettingObject>(),           &Engine::TypeInfo::Of<ILocatorSettings>(),
                &Engine::TypeInfo::Of<ISettingsCollection>(),      &Engine::TypeInfo::Of<ISettingsCollectionEditor>(),
                &Engine::TypeInfo::Of<ISettingsGroupCollection>(), &Engine::TypeInfo::Of<ILazyLoadedSetting>(),
            };
            for (const auto* excluded : NonRegisterInterfaces)
                if (excluded == &type)
                    return true;
            return false;
        }

        // The two record bases, where the walk up the base classes stops.
        bool IsRecordBase(const Engine::TypeInfo& type)
        {
            return &type == &Engine::TypeInfo::Of<SettingObject>() ||
                   &type == &Engine::TypeInfo::Of<SerializedSettingObject>();
        }

        // A declared base that is a settings class rather than an interface.
        bool IsSettingsClass(const Engine::TypeInfo& type)
        {
            return type.FindBase(Engine::TypeInfo::Of<SettingObject>()) != nullptr;
        }

        // One type under which a setting is filed. IsClass tells whether a parent collection is
        // recorded for the type too; for interfaces it is not.
        struct Filing
        {
            const Engine::TypeInfo* Type;
            bool IsClass;
        };

        // Puts the object's own type first, then its reflected bases in their declared order. The
        // list is worked out anew on each call instead of being stored with the setting.
        std::vector<Filing> FilingTypes(const ISettingObject& settings)
        {
            const Engine::TypeInfo& own = settings.GetSettingType();
            std::vector<Filing> types{{&own, true}};
            for (const auto& base : own.Bases())
            {
                const Engine::TypeInfo& type = *base.Type;
                // A skipped base does not end the walk, since interfaces listed after it still
                // have to be filed.
                if (&type == &Engine::TypeInfo::Of<Engine::RootType>() || IsNonRegisterInterface(type) ||
                    IsRecordBase(type))
                    continue;
                types.push_back({&type, IsSettingsClass(type)});
            }
            return types;
        }
    } // namespace

    InvalidSettingIdException::InvalidSettingIdException(const std::type_info& type)
        : std::invalid_argument("Invalid setting id for type " + Engine::Reflect::TypeNames::Simple(type))
    {
    }

    SettingContext::SettingContext(std::optional<VariantGroup> activeVariantGroup)
        : ActiveVariantGroup(std::move(activeVariantGroup))
    {
    }

    void SettingContext::Register(ISettingObject* settings, ISettingsCollection* parent)
    {
        // Null is an error here, while UnRegister lets it pass.
        if (settings == nullptr)
            throw std::invalid_argument("Value cannot be null. (Parameter 'settings')");
        const Guid id = settings->GetGuid();
        const auto types = FilingTypes(*settings);
        for (const auto& filing : types)
            m_SettingMap[filing.Type->Id()].Set(id, settings);
        // Without a parent the setting is still filed, and a parent recorded earlier for the same
        // guid stays as it was.
        if (parent == nullptr)
            return;
        // By guid the latest parent wins, but by type the first one stays, because try_emplace
        // leaves an existing key alone. If a knight comes from Units and then an archer from
        // Others, their shared class keeps Units as its parent.
        m_SettingParentMap[id] = parent;
        for (const auto& filing : types)
            if (filing.IsClass)
                m_SettingParentTypesMap.try_emplace(filing.Type->Id(), parent);
    }

    void SettingContext::UnRegister(ISettingObject* settings)
    {
        if (settings == nullptr)
            return;
        const Guid id = settings->GetGuid();
        for (const auto& filing : FilingTypes(*settings))
        {
            auto found = m_SettingMap.find(filing.Type->Id());
            if (found == m_SettingMap.end())
                continue;
            // Another object may have taken over this guid since. Comparing the pointers keeps
            // that newer setting in place when the older one is unregistered.
            ISettingObject* const* filed = found->second.TryGet(id);
            if (filed != nullptr && *filed == settings)
                found->second.Remove(id);
            // With the last setting gone the type counts as never filed, so a lookup with an empty
            // id answers false again instead of throwing.
            if (found->second.Empty())
                m_SettingMap.erase(found);
        }
        if (auto parent = m_SettingParentMap.find(id); parent != m_SettingParentMap.end())
        {
            // The parent is kept by guid, not by object. It has to stay while another object with
            // the same guid is still filed under one of these types.
            bool stillFiled = false;
            for (const auto& filing : FilingTypes(*settings))
                if (auto found = m_SettingMap.find(filing.Type->Id()); found != m_SettingMap.end())
                    stillFiled = stillFiled || found->second.ContainsKey(id);
            if (!stillFiled)
                m_SettingParentMap.erase(parent);
        }
    }

    // Gives null for a type without settings, so a caller with a non-null result may read entry 0
    // without checking for an empty map.
    const SettingContext::SettingsById* SettingContext::Filed(const std::type_info& type) const
    {
        auto found = m_SettingMap.find(std::type_index(type));
        return found != m_SettingMap.end() && !found->second.Empty() ? &found->second : nullptr;
    }

    // Runs on each successful lookup, not just the first. A setting that is not lazy fails the
    // cast and is returned as it is.
    ISettingObject* SettingContext::LoadLazily(ISettingObject* settings)
    {
        if (auto* lazy = dynamic_cast<ILazyLoadedSetting*>(settings))
            lazy->Load();
        return settings;
    }

    ISettingObject* SettingContext::Get(const std::type_info& type)
    {
        ISettingObject* settings = nullptr;
        TryGet(type, settings);
        return settings;
    }

    // Without an id the answer is the first entry filed under the type, in registration order.
    bool SettingContext::TryGet(const std::type_info& type, ISettingObject*& settings)
    {
        settings = nullptr;
        const auto* filed = Filed(type);
        if (filed == nullptr)
            return false;
        settings = LoadLazily(filed->EntryAt(0).second);
        return true;
    }

    bool SettingContext::TryGet(const std::type_info& type, const Guid& id, ISettingObject*& settings)
    {
        settings = nullptr;
        const auto* filed = Filed(type);
        if (filed == nullptr)
            return false;
        // This check comes after the one for the type on purpose: an empty id throws only when
        // something is filed under the type. With nothing filed, the answer is false for every id.
        if (id.IsEmpty())
            throw InvalidSettingIdException(type);
        ISettingObject* const* found = filed->TryGet(id);
        if (found == nullptr)
            return false;
        settings = LoadLazily(*found);
        return true;
    }

    bool SettingContext::TryGetParent(const ISettingObject* settings, ISettingsCollection*& parent) const
    {
        parent = nullptr;
        if (settings == nullptr)
            return false;
        auto found = m_SettingParentMap.find(settings->GetGuid());
        if (found == m_SettingParentMap.end())
            return false;
        parent = found->second;
        return true;
    }

    // A parent recorded for the guid itself goes first. Otherwise the first parent seen for
    // exactly this type is used, so even an id that was never registered can get an answer.
    bool SettingContext::TryGetParent(const Guid& id, const std::type_info& type, ISettingsCollection*& settings) const
    {
        if (auto found = m_SettingParentMap.find(id); found != m_SettingParentMap.end())
        {
            settings = found->second;
            return true;
        }
        if (auto found = m_SettingParentTypesMap.find(std::type_index(type)); found != m_SettingParentTypesMap.end())
        {
            settings = found->second;
            return true;
        }
        settings = nullptr;
        return false;
    }

    bool SettingContext::TryGetActiveVariantGroup(VariantGroup& group) const
    {
        // When there is no active group the caller's value is left untouched, unlike the lookups
        // above, which reset their result to null.
        if (!ActiveVariantGroup.has_value())
            return false;
        group = *ActiveVariantGroup;
        return true;
    }
} // namespace Korvel::Framework::Settings
