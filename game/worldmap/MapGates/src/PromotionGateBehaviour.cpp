/*
 * Lets a map gate stand for a promotion: touching or using it marks a still inaccessible promotion
 * as met, and using it opens the dungeon entry screen. Initialize must run first, as it looks up
 * the services and keeps the promotion record that the other methods read. OnInteraction builds
 * the screen's data from that record, waits until the screen finishes and turns its answer into a
 * pickup result or an empty one.
 */
#include "game/MapGates/PromotionGateBehaviour.h"

#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickupResult.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/DungeonSettings.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void PromotionGateBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
        // Without a service the record stays null, so a non-null record also proves that the
        // service pointer is set. MeetWhenUnknown relies on this.
        m_MapPromotionData =
            m_MapPromotionService != nullptr ? m_MapPromotionService->GetMapPromotion(MapPromotionId) : nullptr;
    }

    void PromotionGateBehaviour::MeetWhenUnknown()
    {
        if (m_MapPromotionData != nullptr && m_MapPromotionData->State == Map::DungeonState::Inaccessible)
            m_MapPromotionService->SetMapPromotionMet(MapPromotionId);
    }

    void PromotionGateBehaviour::OnTriggerEnter2D(Engine::World2D::Collider2D& other)
    {
        const int player = Engine::World2D::Layers::NameToLayer("Player");
        // The layer lookup can give a negative number, which must not be compared with a
        // collider's layer.
        if (player >= 0 && other.Layer() == player)
            MeetWhenUnknown();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> PromotionGateBehaviour::OnInteraction(IInteractable*)
    {
        if (m_MapPromotionData == nullptr)
            throw std::logic_error("The promotion gate '" + Name() + "' names promotion " +
                                   std::to_string(MapPromotionId) + ", which the promotion service does not know.");
        MeetWhenUnknown();
        // The screen gets raw pointers to the entry data and, through it, to these settings, so
        // both are members and not locals of this call. The settings object exists even when the
        // record has none.
        m_EntrySettings = std::make_shared<Miskana::Settings::DungeonSettings>();
        if (const auto* settings = m_MapPromotionData->Settings)
        {
            m_EntrySettings->UpgradeCard = settings->UpgradeCard;
            m_EntrySettings->UnlockCost = settings->UnlockCost;
            m_EntrySettings->NameId = settings->NameId;
        }
        m_EntryData = Dungeons::DungeonData{};
        m_EntryData.Settings = m_EntrySettings.get();
        m_EntryData.ID = MapPromotionId;
        m_EntryData.IsMiniDungeon = true;
        m_EntryData.OpenedFromMap = true;
        // Read after MeetWhenUnknown, so a state that the service changed in this record is the
        // one passed on.
        m_EntryData.State = m_MapPromotionData->State;

        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("PromotionGateBehaviour is not initialized");
        auto operation = holder->Show(Dungeons::DungeonEnterScreen::ID, &m_EntryData, true);
        Dungeons::DungeonEnterScreen* screen = co_await operation->WaitForShow();
        if (screen == nullptr)
            throw std::runtime_error("The dungeon entry screen could not be shown");
        const bool unlocked = co_await screen->WaitToFinish();
        if (unlocked)
            co_return std::make_shared<PickupResult>();
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
