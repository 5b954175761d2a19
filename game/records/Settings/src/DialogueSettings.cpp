/*
 * Builds lookup maps over the dialogue data and links dialogue lines to their characters.
 * CharacterMap, DialogueMap and the lines hold addresses of elements in Characters and Dialogues,
 * so those elements must stay in place while the links are in use. Duplicate keys and unknown
 * characters throw and end the initialization.
 */
#include "game/Settings/DialogueSettings.h"

#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    void DialogueCharacter::Initialize()
    {
        // Cleared first so that a second run does not meet its own earlier entries as duplicates.
        Poses.clear();
        for (const auto& pose : m_Poses)
            if (!Poses.emplace(pose.Type, pose).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: pose " +
                                            std::to_string(static_cast<int>(pose.Type)) + " of " + Name);
    }

    void DialogueData::Setup(const std::map<std::string, DialogueCharacter*>& characters)
    {
        // A line without a character key is allowed and keeps Character as it was.
        if (m_CharacterKey.Value.empty())
            return;
        auto found = characters.find(m_CharacterKey.Value);
        if (found == characters.end())
            throw std::invalid_argument("The given key '" + m_CharacterKey.Value +
                                        "' was not present in the dictionary.");
        Character = found->second;
    }

    void DialogueSettings::Initialize(std::string parentName,
                                      Korvel::Framework::Settings::SettingContext* settingContext)
    {
        SettingObject::Initialize(std::move(parentName), settingContext);
        CharacterMap.clear();
        // Characters come before dialogues because Setup looks up each line's key in CharacterMap,
        // which has to be complete by then.
        for (auto& character : Characters)
        {
            character.Initialize();
            if (!CharacterMap.emplace(character.Name, &character).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + character.Name +
                                            " in " + GetName());
        }
        DialogueMap.clear();
        for (auto& segment : Dialogues)
        {
            for (auto& line : segment.DialogueData)
                line.Setup(CharacterMap);
            if (!DialogueMap.emplace(segment.Key, &segment).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + segment.Key +
                                            " in " + GetName());
        }
    }
} // namespace Scripts::Runtime::Settings
