#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/ISetting.h"

#include <memory>
#include <string>

// Every settings class states its bases once, under `public:`:
//
//     class UnitSettings : public SettingObject
//     {
//     public:
//         KORVEL_SETTING(UnitSettings, SettingObject);
//         ...
//     };
//
// The context files a setting under the class it reports here and under the declared bases;
// a class without its own line would be filed as its parent. Abstract classes use
// KORVEL_ABSTRACT_SETTING, which has no copy to make.
#define KORVEL_ABSTRACT_SETTING(Self, ...)                                                                             \
    ENGINE_DECLARE_BASES(Self, __VA_ARGS__);                                                                           \
    using SettingTypeOwner = Self

#define KORVEL_SETTING(Self, ...)                                                                                      \
    const ::Engine::TypeInfo& GetSettingType() const override                                                          \
    {                                                                                                                  \
        return ::Engine::TypeInfo::Of<Self>();                                                                         \
    }                                                                                                                  \
    std::shared_ptr<::Engine::DataAsset> Clone() const override                                                        \
    {                                                                                                                  \
        return std::make_shared<Self>(*this);                                                                          \
    }                                                                                                                  \
    KORVEL_ABSTRACT_SETTING(Self, __VA_ARGS__)

namespace Korvel::Framework::Settings
{
    // The base of every ordinary settings record: a data asset with a permanent id, stored
    // as its 22-character short form in `ID` and decoded after the record is read.
    class SettingObject : public Engine::DataAsset, public virtual ISettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(SettingObject, ISettingObject);

        // The short id; the only stored id field.
        std::string ID;

        std::string GetName() const override { return Name(); }
        Guid GetGuid() const override { return m_Guid; }
        void SetName(std::string name) override;
        void SetGuid(const Guid& guid) override;
        void SetGuid(const Guid& guid, std::string text) override;
        void Initialize(std::string parentName, SettingContext* settingContext) override;
        void OnLoaded() override;
        void DeInitialize() override;

        // After the record's fields were read: decodes `ID`. A broken id is remembered (and
        // reported when the record is enabled) and the error goes on to the caller; the
        // record keeps the id it had.
        virtual void OnAfterDeserialize();
        // OnAfterDeserialize for a reader that has nowhere to send the error: it goes to the
        // console, and a broken id is reported now when the record is enabled already.
        void CompleteDeserialization();

    protected:
        SettingObject() = default;
        SettingObject(const SettingObject&) = default;

        void OnEnable() override;
        // The line a broken id is reported with.
        virtual std::string BrokenGuidMessage() const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SettingObject>("SettingObject").Field("ID", &SettingObject::ID);
        }

        void ReportBrokenGuid();

        Guid m_Guid;
        bool m_Error = false;
    };

    // A settings record whose fields may hold values the plain record cannot; it behaves as
    // SettingObject and differs only in how it reports a broken id.
    class SerializedSettingObject : public SettingObject
    {
    public:
        KORVEL_ABSTRACT_SETTING(SerializedSettingObject, SettingObject);

    protected:
        SerializedSettingObject() = default;
        SerializedSettingObject(const SerializedSettingObject&) = default;

        std::string BrokenGuidMessage() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SerializedSettingObject>("SerializedSettingObject").Base<SettingObject>();
        }
    };
} // namespace Korvel::Framework::Settings
