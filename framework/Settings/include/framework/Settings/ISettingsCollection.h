#pragma once

#include "framework/Settings/ISetting.h"

#include <unordered_map>
#include <vector>

namespace Korvel::Framework::Settings
{
    // Marker of what a locator of settings holds.
    class ILocatorSettings
    {
    public:
        virtual ~ILocatorSettings() = default;
    };

    // Marker of the settings context.
    class ISettingsContext
    {
    public:
        virtual ~ISettingsContext() = default;
    };

    // Marker of a collection that groups variants.
    class ISettingsGroupCollection
    {
    public:
        virtual ~ISettingsGroupCollection() = default;
    };

    // A settings node holding children.
    class ISettingsCollection : public virtual ILocatorSettings, public virtual ISettingObject
    {
    public:
        ENGINE_DECLARE_BASES(ISettingsCollection, ILocatorSettings, ISettingObject);

        virtual int GetChildCount() const = 0;
        virtual std::vector<Guid> GetChildKeys() const = 0;
        // The child with the id, or null.
        virtual ISettingObject* GetChild(const Guid& id) = 0;
        // The index-th child in load order.
        virtual ISettingObject* operator[](int index) = 0;
        virtual void ValidateData() = 0;
        virtual bool CanAddChild() const = 0;
    };

    // A collection that also answers for every node below it.
    class ISubChildCollection
    {
    public:
        virtual ~ISubChildCollection() = default;

        // A descendant with the id, or null.
        virtual ISettingObject* GetSubChild(const Guid& id) = 0;
        // Adds this collection's children (and theirs, recursively) to the map.
        virtual void RegisterSubChild(std::unordered_map<Guid, ISettingObject*>& map) = 0;
    };

    class ISettingsCollectionEditor : public virtual ISettingsCollection
    {
    public:
        ENGINE_DECLARE_BASES(ISettingsCollectionEditor, ISettingsCollection);

        virtual void RebuildSubChildCollection() = 0;
    };

    // A setting that postpones its initialization to its first lookup.
    class ILazyLoadedSetting
    {
    public:
        virtual ~ILazyLoadedSetting() = default;

        // Initializes now; false when it was initialized already.
        virtual bool Load() = 0;
    };
} // namespace Korvel::Framework::Settings
