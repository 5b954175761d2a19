#include "game/EventModes/Visuals/IntervalBattlePanels.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/LayoutElement.h"
#include "framework/Components/Panels/GenericImagePanel.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/EventModes/IntervalBattleGameMode.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/TimedEvents/ITimedEvent.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    bool BattleInterval::Completed() const
    {
        return static_cast<size_t>(std::count(BattlesCompleted.begin(), BattlesCompleted.end(), true)) >=
               Oppoenents.size();
    }

    namespace
    {
        // "Day 3" for the day of index 2.
        std::string DayCaption(int32_t day)
        {
            return Korvel::Framework::Localization::LocalizedTermId("Captions/Day", "Day").GetTranslation() + " " +
                   std::to_string(day + 1);
        }
    } // namespace

    void BattleIntervalView::Setup(const BattleInterval& interval)
    {
        if (Engine::UI::Text* day = DayName.Get())
            day->SetText(DayCaption(interval.Index));
        if (Engine::UI::Image* completed = Completed.Get())
            completed->Owner()->SetActive(interval.Completed());
        if (auto* medals = Medals.Get())
            medals->Create(
                static_cast<int>(std::count(interval.BattlesCompleted.begin(), interval.BattlesCompleted.end(), true)));
    }

    void BattleIntervalPanel::SetupPrefab(const BattleInterval& interval, BattleIntervalView* tile)
    {
        tile->Index = interval.Index;
        tile->OnClick->Add({this, &BattleIntervalPanel::TileClicked});
        tile->Setup(interval);
    }

    void BattleIntervalPanel::Clear()
    {
        for (auto& instance : *m_Instances)
            if (BattleIntervalView* tile = instance.Get())
                tile->OnClick->Remove({this, &BattleIntervalPanel::TileClicked});
        GenericItemPanel::Clear();
    }

    void BattleIntervalPanel::SetCurrentInterval(int32_t day)
    {
        if (Engine::SceneObject* content = PanelContent.Get())
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        if (Engine::UI::Text* caption = CurrenIntervalCaption.Get())
            caption->SetText(DayCaption(day));
        m_CurrentDay = day;
        m_Refresh = true;
    }

    void BattleIntervalPanel::SelectInterval(int32_t day)
    {
        m_SelectedDay = day;
        m_Refresh = true;
    }

    void BattleIntervalPanel::OnEnable()
    {
        m_RefreshAt = Engine::Time::ScaledTime() + MarkerSettleSeconds;
    }

    void BattleIntervalPanel::LateUpdate()
    {
        if (m_RefreshAt >= 0 && Engine::Time::ScaledTime() >= m_RefreshAt)
        {
            m_RefreshAt = -1;
            m_Refresh = true;
        }
        if (!m_Refresh || m_Instances->empty() || (*m_Instances)[0].Get() == nullptr)
            return;
        const auto* first = (*m_Instances)[0].Get()->Owner()->GetComponent<Engine::UI::LayoutRect>();
        m_TileWidth = first != nullptr ? first->GetRect().width : 0;
        if (Engine::UI::LayoutRect* selected = SelectedInterval.Get())
        {
            Engine::Vector2 position = selected->AnchoredPosition();
            position.x = m_TileWidth * static_cast<float>(m_SelectedDay);
            selected->SetAnchoredPosition(position);
            selected->SetSizeDelta({m_TileWidth, selected->SizeDelta().y});
        }
        if (Engine::UI::LayoutRect* current = CurrentInterval.Get())
        {
            current->SetSizeDelta({m_TileWidth, current->SizeDelta().y});
            Engine::Vector2 position = current->AnchoredPosition();
            position.x = m_TileWidth * static_cast<float>(m_CurrentDay);
            current->SetAnchoredPosition(position);
        }
        m_Refresh = false;
    }

    void IntervalBattleGameModePrefab::Initialize(Boothstrap::IZelvanGameContext& context, IntervalBattleGameMode& mode)
    {
        m_Mode = &mode;
        ZelvanEventVisualPrefab::Initialize(context);
        SetupEventShop(mode.Setting());
    }

    void IntervalBattleGameModePrefab::OnEnable()
    {
        if (BattleIntervalPanel* strip = IntervalPanel.Get())
            strip->Clicked->Add({this, &IntervalBattleGameModePrefab::IntervalClicked});
        if (UnlockableGeneratedOpponentPanel* opponents = IntervalDetailPanel.Get())
        {
            opponents->OnClick->Add({this, &IntervalBattleGameModePrefab::FightClicked});
            opponents->OnUnlockClick->Add({this, &IntervalBattleGameModePrefab::UnlockPressed});
        }
    }

    void IntervalBattleGameModePrefab::OnDisable()
    {
        if (BattleIntervalPanel* strip = IntervalPanel.Get())
            strip->Clicked->Remove({this, &IntervalBattleGameModePrefab::IntervalClicked});
        if (UnlockableGeneratedOpponentPanel* opponents = IntervalDetailPanel.Get())
        {
            opponents->OnClick->Remove({this, &IntervalBattleGameModePrefab::FightClicked});
            opponents->OnUnlockClick->Remove({this, &IntervalBattleGameModePrefab::UnlockPressed});
        }
    }

    void IntervalBattleGameModePrefab::Update()
    {
        if (Engine::UI::Text* remaining = IntervalRemaining.Get(); remaining != nullptr && m_Mode != nullptr)
            remaining->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_Mode->IntervalRemaining, true, false));
    }

    void IntervalBattleGameModePrefab::RebuildDays()
    {
        m_Intervals.clear();
        for (int32_t day = 0; day < static_cast<int32_t>(m_Mode->Opponents().size()); ++day)
            m_Intervals.push_back(BattleInterval{day, m_Mode->GetIntervalBattleResults(day),
                                                 m_Mode->Opponents()[static_cast<size_t>(day)]});
    }

    void IntervalBattleGameModePrefab::Setup(IntervalBattleGameMode& mode, ITimedEvent& timedEvent)
    {
        m_Mode = &mode;
        m_Event = &timedEvent;
        Refresh();
        RebuildDays();
        const auto completed = std::count_if(m_Intervals.begin(), m_Intervals.end(),
                                             [](const BattleInterval& interval) { return interval.Completed(); });
        if (Engine::UI::Text* count = IntervalCompleted.Get())
            count->SetText(std::to_string(completed) + "/" + std::to_string(m_Intervals.size()));
        if (Engine::UI::Image* prize = GrandPrize.Get())
        {
            const auto reward = mode.GetFinalReward();
            const Rewards::ZelvanRewardChest* chest = reward.has_value() ? reward->Chest.Get() : nullptr;
            prize->Owner()->SetActive(chest != nullptr);
            if (chest != nullptr && chest->Chest != nullptr && chest->Chest->Type.Get() != nullptr &&
                chest->Chest->Type.Get()->Icon.Get() != nullptr)
                prize->SetSprite(chest->Chest->Type.Get()->Icon.Get()->Sprite());
        }
        const bool finished = timedEvent.Finished();
        FinishedToggle.Toggle(finished);
        if (finished)
        {
            if (BattleIntervalPanel* strip = IntervalPanel.Get())
                strip->ClearTiles();
            if (UnlockableGeneratedOpponentPanel* opponents = IntervalDetailPanel.Get())
                opponents->ClearRows();
        }
        else
        {
            if (BattleIntervalPanel* strip = IntervalPanel.Get())
            {
                strip->Create(m_Intervals);
                strip->SetCurrentInterval(mode.CurrentInterval());
            }
            SetInterval(m_SelectedInterval >= 0 ? m_SelectedInterval : mode.CurrentInterval());
        }
        if (auto* modifiers = CombatModifiers.Get(); modifiers != nullptr && mode.Environment() != nullptr)
            modifiers->Create(
                External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::GetModificators(
                    *mode.Environment()));
    }

    void IntervalBattleGameModePrefab::SetInterval(int32_t day)
    {
        if (m_Mode == nullptr || day < 0 || static_cast<size_t>(day) >= m_Intervals.size())
            return;
        const BattleInterval& interval = m_Intervals[static_cast<size_t>(day)];
        if (UnlockableGeneratedOpponentPanel* opponents = IntervalDetailPanel.Get())
        {
            if (m_Mode->Definition() != nullptr)
                opponents->UnlockCost = m_Mode->Definition()->ModeSetup.IntervalUnlockCost;
            opponents->Create(interval.Oppoenents);
            const auto& rows = opponents->Instances();
            for (size_t battle = 0; battle < rows.size(); ++battle)
                if (UnlockableGeneratedOpponentView* row = rows[battle].Get())
                {
                    const auto b = static_cast<int32_t>(battle);
                    row->SetLocked(!m_Mode->IsIntervalBattleUnlocked(day, b));
                    row->SetCompleted(battle < interval.BattlesCompleted.size() && interval.BattlesCompleted[battle]);
                    row->SetUnlockable(day < m_Mode->CurrentInterval());
                }
        }
        m_SelectedInterval = day;
        if (BattleIntervalPanel* strip = IntervalPanel.Get())
            strip->SelectInterval(day);
    }

    void IntervalBattleGameModePrefab::FightClicked(int32_t battle)
    {
        if (m_Mode == nullptr)
            return;
        m_Mode->SetupGame(m_SelectedInterval, battle);
        TriggerClick();
    }

    Engine::Task<> IntervalBattleGameModePrefab::UnlockClicked(int32_t battle)
    {
        if (m_Mode == nullptr)
            co_return;
        Engine::ObjectRef<IntervalBattleGameModePrefab> self(this);
        co_await m_Mode->UnlockBattle(m_SelectedInterval, battle);
        if (IntervalBattleGameModePrefab* alive = self.Get())
            alive->SetInterval(alive->m_SelectedInterval);
    }

    void IntervalBattleGameModePrefab::AdvanceInterval()
    {
        if (m_Mode == nullptr)
            return;
        m_Mode->CompleteInterval();
        RebuildDays();
    }

    const Engine::AssetRef& IntervalBattleGamePrefabVisual::VisualPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventVisualPrefab : none;
    }

    const Engine::AssetRef& IntervalBattleGamePrefabVisual::EventGraphicPrefab() const
    {
        static const Engine::AssetRef none;
        return Mode().Definition() != nullptr ? Mode().Definition()->EventGraphicPrefab : none;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
