/*
 * Plays a character dialog when its object is used. OnInteraction picks the source: a dialogue
 * segment from the settings if a key is set, else the shared definition, else the dialog stored on
 * the behaviour itself. Each path ends in ShowDialog, which opens the popup and waits until it is
 * hidden, so the interaction finishes only after the player has closed the dialog. Initialize has
 * to run first, since ShowDialog needs the locator it fetches.
 */
#include "game/Interaction/Behaviours/CharacterDialogTriggerBehaviour.h"

#include "framework/Screens/IScreenHolder.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/Popups/CharacterDialogDefinition.h"
#include "game/Screens/Popups/CharacterDialogPopup.h"
#include "game/Settings/DialogueSettings.h"

#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Screens::Popups::CharacterDialogData;
    using Screens::Popups::CharacterDialogPopup;

    void CharacterDialogTriggerBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_ScreenHolderLocator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> CharacterDialogTriggerBehaviour::OnInteraction(IInteractable*)
    {
        // A segment key wins over both other sources, even when the key turns out to be unknown;
        // there is no falling back to them.
        if (!m_DialogueSegment.Value.empty())
            co_return co_await ShowDialogSegment(m_DialogueSegment.Value);
        co_await ShowDialog(m_CharacterDialogDefinition != nullptr ? m_CharacterDialogDefinition->DialogData
                                                                   : m_CharacterDialogData);
        co_return InteractionResult::Empty(false);
    }

    // The key is taken by value so that it lives in the coroutine across the waits between lines,
    // where the error texts still need it.
    Engine::Task<std::shared_ptr<IInteractionResult>> CharacterDialogTriggerBehaviour::ShowDialogSegment(
        std::string segmentKey)
    {
        std::shared_ptr<IInteractionResult> result = InteractionResult::Empty(false);
        const auto* settings = Korvel::Framework::Settings::BaseSettingsManager::Get<Settings::DialogueSettings>();
        if (settings == nullptr)
            co_return result;
        // An unknown key or an empty entry ends the interaction quietly with the same empty result
        // as a played dialogue.
        const auto found = settings->DialogueMap.find(segmentKey);
        if (found == settings->DialogueMap.end() || found->second == nullptr)
            co_return result;
        // Each line gets its own popup, shown after the one before has closed. Lines are checked
        // as they come: if the third has no speaker, the first two have already been shown when
        // the exception is thrown.
        for (const Settings::DialogueData& line : found->second->DialogueData)
        {
            const Settings::DialogueCharacter* character = line.Character;
            if (character == nullptr)
                throw std::invalid_argument("The dialogue '" + segmentKey + "' has a line without a speaker");
            // A pose the speaker lacks falls back to Base; only a speaker without Base as well is
            // an error.
            auto pose = character->Poses.find(line.Pose);
            if (pose == character->Poses.end())
                pose = character->Poses.find(Settings::PoseType::Base);
            if (pose == character->Poses.end())
                throw std::invalid_argument("The speaker '" + character->Name + "' of the dialogue '" + segmentKey +
                                            "' has no base pose");
            CharacterDialogData data;
            // The speaker fills both the player and the opponent slot, so icon and name are right
            // on whichever side the line is placed.
            data.PlayerIcon = pose->second.Visual;
            data.OpponentIcon = pose->second.Visual;
            data.PlayerNameLoc = character->LocalizedName;
            data.OpponentNameLoc = character->LocalizedName;
            data.DialogLines.push_back({line.DialogueLine, line.AudioClip, line.IsOnLeft});
            co_await ShowDialog(std::move(data));
        }
        co_return result;
    }

    Engine::Task<> CharacterDialogTriggerBehaviour::ShowDialog(CharacterDialogData data)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        // Reached when Initialize has not run, and also when the locator has no holder to give at
        // this moment.
        if (holder == nullptr)
            throw std::logic_error("CharacterDialogTriggerBehaviour is not initialized");
        auto operation = holder->Show(CharacterDialogPopup::ID, std::move(data), true);
        co_await operation->WaitForHide();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
