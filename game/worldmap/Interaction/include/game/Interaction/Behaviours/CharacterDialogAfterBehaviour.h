#pragma once

#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Popups/CharacterDialogData.h"
#include "game/Utils/AuthoringAttributes.h"

#include <memory>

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
    // A character dialogue read after the object's interaction, under the step's condition: the
    // named segment of the dialogue settings, else the definition asset's dialogue, else the one
    // written on the component.
    class CharacterDialogAfterBehaviour
        : public Engine::Behaviour<CharacterDialogAfterBehaviour, ConditionalAfterBehaviour>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CharacterDialogAfterBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        Screens::Popups::CharacterDialogData m_CharacterDialogData;
        std::shared_ptr<Screens::Popups::CharacterDialogDefinition> m_CharacterDialogDefinition;
        Utils::SelectableString m_DialogueSegment;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
