/*
 * Shows the tower battle: a scroller with the floors, the detail panel around it and the event
 * tile that opens that panel. The mode's current rank, counted from zero, drives the rows: lower
 * floors are completed, higher ones locked. Clicks climb from the scroller through the detail
 * panel, which passes on only the current floor, to the tile, which closes the panel and then
 * makes its own click. Initialize has to come before Setup, and the tile does so late, once it has
 * both a context and a running tower.
 */
#include "game/EventModes/Visuals/TowerPanels.h"

#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/EventModes/TowerBattleGameMode.h"
#include "game/EventModes/TowerBattleGameModeDefinition.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Utils/Filler.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    namespace Modifications = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications;

    void TowerBattleInfinityScroller::Initialize()
    {
        // The flag keeps the base's Awake to one run and tells OnDestroy whether the base has to
        // be torn down.
        if (m_Started)
            return;
        m_Started = true;
        GenericInfinityScrollView::Awake();
    }

    void TowerBattleInfinityScroller::SetCurrentRank(int32_t rank)
    {
        // ReloadItemData compares rows with this field, so it changes before the reloads below.
        // Moving from rank 2 to 3 completes row 2 and unlocks row 3, which is why neighbours are
        // redrawn too.
        CurrentRank = rank;
        SetCurrentIndex(rank);
        FixFastReload(rank + 1);
        FixFastReload(rank - 1);
    }

    void TowerBattleInfinityScroller::OnPrefabInstantiated(GeneratedOpponentView* row)
    {
        // Subscribed when the row is made, not in ReloadItemData, which may fill the same row many
        // times.
        row->OnClick->Add({this, &TowerBattleInfinityScroller::RowClicked});
        m_Rows->emplace_back(row);
    }

    void TowerBattleInfinityScroller::ReloadItemData(int indexReload, GeneratedOpponentView* row)
    {
        GenericInfinityScrollView::ReloadItemData(indexReload, row);
        // Both states are set on each reload, because the row may have shown another floor before.
        // With CurrentRank 2, row 1 is completed, row 2 open and row 3 locked.
        row->SetCompleted(indexReload < CurrentRank);
        row->SetLocked(CurrentRank < indexReload);
        // Ranks count from one and rows from zero, so a reward of rank 3 belongs to row 2. The
        // first entry wins if two share a rank; with none, the row gets a null chest and hides its
        // mark.
        const auto reward =
            std::find_if(Rewards.begin(), Rewards.end(),
                         [indexReload](const RankReachedRewards& entry) { return entry.Rank == indexReload + 1; });
        row->SetReward(reward != Rewards.end() ? reward->Chest.Get() : nullptr);
        // True for the last floor alone: with four floors, index 3 gives 3 + 1 == 4.
        row->SetCustomSetup(indexReload + 1 == static_cast<int>(ScrollSourceItems.size()));
    }

    void TowerBattleInfinityScroller::OnDestroy()
    {
        for (const auto& reference : *m_Rows)
            if (GeneratedOpponentView* row = reference.Get())
                row->OnClick->Remove({this, &TowerBattleInfinityScroller::RowClicked});
        if (m_Started)
            GenericInfinityScrollView::OnDestroy();
    }

    void TowerBattleGameModeVisualPrefab::Initialize(Boothstrap::IZelvanGameContext& context, TowerBattleGameMode& mode)
    {
        m_Mode = &mode;
        ZelvanEventVisualPrefab::Initialize(context);
        SetupEventShop(mode.Setting());
        if (TowerBattleInfinityScroller* scroller = OponentsTowerScroller.Get())
        {
            scroller->Initialize();
            // A second Initialize without DeInitialize in between must not subscribe again, or one
            // tap would call FightClicked twice.
            if (!m_Subscribed)
                scroller->OnClick->Add({this, &TowerBattleGameModeVisualPrefab::FightClicked});
            m_Subscribed = true;
        }
        if (mode.Environment() != nullptr)
        {
            if (auto* modifiers = CombatModifiers.Get())
                modifiers->Create(Modifications::GetModificators(*mode.Environment()));
            if (auto* faction = HeroFactionModificators.Get())
                faction->Create(Modifications::GetHeroFactionModificators(*mode.Environment()));
        }
    }

    void TowerBattleGameModeVisualPrefab::DeInitialize()
    {
        ZelvanEventVisualPrefab::DeInitialize();
        if (TowerBattleInfinityScroller* scroller = OponentsTowerScroller.Get(); scroller != nullptr && m_Subscribed)
            scroller->OnClick->Remove({this, &TowerBattleGameModeVisualPrefab::FightClicked});
        m_Subscribed = false;
    }

    void TowerBattleGameModeVisualPrefab::Setup(ITimedEvent& timedEvent)
    {
        // A finished event goes back to the main tab by raising the tab button's own click, so
        // whatever listens to it runs as for a real tap.
        const bool finished = timedEvent.Finished();
        if (finished)
            if (Engine::UI::Button* mainTab = MainTabButton.Get())
                mainTab->onClick.Invoke();
        FinishedToggle.Toggle(finished);
        Refresh();
        if (!finished && m_Mode != nullptr)
            SetupEvent(*m_Mode);
    }

    void TowerBattleGameModeVisualPrefab::SetupEvent(TowerBattleGameMode& mode)
    {
        TowerBattleInfinityScroller* scroller = OponentsTowerScroller.Get();
        if (scroller == nullptr)
            return;
        // Rows look their chest up in this list while they load, so it is replaced before Setup
        // passes the floors.
        scroller->Rewards = mode.TowerSetup().Rewards;
        const std::vector<::Scripts::AI::Opponents::GeneratedOpponent> floors = mode.Oponents();
        scroller->Setup(floors);
        const int32_t rank = mode.CurrentRank();
        if (Engine::UI::Text* text = CurrentRank.Get())
            text->SetText(std::to_string(rank));
        scroller->SetCurrentRank(rank);
        // The target stops at the last floor: with four floors, rank 2 slides from 1 to 2 and rank
        // 4 from 3 to 3. Casting the size before subtracting makes an empty tower give -1 instead
        // of a huge unsigned number.
        scroller->SlideFrom(rank - 1, std::min(rank, static_cast<int32_t>(floors.size()) - 1), SlideSeconds);
    }

    void TowerBattleGameModeVisualPrefab::FightClicked(int32_t index)
    {
        if (m_Mode != nullptr && index == m_Mode->CurrentRank())
            TriggerClick();
    }

    const Engine::AssetRef& TowerGamePrefabVisual::VisualPrefab() const
    {
        // The function returns a reference, so the empty fallback has to outlive the call.
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventMapVisualPrefab : none;
    }

    const Engine::AssetRef& TowerGamePrefabVisual::EventGraphicPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventGraphicPrefab : none;
    }

    void TowerEventView::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        if (m_Mode != nullptr)
            InitializeDetail();
    }

    void TowerEventView::DeInitialize()
    {
        if (!m_DetailInitialized)
            return;
        if (TowerBattleGameModeVisualPrefab* detail = TowerDetail.Get())
        {
            detail->DeInitialize();
            detail->OnClick->Remove({this, &TowerEventView::DetailClicked});
        }
        m_DetailInitialized = false;
    }

    void TowerEventView::SetEvent(ITimedEvent* timedEvent)
    {
        TimedEventView::SetEvent(timedEvent);
        // A null event fails both casts, so the test below returns before Finished is called on
        // it.
        auto* gameEvent = dynamic_cast<IGameEvent*>(timedEvent);
        auto* tower = gameEvent != nullptr ? dynamic_cast<TowerBattleGameMode*>(gameEvent->EventGame()) : nullptr;
        if (tower == nullptr || timedEvent->Finished())
        {
            m_Mode = nullptr;
            return;
        }
        m_Mode = tower;
        if (Utils::AnchorFiller* fill = ProgressFill.Get())
        {
            fill->fillAmount = gameEvent->GameProgress();
            fill->UpdateFill();
        }
        if (Engine::UI::Text* progress = Progress.Get())
            progress->SetText(std::to_string(tower->CurrentRank()) + " / " + std::to_string(tower->FloorCount()));
    }

    void TowerEventView::InitializeDetail()
    {
        TowerBattleGameModeVisualPrefab* detail = TowerDetail.Get();
        // Goes on only when mode, context and detail are all there; the flag keeps a second click
        // from subscribing twice.
        if (m_Mode == nullptr || m_DetailInitialized || detail == nullptr || m_Context == nullptr)
            return;
        detail->Initialize(*m_Context, *m_Mode);
        detail->OnClick->Add({this, &TowerEventView::DetailClicked});
        m_DetailInitialized = true;
    }

    // The tile's own click is held back until the detail panel is clicked; the panel is filled
    // before it is shown.
    void TowerEventView::Click()
    {
        if (m_Event == nullptr)
            return;
        InitializeDetail();
        if (TowerBattleGameModeVisualPrefab* detail = TowerDetail.Get())
        {
            detail->Setup(*m_Event);
            detail->Owner()->SetActive(true);
        }
    }

    void TowerEventView::DetailClose()
    {
        if (TowerBattleGameModeVisualPrefab* detail = TowerDetail.Get())
            detail->Owner()->SetActive(false);
    }

    void TowerEventView::DetailClicked()
    {
        DetailClose();
        // Names the base, since this class's Click would open the detail again.
        TimedEventView::Click();
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
