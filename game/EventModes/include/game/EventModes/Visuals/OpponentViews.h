/*
 * Shows generated opponents as list rows and, for a day's battles, as a panel whose rows can also
 * be unlocked for a price. A row is filled from an opponent through Setup and reports clicks with
 * the index it was given, not with the opponent itself. The panel offers matching events of its
 * own, so a listener subscribes once to the panel instead of to each row.
 */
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

#include "game/Screens/ArmyPanel.h"
#include "game/Screens/CurrencyChangeView.h"
#include "game/Screens/HeroHeader.h"
#include "game/Screens/VeyraEventToggle.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // Used here only through a pointer, so the declaration is enough.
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
        // Carries the row's index, so the listener must look the opponent up in the same order the
        // rows were numbered.
        Engine::Transient<Engine::Event<int32_t>> OnClick;
        Engine::UI::UiEvent<> OnLocked;
        Engine::UI::UiEvent<> OnUnlocked;
        Engine::UI::UiEvent<> OnCompleted;
        CustomSetupEvent OnSetup;
        CustomSetupEvent OnSetupInverted;
        Engine::ObjectRef<Screens::VeyraEventToggle> RewardedToggle;

        void Setup(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent);
        // A scrolling list refills a row through this call, so Setup can run several times on one
        // row and must not rely on a fresh one.
        void ReloadData(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent) override { Setup(opponent); }
        // The index is inherited and must be set before a click can mean anything: after
        // SetIndex(2), a click sends 2.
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
        // A row counts as unlocked until it is told otherwise.
        bool m_Locked = false;
    };

    // A row that a battle of a past day may be bought open from.
    class UnlockableGeneratedOpponentView
        : public Engine::Behaviour<UnlockableGeneratedOpponentView, GeneratedOpponentView>
    {
    public:
        // Separate from OnClick, so a request to buy the battle open is never mistaken for a plain
        // click on the row.
        Engine::Transient<Engine::Event<int32_t>> OnUnlockClick;
        Engine::ObjectRef<Screens::CurrencyChangeView> CostView;
        Engine::ObjectRef<Engine::UI::Button> UnlockButton;

        // Sends the same index as Click, so both events point at the same opponent.
        void UnlockClick() { OnUnlockClick->Invoke(index); }
        void SetUnlockable(bool unlockable);
        bool IsUnlockable() const;
        void SetCost(const Korvel::Framework::Currencies::CurrencyChange& cost);

    protected:
        void Start() override;
    };

    // The opponents of one day, each row passing its clicks on as the panel's.
    class UnlockableGeneratedOpponentPanel
        : public Engine::Behaviour<UnlockableGeneratedOpponentPanel,
                                   Korvel::Framework::Components::Panels::GenericItemPanel<
                                       ::Scripts::AI::Opponents::GeneratedOpponent, UnlockableGeneratedOpponentView>>
    {
    public:
        // These have the same signature as the row events, which lets a row's index pass through
        // unchanged.
        Engine::Transient<Engine::Event<int32_t>> OnClick;
        Engine::Transient<Engine::Event<int32_t>> OnUnlockClick;
        Korvel::Framework::Currencies::CurrencyChange UnlockCost;

        using GenericItemPanel::Create;
        // Clear is protected in this class; this gives outside callers a way to it, and being
        // virtual it runs the override below.
        void ClearRows() { Clear(); }

    protected:
        using GenericItemPanel::SetupPrefab;
        // The overload that does the work, because a row needs its index to report clicks.
        void SetupPrefab(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent,
                         UnlockableGeneratedOpponentView* row, int index) override;
        // Does nothing, since no index arrives here; a row set up only through this overload would
        // stay unfilled.
        void SetupPrefab(const ::Scripts::AI::Opponents::GeneratedOpponent&, UnlockableGeneratedOpponentView*) override
        {
        }
        UnlockableGeneratedOpponentView* Instantiete(
            const ::Scripts::AI::Opponents::GeneratedOpponent& opponent) override;
        void Clear() override;

    private:
        // Passes the index on as it came: a click on row 2 leaves the panel as 2. The unlock
        // handler below does the same for its own event.
        void RowClicked(int32_t index) { OnClick->Invoke(index); }
        void RowUnlockClicked(int32_t index) { OnUnlockClick->Invoke(index); }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
