#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/MapInteractableObject.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapInstance;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Interaction
{
    class IPingable;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A gate that opens by itself once a fixed set of other map objects has been used up; until
    // then a tap only draws attention to it. Progress shows as "done/total".
    class QuestGateBehaviour : public Engine::Behaviour<QuestGateBehaviour>,
                               public IInteractionBehaviour,
                               public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(QuestGateBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void Setup(IInteractable* interactable) override;
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        bool IsQuestComplete() const { return DoneQuests() == m_TotalQuests; }
        int32_t DoneQuests() const { return static_cast<int32_t>(m_DoneQuests.size()); }
        int32_t TotalQuests() const { return m_TotalQuests; }

        // May be missing.
        Engine::ObjectRef<Engine::UI::Text> m_QuestCountText;
        std::vector<Engine::ObjectRef<MapInteractableObject>> m_QuestInteractables;

    protected:
        void OnDestroy() override;

    private:
        void OnMapLoaded(int32_t mapId, Map::MapInstance* map);
        void OnInteractableExhausted(int32_t id);
        void CalculateCompleteQuests();
        void RefreshText();
        void Unsubscribe();

        IInteractable* m_Interactable = nullptr;
        Map::IMapService* m_MapService = nullptr;
        std::vector<IPingable*> m_Pingables;
        // The ids of the entries used up: an id counts once, however often it is reported.
        std::set<int32_t> m_DoneQuests;
        int32_t m_TotalQuests = 0;
        bool m_Subscribed = false;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
