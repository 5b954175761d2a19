/*
 * Keeps a setting's guid and its text form in step, and decodes the text after deserialization. A
 * failed decode is remembered in m_Error, logged, and reported as a broken guid once the object is
 * enabled.
 */
#include "framework/Settings/SettingObject.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/GuidExtensions.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Settings
{
    void SettingObject::SetName(std::string name)
    {
        Engine::Object::SetName(std::move(name));
    }

    void SettingObject::SetGuid(const Guid& guid)
    {
        m_Guid = guid;
        ID = GuidExtensions::ToShortGuid(guid);
    }

    // The text is stored unchecked, so it has to be the short form of this same guid;
    // OnAfterDeserialize decodes ID over m_Guid.
    void SettingObject::SetGuid(const Guid& guid, std::string text)
    {
        m_Guid = guid;
        ID = std::move(text);
    }

    void SettingObject::Initialize(std::string parentName, SettingContext* settingContext)
    {
        (void)parentName;
        (void)settingContext;
    }

    void SettingObject::OnLoaded() {}

    void SettingObject::DeInitialize() {}

    void SettingObject::OnAfterDeserialize()
    {
        m_Error = false;
        try
        {
            // If decoding throws, the assignment never happens and m_Guid keeps its former value.
            m_Guid = GuidExtensions::ToGuidFromShort(ID);
        }
        catch (...)
        {
            m_Error = true;
            throw;
        }
    }

    void SettingObject::CompleteDeserialization()
    {
        try
        {
            OnAfterDeserialize();
        }
        catch (const std::exception& error)
        {
            LoggingConfiguration::GetLogger<SettingObject>().Error("Exception: {}", error.what());
        }
        // For an object that is not enabled yet, the flag stays set and OnEnable makes the report.
        if (IsEnabled())
            ReportBrokenGuid();
    }

    void SettingObject::OnEnable()
    {
        ReportBrokenGuid();
    }

    std::string SettingObject::BrokenGuidMessage() const
    {
        return "Setting Object `" + Name() + "` has broken Guid!!!";
    }

    void SettingObject::ReportBrokenGuid()
    {
        if (!m_Error)
            return;
        LoggingConfiguration::GetLogger<SettingObject>().Error("{}", BrokenGuidMessage());
        // Clearing the flag limits the report to one for each failed decode, whichever caller gets
        // here first.
        m_Error = false;
    }

    std::string SerializedSettingObject::BrokenGuidMessage() const
    {
        return Name() + " has broken Guid!!!";
    }
} // namespace Korvel::Framework::Settings
