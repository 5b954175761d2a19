/*
 * Carries a tappable map object through set-up, use and destruction, passing the game context to
 * its steps and telling the map when it is used up or gone.
 */
#include "game/Interaction/MapInteractableObject.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Interaction
{
    void MapInteractableObject::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        InteractableClickObject::Initialize();
        InitializeSteps(context);
    }

    void MapInteractableObject::DeInitialize()
    {
        DeInitializeSteps();
        // Subscribers are dropped here, so an object de-initialized early is later destroyed
        // without telling them.
        m_OnDestroyed->Clear();
    }

    void MapInteractableObject::SetInteractionPoint(Engine::Vector3 position)
    {
        if (Engine::Transform* point = m_InteractionPoint.Get())
            point->SetPosition(position);
    }

    void MapInteractableObject::Exhaust()
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::EXHAUST_INTERACTABLE, m_Id);
    }

    void MapInteractableObject::OnDestroy()
    {
        // Must come before DeInitialize, which clears the very subscribers being told.
        m_OnDestroyed->Invoke(this);
        DeInitialize();
    }
} // namespace Scripts::Runtime::Interaction
