/*
 * Fills the rows that show generated opponents and wires them to the panels that list them. A
 * panel gives each row its index, lets it draw hero, army, power and rank, then listens to its
 * click; Clear takes that subscription back before the rows go. Hook and Unhook run at the same
 * two moments, and the unlockable panel uses them to add a cost and a second subscription. The
 * completed, reward and unlockable states are read back from the active flag of the scene object
 * that shows them.
 */
#include "game/EventModes/Visuals/OpponentViews.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/MathCs.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/VeyraEventToggle.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    namespace
    {
        // Follows chest, type and icon in turn and gives a null sprite as soon as one of them is
        // missing.
        std::shared_ptr<Engine::Render::Sprite> ChestIcon(const Rewards::ZelvanRewardChest& chest)
        {
            if (chest.Chest == nullptr)
                return nullptr;
            const auto* type = chest.Chest->Type.Get();
            const Engine::SpriteAsset* icon = type != nullptr ? type->Icon.Get() : nullptr;
            return icon != nullptr ? icon->Sprite() : nullptr;
        }
    } // namespace

    void GeneratedOpponentView::Setup(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent)
    {
        if (Screens::HeroHeader* hero = Hero.Get())
            hero->SetHero(opponent.OpponentHero.get(), 0);
        if (Screens::ArmyPanel* army = Army.Get())
        {
            // An opponent without a hero or units leaves the list empty, and Create still runs
            // with it.
            std::vector<Screens::ArmyPanel::Stack> stacks;
            if (opponent.OpponentHero != nullptr && opponent.OpponentHero->CardsPlayerHero::Units != nullptr)
                for (const auto& stack : opponent.OpponentHero->CardsPlayerHero::Units->Army())
                    stacks.push_back(stack);
            army->Create(std::move(stacks));
        }
        // Rounding comes before the cast, so a power of 99.6 shows as 100, and the integer keeps
        // to_string from adding decimals.
        if (Engine::UI::Text* power = DebugPower.Get())
            power->SetText(std::to_string(Engine::MathCs::SaturatingCast<int64_t>(std::round(opponent.ArmyPower))));
        // The index counts from zero and the rank from one: index 2 shows as 3rd.
        if (Engine::UI::Text* rank = Rank.Get())
            rank->SetText(Korvel::Framework::Core::Helpers::StringHelper::AddOrdinal(index + 1));
    }

    void GeneratedOpponentView::SetCompleted(bool completed)
    {
        if (Engine::SceneObject* mark = Completed.Get())
            mark->SetActive(completed);
        // Raised on each call with true, even if the row was complete already; false raises
        // nothing.
        if (completed)
            OnCompleted.Invoke();
    }

    bool GeneratedOpponentView::IsCompleted() const
    {
        const Engine::SceneObject* mark = Completed.Get();
        return mark != nullptr && mark->ActiveSelf();
    }

    // One of the two events fires on each call, also when the state stays the same, so listeners
    // must bear repeats.
    void GeneratedOpponentView::SetLocked(bool locked)
    {
        m_Locked = locked;
        if (Engine::SceneObject* mark = Locked.Get())
            mark->SetActive(locked);
        (locked ? OnLocked : OnUnlocked).Invoke();
    }

    // Needs both the image and its object; with either missing the toggle stays untouched too. A
    // null chest hides the object but leaves the old sprite in the image.
    void GeneratedOpponentView::SetReward(const Rewards::ZelvanRewardChest* chest)
    {
        Engine::UI::Image* image = ChestImage.Get();
        Engine::SceneObject* object = ChestObject.Get();
        if (image == nullptr || object == nullptr)
            return;
        object->SetActive(chest != nullptr);
        if (chest != nullptr)
            image->SetSprite(ChestIcon(*chest));
        if (Screens::VeyraEventToggle* toggle = RewardedToggle.Get())
            toggle->SetValue(chest != nullptr);
    }

    bool GeneratedOpponentView::HasReward() const
    {
        const Engine::SceneObject* object = ChestObject.Get();
        return object != nullptr && object->ActiveSelf();
    }

    void GeneratedOpponentView::SetCustomSetup(bool value)
    {
        OnSetup.Invoke(value);
        OnSetupInverted.Invoke(!value);
    }

    void UnlockableGeneratedOpponentView::Start()
    {
        if (Engine::UI::Button* button = UnlockButton.Get())
            button->onClick.AddListener(Engine::Delegate<void()>(this, &UnlockableGeneratedOpponentView::UnlockClick));
    }

    void UnlockableGeneratedOpponentView::SetUnlockable(bool unlockable)
    {
        if (Engine::UI::Button* button = UnlockButton.Get())
            button->Owner()->SetActive(unlockable);
    }

    bool UnlockableGeneratedOpponentView::IsUnlockable() const
    {
        const Engine::UI::Button* button = UnlockButton.Get();
        return button != nullptr && button->Owner()->ActiveSelf();
    }

    void UnlockableGeneratedOpponentView::SetCost(const Korvel::Framework::Currencies::CurrencyChange& cost)
    {
        if (Screens::CurrencyChangeView* view = CostView.Get())
            view->SetCurrencyChange(cost);
    }

    template <typename TView>
    void GeneratedOpponentRowsPanel<TView>::SetupPrefab(const ::Scripts::AI::Opponents::GeneratedOpponent& opponent,
                                                        TView* row, int index)
    {
        // Setup turns the index into the rank text, so the index has to be set first.
        row->SetIndex(index);
        row->Setup(opponent);
        row->OnClick->Add({this, &GeneratedOpponentRowsPanel::RowClicked});
        Hook(*row);
    }

    // Unsubscribing has to happen while the instances are still listed, since the base call then
    // lets them go; a reference that no longer resolves is skipped.
    template <typename TView> void GeneratedOpponentRowsPanel<TView>::Clear()
    {
        for (auto& instance : *this->m_Instances)
            if (TView* row = instance.Get())
            {
                row->OnClick->Remove({this, &GeneratedOpponentRowsPanel::RowClicked});
                Unhook(*row);
            }
        Base::Clear();
    }

    // The member bodies live in this source file, so a panel over another view type needs its own
    // line here to link.
    template class GeneratedOpponentRowsPanel<GeneratedOpponentView>;
    template class GeneratedOpponentRowsPanel<UnlockableGeneratedOpponentView>;

    void UnlockableGeneratedOpponentPanel::Hook(UnlockableGeneratedOpponentView& row)
    {
        row.SetCost(UnlockCost);
        row.OnUnlockClick->Add({this, &UnlockableGeneratedOpponentPanel::RowUnlockClicked});
    }

    // Mirrors Hook for the subscription, so a cleared row no longer reports its unlock taps to the
    // panel.
    void UnlockableGeneratedOpponentPanel::Unhook(UnlockableGeneratedOpponentView& row)
    {
        row.OnUnlockClick->Remove({this, &UnlockableGeneratedOpponentPanel::RowUnlockClicked});
    }

    void GeneratedOpponentsPanel::SetHighlighted(bool highlighted)
    {
        if (Engine::SceneObject* highlight = Highlight.Get())
            highlight->SetActive(highlighted);
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
