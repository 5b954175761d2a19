#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <cstdint>
#include <memory>

namespace Miskana::Settings
{
    class DungeonSettings;
}

namespace Scripts::Cards
{
    class IMapPromotionService;
    struct MapPromotionData;
} // namespace Scripts::Cards

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The small gate before a unit promotion: the hero touching or reaching it makes the
    // promotion known, and the promotion is unlocked on the dungeon entry screen it opens. It
    // opens (a pick-up result) only when the player unlocked it there.
    class PromotionGateBehaviour : public Engine::Behaviour<PromotionGateBehaviour>,
                                   public IInteractionBehaviour,
                                   public Boothstrap::IInitializableContext,
                                   public Engine::World2D::ITriggerContact2D
    {
    public:
        ENGINE_DECLARE_BASES(PromotionGateBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        // Only the hero's body (layer "Player"), and only while the promotion is unknown.
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}

        // The promotion as the entry screen is shown it.
        const Dungeons::DungeonData& EntryData() const { return m_EntryData; }

        int32_t MapPromotionId = 0;

    private:
        void MeetWhenUnknown();

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        Scripts::Cards::MapPromotionData* m_MapPromotionData = nullptr;
        // What the entry screen reads while it is shown.
        std::shared_ptr<Miskana::Settings::DungeonSettings> m_EntrySettings;
        Dungeons::DungeonData m_EntryData;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
