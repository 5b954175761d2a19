#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/JsonFwd.h"
#include "framework/Settings/ISetting.h"

#include <any>
#include <memory>
#include <string>

namespace Scripts::Runtime::Settings
{
    // One entry of an asset-reference collection: a name, a short id and the address of the
    // record's asset, which is loaded on first use.
    class AddressableSettingEntry : public virtual Korvel::Framework::Settings::ISettingObject
    {
    public:
        ENGINE_DECLARE_BASES(AddressableSettingEntry, Korvel::Framework::Settings::ISettingObject);

        using Guid = Korvel::Framework::Settings::Guid;
        using SettingContext = Korvel::Framework::Settings::SettingContext;

        AddressableSettingEntry() = default;
        AddressableSettingEntry(std::string name, const Guid& guid, Engine::AssetRef reference);

        const std::string& Name() const { return m_Name; }
        const Engine::AssetRef& Reference() const { return m_Reference; }
        // Designer data the collection found for the asset's key; empty when none.
        const std::any& Payload() const { return m_Payload; }
        void SetPayload(std::any payload) { m_Payload = std::move(payload); }

        // The record: loaded (blocking) on first use and initialized with the entry's name and
        // context. Null when the reference is empty or nothing was loaded.
        Korvel::Framework::Settings::ISettingObject* Setting();

        std::string GetName() const override { return m_Name; }
        Guid GetGuid() const override { return m_Id; }
        const Engine::TypeInfo& GetSettingType() const override
        {
            return Engine::TypeInfo::Of<AddressableSettingEntry>();
        }
        // Renames the entry and its record (loading it).
        void SetName(std::string name) override;
        void SetGuid(const Guid& guid) override { m_Id = guid; }
        // Not supported: std::logic_error.
        void SetGuid(const Guid& guid, std::string text) override;
        // Keeps the context only.
        void Initialize(std::string parentName, SettingContext* settingContext) override;
        void OnLoaded() override {}
        // De-initializes and releases a loaded record; forgets it and the context.
        void DeInitialize() override;

        // Before the entry is written: the short form of its id.
        void OnBeforeSerialize();
        // After it is read: a blank short id is no id; a malformed one throws.
        void OnAfterDeserialize();

    private:
        friend struct Engine::Reflect::JsonConverter<AddressableSettingEntry>;

        std::string m_Name;
        // The short id as stored.
        std::string m_Guid;
        Engine::AssetRef m_Reference;

        Guid m_Id;
        std::any m_Payload;
        std::shared_ptr<Korvel::Framework::Settings::ISettingObject> m_SettingObject;
        SettingContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::Settings

// {"m_Name": "...", "m_Guid": "<short id>", "m_Reference": "<address>"}
template <> struct Engine::Reflect::JsonConverter<Scripts::Runtime::Settings::AddressableSettingEntry>
{
    static void Write(const Scripts::Runtime::Settings::AddressableSettingEntry& entry, Json::Any& out);
    static void Read(const Json::Any& in, Scripts::Runtime::Settings::AddressableSettingEntry& entry);
};
