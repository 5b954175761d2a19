#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Popups/CampfirePopupData.h"
#include "game/Utils/AuthoringAttributes.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // One chapter of a campfire as the designer writes it.
    struct CampfireSegment
    {
        Korvel::Framework::Localization::LocalizedTermId Name;
        std::vector<Utils::SelectableString> DialogueSegments;
    };

    // A campfire where the player replays the story's dialogues; the object's next steps wait
    // until the campfire popup is closed.
    class CampfireInteractionBehaviour : public Engine::Behaviour<CampfireInteractionBehaviour>,
                                         public IInteractionBehaviour,
                                         public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CampfireInteractionBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // The chapters with at least one named dialogue, each with its named keys in order.
        Screens::Popups::CampfirePopupData PopupData() const;

        std::vector<CampfireSegment> m_Segments;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Interaction::Behaviours::CampfireSegment>()
{
    using T = Scripts::Runtime::Interaction::Behaviours::CampfireSegment;
    return Record<T>("CampfireSegment").Field("Name", &T::Name).Field("DialogueSegments", &T::DialogueSegments);
}
