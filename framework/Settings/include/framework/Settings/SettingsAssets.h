#pragma once

#include "framework/Settings/SettingObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::Settings
{
    // A settings file that cannot be read: it names the file, the setting (by its resource
    // path) and, where one is at fault, the field.
    class SettingsLoadError : public std::runtime_error
    {
    public:
        SettingsLoadError(std::string file, std::string setting, std::string field, std::string reason);

        const std::string& File() const { return m_File; }
        const std::string& Setting() const { return m_Setting; }
        const std::string& Field() const { return m_Field; }
        const std::string& Reason() const { return m_Reason; }

    private:
        std::string m_File;
        std::string m_Setting;
        std::string m_Field;
        std::string m_Reason;
    };

    // The text of a content file by its catalogue address ("settings/Heroes"), or nothing.
    using SettingsFileReader = std::function<std::optional<std::string>(const std::string& address)>;

    // The packaged store of settings records, by resource path.
    //
    // "SettingsManager" is the root record, the file "settings/SettingsManager.json". Below
    // it, "Settings/<name>/<name>..." walks the records' "$children": a child is a record
    // written in place or the name of the file (relative to the one naming it) that holds it.
    // The assets at a path are its record and the variants in its "$variants", each named
    // after the path's last segment + "[" + group + "]". Records are made once and kept
    // until UnloadUnusedAssets finds nothing else holding them.
    //
    // Files come through the current runtime's asset catalogue unless SetReader says
    // otherwise. Malformed content throws SettingsLoadError.
    class SettingsAssets
    {
    public:
        static constexpr std::string_view ManagerAddress = "settings/SettingsManager";

        // The record at the path, when it is of the type (any type when null); else null.
        static std::shared_ptr<SettingObject> Load(std::string_view path, const Engine::TypeInfo* type);
        // The record and its variants at the path that are of the type, record first.
        static std::vector<std::shared_ptr<SettingObject>> LoadAll(std::string_view path, const Engine::TypeInfo* type);
        // Drops the records nothing else holds, and the parsed files.
        static void UnloadUnusedAssets();

        static void SetReader(SettingsFileReader reader);
        // Forgets every record, file and reader (tests).
        static void Reset();
    };
} // namespace Korvel::Framework::Settings
