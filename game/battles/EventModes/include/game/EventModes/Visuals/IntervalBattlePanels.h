#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/EventModes/Visuals/OpponentViews.h"
#include "game/EventModes/Visuals/ZelvanEventVisualPrefab.h"
#include "game/TimedEvents/Visuals/BoolUnitToggle.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

#include "framework/Components/Panels/GenericImagePanel.h"
#include "game/CombatModificators/CombatModifiersPanel.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    class IntervalBattleGameMode;

    // One day of an interval battle event.
    struct BattleInterval
    {
        int32_t Index = 0;
        std::vector<bool> BattlesCompleted;
        std::vector<::Scripts::AI::Opponents::GeneratedOpponent> Oppoenents;

        // Every battle of the day won; a day without battles is complete.
        bool Completed() const;
    };

    // One day tile: its day's name, completed or not, a medal per battle won.
    class BattleIntervalView : public Engine::Behaviour<BattleIntervalView>
    {
    public:
        Engine::Transient<Engine::Event<int32_t>> OnClick;
        Engine::ObjectRef<Engine::UI::Image> Completed;
        Engine::ObjectRef<Korvel::Framework::Components::Panels::GenericImagePanel> Medals;
        // May be absent.
        Engine::ObjectRef<Engine::UI::Text> DayName;
        int32_t Index = 0;

        void Setup(const BattleInterval& interval);
        void Click() { OnClick->Invoke(Index); }
    };

    // The strip of day tiles with the markers of the current and the selected day.
    class BattleIntervalPanel
        : public Engine::Behaviour<BattleIntervalPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                            BattleInterval, BattleIntervalView>>
    {
    public:
        // How long after it is enabled the markers are placed again, once the tiles have their layout.
        static constexpr float MarkerSettleSeconds = 0.15f;

        Engine::Transient<Engine::Event<int32_t>> Clicked;
        Engine::ObjectRef<Engine::UI::Text> CurrenIntervalCaption;
        Engine::ObjectRef<Engine::UI::LayoutRect> CurrentInterval;
        Engine::ObjectRef<Engine::UI::LayoutRect> SelectedInterval;

        using GenericItemPanel::Create;
        void SetCurrentInterval(int32_t day);
        void SelectInterval(int32_t day);
        void ClearTiles() { Clear(); }
        int32_t CurrentDay() const { return m_CurrentDay; }
        int32_t SelectedDay() const { return m_SelectedDay; }

    protected:
        using GenericItemPanel::SetupPrefab;
        void SetupPrefab(const BattleInterval& interval, BattleIntervalView* tile) override;
        void Clear() override;
        void OnEnable() override;
        void LateUpdate() override;

    private:
        void TileClicked(int32_t index) { Clicked->Invoke(index); }

        float m_TileWidth = 0;
        bool m_Refresh = false;
        float m_RefreshAt = -1;
        int32_t m_CurrentDay = 0;
        int32_t m_SelectedDay = 0;
    };

    // The interval battle event's panel: the days, the selected day's opponents, the time left of
    // the current day, the days completed, the grand prize and the battle modifiers.
    class IntervalBattleGameModePrefab : public Engine::Behaviour<IntervalBattleGameModePrefab, ZelvanEventVisualPrefab>
    {
    public:
        Engine::ObjectRef<BattleIntervalPanel> IntervalPanel;
        Engine::ObjectRef<UnlockableGeneratedOpponentPanel> IntervalDetailPanel;
        Engine::ObjectRef<Engine::UI::Text> IntervalRemaining;
        Engine::ObjectRef<Engine::UI::Text> IntervalCompleted;
        Engine::ObjectRef<Engine::UI::Image> GrandPrize;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> CombatModifiers;
        BoolUnitToggle FinishedToggle;

        using ZelvanEventVisualPrefab::Initialize;
        void Initialize(Boothstrap::IZelvanGameContext& context, IntervalBattleGameMode& mode);
        void Setup(IntervalBattleGameMode& mode, ITimedEvent& timedEvent);
        void SetInterval(int32_t day);
        void IntervalClicked(int32_t day) { SetInterval(day); }
        void FightClicked(int32_t battle);
        Engine::Task<> UnlockClicked(int32_t battle);
        void AdvanceInterval();

        int32_t SelectedDay() const { return m_SelectedInterval; }
        const std::vector<BattleInterval>& Days() const { return m_Intervals; }

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

    private:
        void RebuildDays();
        void UnlockPressed(int32_t battle) { UnlockClicked(battle).Forget(); }

        IntervalBattleGameMode* m_Mode = nullptr;
        ITimedEvent* m_Event = nullptr;
        std::vector<BattleInterval> m_Intervals;
        int32_t m_SelectedInterval = -1;
    };

    // The interval battle event's panel and graphic.
    class IntervalBattleGamePrefabVisual final
        : public TimedEventPrefabVisualBase<IntervalBattleGameModePrefab, IntervalBattleGameMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override;
        const Engine::AssetRef& EventGraphicPrefab() const override;
        void SetupInstance(ITimedEvent& timedEvent, IntervalBattleGameModePrefab& panel) override
        {
            panel.Setup(Mode(), timedEvent);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
