#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Settings/Guid.h"

#include <string>

namespace Korvel::Framework::Settings
{
    class SettingContext;

    // A settings node's identity.
    class ISetting
    {
    public:
        virtual ~ISetting() = default;

        // The node's name; for a record, its asset name.
        virtual std::string GetName() const = 0;
        virtual Guid GetGuid() const = 0;
        // The node's own class, under which (with its bases) the context files it.
        virtual const Engine::TypeInfo& GetSettingType() const = 0;
    };

    // A node of the settings tree: named, identified, and initialized by its parent.
    class ISettingObject : public virtual ISetting
    {
    public:
        ENGINE_DECLARE_BASES(ISettingObject, ISetting);

        virtual void SetName(std::string name) = 0;
        virtual void SetGuid(const Guid& guid) = 0;
        // The id together with its short text.
        virtual void SetGuid(const Guid& guid, std::string text) = 0;
        // Called by the parent with the node's full path and the context it files into.
        virtual void Initialize(std::string parentName, SettingContext* settingContext) = 0;
        virtual void OnLoaded() = 0;
        virtual void DeInitialize() = 0;
    };
} // namespace Korvel::Framework::Settings
