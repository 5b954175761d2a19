#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Settings/SettingObject.h"
#include "game/Utils/AuthoringAttributes.h"

#include <map>
#include <string>
#include <vector>

namespace Scripts::Runtime::Settings
{
    enum class PoseType
    {
        Base = 0,
    };

    // A speaker of the dialogues, with a portrait per pose.
    struct DialogueCharacter
    {
        struct Pose
        {
            PoseType Type = PoseType::Base;
            Engine::AssetRef Visual;
        };

        // The key the lines name the speaker by.
        std::string Name;
        Korvel::Framework::Localization::LocalizedTermId LocalizedName;
        std::vector<Pose> m_Poses;
        std::map<PoseType, Pose> Poses;

        // Indexes the poses by type; a second pose of one type is std::invalid_argument.
        void Initialize();
    };

    // One spoken line.
    struct DialogueData
    {
        Scripts::Runtime::Utils::SelectableString m_CharacterKey;
        bool IsOnLeft = false;
        Korvel::Framework::Localization::LocalizedTermId DialogueLine;
        Engine::AssetRef AudioClip;
        PoseType Pose = PoseType::Base;
        // The speaker, resolved from the character key; null while the key is empty.
        const DialogueCharacter* Character = nullptr;

        // A key that names no character is std::invalid_argument.
        void Setup(const std::map<std::string, DialogueCharacter*>& characters);
    };

    // A keyed conversation: its lines in speaking order.
    struct DialogueSegment
    {
        std::string Key;
        Korvel::Framework::Localization::LocalizedTermId Name;
        std::vector<Scripts::Runtime::Settings::DialogueData> DialogueData;
    };

    // The characters and dialogue segments (settings "DialogueSettings"), indexed by name and
    // by key (case-sensitive) when the settings are initialized.
    class DialogueSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(DialogueSettings, Korvel::Framework::Settings::SettingObject);

        std::vector<DialogueCharacter> Characters;
        std::vector<DialogueSegment> Dialogues;
        std::map<std::string, DialogueCharacter*> CharacterMap;
        std::map<std::string, DialogueSegment*> DialogueMap;

        // A repeated character name or segment key, a repeated pose, or a line naming an
        // unknown character stops it with std::invalid_argument.
        void Initialize(std::string parentName, Korvel::Framework::Settings::SettingContext* settingContext) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = DialogueSettings;
            return Engine::Reflect::Record<T>("DialogueSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Characters", &T::Characters)
                .Field("Dialogues", &T::Dialogues);
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::DescribeEnum<Scripts::Runtime::Settings::PoseType>()
{
    using E = Scripts::Runtime::Settings::PoseType;
    return Enum<E>("PoseType").Value("Base", E::Base);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::DialogueCharacter::Pose>()
{
    using T = Scripts::Runtime::Settings::DialogueCharacter::Pose;
    return Record<T>("Pose").Field("Type", &T::Type).Field("Visual", &T::Visual);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::DialogueCharacter>()
{
    using T = Scripts::Runtime::Settings::DialogueCharacter;
    return Record<T>("DialogueCharacter")
        .Field("Name", &T::Name)
        .Field("LocalizedName", &T::LocalizedName)
        .Field("_poses", &T::m_Poses);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::DialogueData>()
{
    using T = Scripts::Runtime::Settings::DialogueData;
    return Record<T>("DialogueData")
        .Field("_characterKey", &T::m_CharacterKey)
        .Field("IsOnLeft", &T::IsOnLeft)
        .Field("DialogueLine", &T::DialogueLine)
        .Field("AudioClip", &T::AudioClip)
        .Field("Pose", &T::Pose);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::DialogueSegment>()
{
    using T = Scripts::Runtime::Settings::DialogueSegment;
    return Record<T>("DialogueSegment")
        .Field("Key", &T::Key)
        .Field("Name", &T::Name)
        .Field("DialogueData", &T::DialogueData);
}
