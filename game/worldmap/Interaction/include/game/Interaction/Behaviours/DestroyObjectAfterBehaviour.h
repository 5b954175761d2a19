#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"
#include "game/Interaction/ExhaustSource.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/MapInteractableObjectVisual.h"

#include <vector>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Removes what is left of a used object: the listed scene objects, or what its visual names,
    // or, with neither, the whole map object. A map loaded with the object used up removes them
    // again, unless told not to.
    class DestroyObjectAfterBehaviour
        : public Engine::Behaviour<DestroyObjectAfterBehaviour, ConditionalAfterBehaviour>,
          public Boothstrap::IInitializableContext,
          public IInteractableProgressTarget
    {
    public:
        ENGINE_DECLARE_BASES(DestroyObjectAfterBehaviour, Boothstrap::IInitializableContext);

        static constexpr int32_t LoadPriority = 999;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        int32_t ProcessPriority() const override { return LoadPriority; }
        void LoadProgress(IInteractableProgressData& progress, IInteractable& target) override;
        bool IsPartOfTotalProgress() const override { return m_IsPartOfTotalProgress; }
        virtual void Remove(IInteractable* interactable, ExhaustSource source);

        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Objects;
        bool m_IsPartOfTotalProgress = true;
        bool m_DontLoadFromProgress = false;
        bool m_DestroyDelayedVisual = false;
        Engine::ObjectRef<MapInteractableObjectVisual> m_MapInteractableObjectVisual;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
