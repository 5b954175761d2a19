#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Scrolling/GenericInfinityScrollView.h"
#include "game/EventModes/Visuals/MultipleEventPanels.h"
#include "game/EventModes/Visuals/OpponentViews.h"
#include "game/EventModes/Visuals/ZelvanEventVisualPrefab.h"
#include "game/TimedEvents/GameModes/RankReachedRewards.h"
#include "game/TimedEvents/Visuals/BoolUnitToggle.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

#include "game/CombatModificators/CombatModifiersPanel.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    class TowerBattleGameMode;

    // The tower's floors as an endless list of opponent rows, floor 0 first: beaten floors below
    // the current one, locked ones above, each marked with the chest its win pays.
    class TowerBattleInfinityScroller
        : public Engine::Behaviour<TowerBattleInfinityScroller,
                                   Korvel::Framework::Scrolling::GenericInfinityScrollView<
                                       ::Scripts::AI::Opponents::GeneratedOpponent, GeneratedOpponentView>>
    {
    public:
        int32_t CurrentRank = 0;
        std::vector<RankReachedRewards> Rewards;
        Engine::Transient<Engine::Event<int32_t>> OnClick;

        // The scroll view starts here, not when created.
        void Initialize();
        void SetCurrentRank(int32_t rank);

    protected:
        void Awake() override {}
        void OnDestroy() override;
        void OnPrefabInstantiated(GeneratedOpponentView* row) override;
        void ReloadItemData(int indexReload, GeneratedOpponentView* row) override;

    private:
        void RowClicked(int32_t index) { OnClick->Invoke(index); }
        Engine::Transient<std::vector<Engine::ObjectRef<GeneratedOpponentView>>> m_Rows;
        bool m_Started = false;
    };

    // The tower event's panel: the floors, the current one, and the battle modifiers.
    class TowerBattleGameModeVisualPrefab
        : public Engine::Behaviour<TowerBattleGameModeVisualPrefab, ZelvanEventVisualPrefab>
    {
    public:
        // How long the list slides to the current floor.
        static constexpr float SlideSeconds = 0.6f;

        Engine::ObjectRef<Engine::UI::Text> CurrentRank;
        Engine::ObjectRef<TowerBattleInfinityScroller> OponentsTowerScroller;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> CombatModifiers;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> HeroFactionModificators;
        BoolUnitToggle FinishedToggle;
        Engine::ObjectRef<Engine::UI::Button> MainTabButton;

        using ZelvanEventVisualPrefab::Initialize;
        void Initialize(Boothstrap::IZelvanGameContext& context, TowerBattleGameMode& mode);
        void DeInitialize() override;
        void Setup(ITimedEvent& timedEvent);
        void FightClicked(int32_t index);

        TowerBattleGameMode* Mode() const { return m_Mode; }

    private:
        void SetupEvent(TowerBattleGameMode& mode);

        TowerBattleGameMode* m_Mode = nullptr;
        bool m_Subscribed = false;
    };

    // The tower sub-event's tile: its progress; a tap opens the floors in place, and a tap on
    // the current floor there plays it.
    class TowerEventView : public Engine::Behaviour<TowerEventView, TimedEventView>,
                           public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(TowerEventView, TimedEventView, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Utils::AnchorFiller> ProgressFill;
        Engine::ObjectRef<Engine::UI::Text> Progress;
        Engine::ObjectRef<TowerBattleGameModeVisualPrefab> TowerDetail;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetEvent(ITimedEvent* timedEvent) override;
        void Click() override;
        void DetailClose();

        TowerBattleGameMode* Mode() const { return m_Mode; }

    protected:
        void OnDisable() override { DetailClose(); }

    private:
        void InitializeDetail();
        void DetailClicked();

        TowerBattleGameMode* m_Mode = nullptr;
        bool m_DetailInitialized = false;
        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };

    // The tower event's panel and graphic.
    class TowerGamePrefabVisual final
        : public TimedEventPrefabVisualBase<TowerBattleGameModeVisualPrefab, TowerBattleGameMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override;
        const Engine::AssetRef& EventGraphicPrefab() const override;
        void SetupInstance(ITimedEvent& timedEvent, TowerBattleGameModeVisualPrefab& panel) override
        {
            panel.Setup(timedEvent);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
