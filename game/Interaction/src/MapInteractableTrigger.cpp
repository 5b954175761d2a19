/*
 * Carries a walk-in map trigger through set-up, use and destruction: the base is initialized
 * before the steps receive the context, and destruction is announced before the steps are shut
 * down.
 */
#include "game/Interaction/MapInteractableTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Interaction
{
    void MapInteractableTrigger::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        InteractableTrigger::Initialize();
        InitializeSteps(context);
    }

    void MapInteractableTrigger::DeInitialize()
    {
        DeInitializeSteps();
        m_OnDestroyed->Clear();
    }

    void MapInteractableTrigger::SetInteractionPoint(Engine::Vector3 position)
    {
        // There is no separate interaction point to move, so the whole scene object goes to the
        // position.
        if (Owner() != nullptr)
            Owner()->GetTransform()->SetPosition(position);
    }

    void MapInteractableTrigger::Exhaust()
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::EXHAUST_INTERACTABLE, m_Id);
    }

    void MapInteractableTrigger::OnDestroy()
    {
        // Told first, because DeInitialize empties the subscriber list.
        m_OnDestroyed->Invoke(this);
        DeInitialize();
    }
} // namespace Scripts::Runtime::Interaction
