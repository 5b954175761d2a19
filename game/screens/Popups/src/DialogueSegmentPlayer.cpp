/*
 * Plays a stored dialogue as a chain of popups, one per line, each awaited until it hides before
 * the next is shown. PlayOrShow is the wider entry: a non-empty segment key goes to Play, and
 * otherwise one popup is shown from ready data.
 */
#include "game/Popups/DialogueSegmentPlayer.h"

#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/Popups/CharacterDialogDefinition.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Settings/DialogueSettings.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    // The key is taken by value because it is still read after suspensions, while the holder is a
    // reference and must outlive the task. True means the loop ran to its end, which also holds
    // for a segment with no lines.
    Engine::Task<bool> DialogueSegmentPlayer::Play(Korvel::Framework::Screens::IScreenHolder& holder,
                                                   std::string segmentKey)
    {
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::DialogueSettings>();
        if (settings == nullptr)
            co_return false;
        const auto found = settings->DialogueMap.find(segmentKey);
        // An unknown key or a null entry shows nothing and gives false, unlike a malformed line,
        // which throws.
        if (found == settings->DialogueMap.end() || found->second == nullptr)
            co_return false;
        // The segment stays with the settings while it is read; the lines are copied first.
        const std::vector<Settings::DialogueData> lines = found->second->DialogueData;
        for (const Settings::DialogueData& line : lines)
        {
            const Settings::DialogueCharacter* character = line.Character;
            if (character == nullptr)
                throw std::invalid_argument("The dialogue '" + segmentKey + "' has a line without a speaker");
            // A pose the speaker lacks falls back to Base. The throw below comes only when Base is
            // absent too, and by then the earlier lines have already been shown.
            auto pose = character->Poses.find(line.Pose);
            if (pose == character->Poses.end())
                pose = character->Poses.find(Settings::PoseType::Base);
            if (pose == character->Poses.end())
                throw std::invalid_argument("The speaker '" + character->Name + "' of the dialogue '" + segmentKey +
                                            "' has no base pose");
            CharacterDialogData data;
            // Both sides get the same speaker, so the side flag sent with the line cannot land on
            // an empty name or icon.
            data.PlayerIcon = pose->second.Visual;
            data.OpponentIcon = pose->second.Visual;
            data.PlayerNameLoc = character->LocalizedName;
            data.OpponentNameLoc = character->LocalizedName;
            data.DialogLines.push_back({line.DialogueLine, line.AudioClip, line.IsOnLeft});
            auto operation = holder.Show(CharacterDialogPopup::ID, std::move(data), true);
            co_await operation->WaitForHide();
        }
        co_return true;
    }

    Engine::Task<> DialogueSegmentPlayer::PlayOrShow(Korvel::Framework::Screens::IScreenHolder& holder,
                                                     std::string segmentKey, CharacterDialogData data,
                                                     const CharacterDialogDefinition* definition)
    {
        if (!segmentKey.empty())
        {
            Engine::Task<bool> reading = Play(holder, std::move(segmentKey));
            co_await reading;
            co_return;
        }
        // A definition wins over the data argument and is copied, as it is only read through a
        // const pointer.
        auto operation = holder.Show(CharacterDialogPopup::ID,
                                     definition != nullptr ? definition->DialogData : std::move(data), true);
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Screens::Popups
