#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Scrolling/Infinity/DynamicInfinityScrollItem.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"

#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/Screens/VeyraEventToggle.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    class ZelvanRewardChest;
}
namespace Scripts::Runtime::TimedEvents::GameModes
{
    using CustomSetupEvent = Engine::UI::UiEvent<bool>;

    // One generated opponent in a list: the hero, the army, whether beaten or locked, its rank
    // and the chest its win pays. A row of the tower's list too.
    class GeneratedOpponentView
        : public Engine::Behaviour<GeneratedOpponentView,
                                   Korvel::Framework::Scrolling::Infinity::DynamicInfinityScrollItem<
                                       ::Scripts::AI::Opponents::GeneratedOpponent>>
    {
    public:
        Engine::ObjectRef<Screens::HeroHeader> Hero;
        Engine::ObjectRef<Screens::ArmyPanel> Army;
        Engine::ObjectRef<Engine::SceneObject> Completed;
        Engine::ObjectRef<Engine::SceneObject> Locked;
        Engine::ObjectRef<Engine::UI::Text> Rank;
        Engine::ObjectRef<Engine::UI::Text> DebugPower;
        Engine::ObjectRef<Engine::UI::Image> ChestImage;
        Engine::ObjectRef<Engine::SceneObject> ChestObject;
        Engine::Transient<Engine::Event<int32_t>> OnClick;
        Engine::UI::UiEvent<> OnLocked;
        Engine::UI::UiEvent<> OnUnlocked;
        Engine::UI::UiEvent<> OnCompleted;
        CustomSetupEvent OnSetup;
        CustomSetupEvent OnSetupInverted;
        Engine::ObjectRef<Screens::VeyraEventToggle> RewardedToggle;

        void Setup(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent);
        void ReloadData(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent) override { Setup(opponent); }
        void Click() { OnClick->Invoke(index); }
        void SetCompleted(bool completed);
        void SetLocked(bool locked);
        void SetReward(const Rewards::ZelvanRewardChest* chest);
        void SetCustomSetup(bool value);
        void SetIndex(int32_t rowIndex) { index = rowIndex; }

        bool IsCompleted() const;
        bool IsLocked() const { return m_Locked; }
        bool HasReward() const;

    private:
        bool m_Locked = false;
    };

    // A row that a battle of a past day may be bought open from.
    class UnlockableGeneratedOpponentView
        : public Engine::Behaviour<UnlockableGeneratedOpponentView, GeneratedOpponentView>
    {
    public:
        Engine::Transient<Engine::Event<int32_t>> OnUnlockClick;
        Engine::ObjectRef<Screens::CurrencyChangeView> CostView;
        Engine::ObjectRef<Engine::UI::Button> UnlockButton;

        void UnlockClick() { OnUnlockClick->Invoke(index); }
        void SetUnlockable(bool unlockable);
        bool IsUnlockable() const;
        void SetCost(const Korvel::Framework::Currencies::CurrencyChange& cost);

    protected:
        void Start() override;
    };

    // A list of opponent rows, each given its index and passing its taps on as the list's; the
    // rows are let go of before they are cleared.
    template <typename TView>
    class GeneratedOpponentRowsPanel
        : public Korvel::Framework::Components::Panels::GenericItemPanel<::Scripts::AI::Opponents::GeneratedOpponent,
                                                                         TView>
    {
        using Base =
            Korvel::Framework::Components::Panels::GenericItemPanel<::Scripts::AI::Opponents::GeneratedOpponent, TView>;

    public:
        Engine::Transient<Engine::Event<int32_t>> OnClick;

        using Base::Create;
        void ClearRows() { Clear(); }

    protected:
        using Base::SetupPrefab;
        void SetupPrefab(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent, TView* row, int index) override;
        void SetupPrefab(const ::Scripts::AI::Opponents::GeneratedOpponent&, TView*) override {}
        void Clear() override;
        // What a list of its own kind adds to or takes from each row.
        virtual void Hook(TView& row) { (void)row; }
        virtual void Unhook(TView& row) { (void)row; }

    private:
        void RowClicked(int32_t index) { OnClick->Invoke(index); }
    };

    extern template class GeneratedOpponentRowsPanel<GeneratedOpponentView>;
    extern template class GeneratedOpponentRowsPanel<UnlockableGeneratedOpponentView>;

    // The opponents of one day, whose rows of past days may be bought open.
    class UnlockableGeneratedOpponentPanel
        : public Engine::Behaviour<UnlockableGeneratedOpponentPanel,
                                   GeneratedOpponentRowsPanel<UnlockableGeneratedOpponentView>>
    {
    public:
        Engine::Transient<Engine::Event<int32_t>> OnUnlockClick;
        Korvel::Framework::Currencies::CurrencyChange UnlockCost;

    protected:
        void Hook(UnlockableGeneratedOpponentView& row) override;
        void Unhook(UnlockableGeneratedOpponentView& row) override;

    private:
        void RowUnlockClicked(int32_t index) { OnUnlockClick->Invoke(index); }
    };

    // A plain list of opponents, which may be shown highlighted.
    class GeneratedOpponentsPanel
        : public Engine::Behaviour<GeneratedOpponentsPanel, GeneratedOpponentRowsPanel<GeneratedOpponentView>>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Highlight;

        void SetHighlighted(bool highlighted);
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
