#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Popups/CharacterDialogData.h"
#include "game/Utils/AuthoringAttributes.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Screens::Popups
{
    class CharacterDialogDefinition;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Plays a character dialogue when the hero reaches the object: a segment of the dialogue
    // settings when one is named, else the dialogue of the definition asset, else the one written
    // on the component. The object's next steps wait until it has been read.
    class CharacterDialogTriggerBehaviour : public Engine::Behaviour<CharacterDialogTriggerBehaviour>,
                                            public IInteractionBehaviour,
                                            public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CharacterDialogTriggerBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // Each line of the segment in a popup of its own, one after another; an unknown key shows
        // nothing. A line whose speaker has neither its pose nor a base pose fails.
        Engine::Task<std::shared_ptr<IInteractionResult>> ShowDialogSegment(std::string segmentKey);

        Screens::Popups::CharacterDialogData m_CharacterDialogData;
        std::shared_ptr<Screens::Popups::CharacterDialogDefinition> m_CharacterDialogDefinition;
        Utils::SelectableString m_DialogueSegment;

    private:
        Korvel::Framework::Screens::IScreenHolder& Holder() const;

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
