/*
 * Uncovers an area of the world map around the place where the owner stood when Initialize ran,
 * and answers with a PickupResult. The position is taken once, so moving the owner later does not
 * shift the area.
 */
#include "game/Interaction/Behaviours/RevealMapInteractionBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void RevealMapInteractionBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<IInteractionMap>();
        if (Owner() != nullptr)
            m_RevealPosition = Owner()->GetTransform()->Position();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> RevealMapInteractionBehaviour::OnInteraction(IInteractable*)
    {
        // The null test must stay first, since the next one calls through the service.
        if (m_MapService == nullptr || !m_MapService->IsWorldMapLoaded() || IsGuarded())
            co_return InteractionResult::Empty(true);
        m_MapService->RevealArea(m_RevealPosition, m_RevealSize);
        co_return std::make_shared<PickupResult>();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
