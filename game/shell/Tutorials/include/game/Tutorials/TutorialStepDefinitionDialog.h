#pragma once

#include "framework/TutorialManager/TutorialDefinition.h"
#include "game/Popups/CharacterDialogDefinition.h"

#include <memory>

namespace Scripts::Runtime::Tutorials
{
    // A step definition that also holds the character dialogue its step shows.
    class TutorialStepDefinitionDialog : public Korvel::Framework::TutorialManager::TutorialStepDefinition
    {
    public:
        // None for a step without a dialogue.
        std::shared_ptr<const Screens::Popups::CharacterDialogDefinition> CharacterDialogDefinition;
    };
} // namespace Scripts::Runtime::Tutorials
