/*
 * Opens a gate once a list of map interactables has been used up, and shows the progress as text.
 * A loaded map causes a full recount; after that, each message about an exhausted interactable of
 * the list adds its id to the same set of finished quests. When such a message completes the set,
 * the gate interacts with its own interactable by itself, whereas a recount only updates the text.
 * Setup supplies that interactable and the total.
 */
#include "game/MapGates/QuestGateBehaviour.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/IPingable.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickupResult.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Korvel::Framework::Core::Messages;
    using Channels = Events::ChannelId::Map;

    void QuestGateBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
        m_Pingables = Owner()->GetComponentsInChildren<IPingable>();
        // The flag lets Initialize run again, refreshing the service and the pingables, without
        // registering the handlers twice.
        if (!m_Subscribed)
        {
            Messages::Subscribe(Channels::MAP_LOADED, {this, &QuestGateBehaviour::OnMapLoaded});
            Messages::Subscribe(Channels::EXHAUST_INTERACTABLE, {this, &QuestGateBehaviour::OnInteractableExhausted});
            m_Subscribed = true;
        }
    }

    void QuestGateBehaviour::DeInitialize()
    {
        Unsubscribe();
    }

    void QuestGateBehaviour::OnDestroy()
    {
        Unsubscribe();
    }

    void QuestGateBehaviour::Unsubscribe()
    {
        // DeInitialize and OnDestroy both end here, so whichever comes second must find nothing
        // left to remove.
        if (!m_Subscribed)
            return;
        Messages::Unsubscribe(Channels::MAP_LOADED, {this, &QuestGateBehaviour::OnMapLoaded});
        Messages::Unsubscribe(Channels::EXHAUST_INTERACTABLE, {this, &QuestGateBehaviour::OnInteractableExhausted});
        m_Subscribed = false;
    }

    void QuestGateBehaviour::Setup(IInteractable* interactable)
    {
        m_Interactable = interactable;
        // Destroyed entries stay in this total, so the recount has to give them a place among the
        // finished ones or the gate could not complete.
        m_TotalQuests = static_cast<int32_t>(m_QuestInteractables.size());
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> QuestGateBehaviour::OnInteraction(IInteractable*)
    {
        if (IsQuestComplete())
            co_return std::make_shared<PickupResult>();
        for (IPingable* pingable : m_Pingables)
            pingable->Ping();
        co_return InteractionResult::Empty(false);
    }

    void QuestGateBehaviour::OnMapLoaded(int32_t, Map::MapInstance*)
    {
        CalculateCompleteQuests();
    }

    void QuestGateBehaviour::CalculateCompleteQuests()
    {
        const Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        const Map::Data::MapData* data = map != nullptr ? map->Data() : nullptr;
        m_DoneQuests.clear();
        for (size_t i = 0; i < m_QuestInteractables.size(); ++i)
        {
            const MapInteractableObject* quest = m_QuestInteractables[i].Get();
            // A destroyed entry has no id left: it counts by its place in the list.
            const int32_t id = quest != nullptr ? quest->Id() : -1 - static_cast<int32_t>(i);
            const bool active = quest != nullptr && data != nullptr &&
                                std::find(data->ActiveInteractables.begin(), data->ActiveInteractables.end(), id) !=
                                    data->ActiveInteractables.end();
            // With ids 5 and 8, a destroyed third entry and only 8 active, the set becomes 5 and
            // -3. Without map data no entry is active, so the whole list counts as finished.
            if (!active)
                m_DoneQuests.insert(id);
        }
        RefreshText();
    }

    void QuestGateBehaviour::OnInteractableExhausted(int32_t id)
    {
        const bool ours = std::any_of(m_QuestInteractables.begin(), m_QuestInteractables.end(),
                                      [id](const Engine::ObjectRef<MapInteractableObject>& quest)
                                      { return quest.Get() != nullptr && quest->Id() == id; });
        // Inserting an id that is already in the set reports false, so a repeated message neither
        // redraws the text nor interacts a second time.
        if (!ours || !m_DoneQuests.insert(id).second)
            return;
        RefreshText();
        if (IsQuestComplete() && m_Interactable != nullptr)
            m_Interactable->Interact();
    }

    void QuestGateBehaviour::RefreshText()
    {
        if (Engine::UI::Text* text = m_QuestCountText.Get())
            text->SetText(std::to_string(DoneQuests()) + "/" + std::to_string(m_TotalQuests));
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
