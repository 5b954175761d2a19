/*
 * Shows one dungeon as a tile and turns its button clicks into a service call or a detail screen.
 * SetData is the way in: it stores the dungeon, waits for the battle environment of the dungeon's
 * map, then hands both to ShowData, which redraws the tile. OnShow repeats that drawing from the
 * stored pair, while OnSetupBeforeShow fills in the icon and texts. The pointer in m_DungeonSetup
 * serves the click handlers and also tells a finished load whether its result is still wanted. A
 * finished dungeon can start a timed celebration, whose end is reported to the service.
 */
#include "game/BattleHub/Dungeons/DungeonWidget.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"
#include "game/Combat/BattleEnvironmentAsset.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Players/BattleEnvironmentModifications.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapDefinition.h"
#include "game/UI/ProgressBar.h"

namespace Scripts::Runtime::Screens
{
    namespace
    {
        using Map::DungeonState;
    }

    void DungeonWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_DungeonService = context.ServiceLocator().Get<Dungeons::IDungeonService>();
        if (CurrencyChangeView* price = m_CurrencyButton.Get())
            price->Initialize(context);
        Listen(true);
    }

    void DungeonWidget::DeInitialize()
    {
        Listen(false);
    }

    // Adds or removes the same three handlers, so what Initialize binds and what DeInitialize
    // unbinds cannot drift apart. Removal builds a fresh delegate, so it relies on delegates with
    // the same object and method comparing equal.
    void DungeonWidget::Listen(bool on)
    {
        const auto bind =
            [on](const Engine::ObjectRef<Engine::UI::Button>& button, const Engine::Delegate<void()>& click)
        {
            // A reference that resolves to nothing is skipped, so the tile may lack one of the
            // buttons.
            if (Engine::UI::Button* alive = button.Get())
                on ? alive->onClick.AddListener(click) : alive->onClick.RemoveListener(click);
        };
        bind(m_EnterButton, {this, &DungeonWidget::OpenDungeon});
        bind(m_UnlockButton, {this, &DungeonWidget::UnlockDungeon});
        bind(m_InfoButton, {this, &DungeonWidget::OpenDungeonMainScreen});
    }

    // Does not wait for the load: the tile may be redrawn only later, when the environment
    // arrives. Null is accepted and hides the tile.
    void DungeonWidget::SetData(Dungeons::DungeonData* dungeon)
    {
        SetDataAsync(dungeon).Forget();
    }

    // The dungeon is stored before the wait and compared after it. If SetData(A) is still loading
    // when SetData(B) comes, A's load resumes, finds B in m_DungeonSetup and leaves without
    // drawing.
    Engine::Task<> DungeonWidget::SetDataAsync(Dungeons::DungeonData* dungeon)
    {
        *m_DungeonSetup = dungeon;
        // The widget may be destroyed during the wait, so after it members are reached through
        // this reference, which then yields null, and not through this.
        Engine::ObjectRef<DungeonWidget> self(this);
        std::shared_ptr<Engine::DataAsset> environment;
        // A dungeon without a map has no environment to wait for.
        if (dungeon != nullptr && dungeon->Settings != nullptr && !dungeon->Settings->DungeonMap.GetID().IsEmpty())
            if (Map::MapDefinition* map =
                    Korvel::Framework::Settings::BaseSettingsManager::Get(dungeon->Settings->DungeonMap))
                environment = co_await map->GetBattleEnvironmentAsync(DestroyToken());
        DungeonWidget* widget = self.Get();
        // A later SetData while the environment loaded has the last word.
        if (widget == nullptr || *widget->m_DungeonSetup != dungeon)
            co_return;
        *widget->m_BattleEnvironment = environment;
        // A missing environment and an asset of another type both give null here, and ShowData
        // accepts a null setup. The setup is a part of the asset, which m_BattleEnvironment keeps
        // alive.
        const auto* asset =
            dynamic_cast<const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset*>(environment.get());
        widget->ShowData(dungeon, asset != nullptr ? &asset->Setup : nullptr);
    }

    // The texts are set after the icon has loaded, so a slow icon holds them back too. Without a
    // dungeon or its settings the tile keeps the icon and texts it has.
    Engine::Task<> DungeonWidget::OnSetupBeforeShow()
    {
        Dungeons::DungeonData* dungeon = *m_DungeonSetup;
        if (dungeon == nullptr || dungeon->Settings == nullptr)
            co_return;
        const Miskana::Settings::DungeonSettings* settings = dungeon->Settings;
        Engine::ObjectRef<DungeonWidget> self(this);
        if (!settings->Icon.Key().empty())
        {
            // The copy lives in the coroutine's own frame, so the reference being loaded outlasts
            // the wait.
            Engine::AssetRef icon = settings->Icon;
            std::shared_ptr<Engine::SpriteAsset> sprite = co_await icon.LoadAssetAsync<Engine::SpriteAsset>();
            DungeonWidget* widget = self.Get();
            if (widget == nullptr)
                co_return;
            // A sprite that did not load leaves the old image in place, and the texts below are
            // still set.
            if (Engine::UI::Image* image = widget->m_MainIcon.Get(); image != nullptr && sprite != nullptr)
                image->SetSprite(sprite->Sprite());
        }
        DungeonWidget* widget = self.Get();
        if (widget == nullptr)
            co_return;
        if (Engine::UI::Text* name = widget->m_DungeonName.Get())
            name->SetText(settings->NameId.GetTranslation());
        if (Engine::UI::Text* description = widget->m_Description.Get())
            description->SetText(settings->DescriptionSelectId.GetTranslation());
    }

    // Draws from the stored dungeon and environment without loading again. While no environment is
    // stored, ShowData gets null and leaves the modifier panel alone.
    void DungeonWidget::OnShow(bool)
    {
        const auto* asset = dynamic_cast<const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentAsset*>(
            m_BattleEnvironment->get());
        ShowData(*m_DungeonSetup, asset != nullptr ? &asset->Setup : nullptr);
    }

    // Destroys the objects that own the reward views, not just the views. Without this, a redraw
    // would add a second set of rewards beside the first.
    void DungeonWidget::ClearRewardItems()
    {
        for (const auto& item : *m_RewardItems)
            if (Runtime::Rewards::Views::RewardPrefab* alive = item.Get())
                Engine::Destroy(alive->Owner());
        m_RewardItems->clear();
    }

    // Can be called again and again, because it first undoes what an earlier call left behind: the
    // celebration and the reward items. That happens for a null dungeon too, which then merely
    // hides the tile. The environment may be null.
    void DungeonWidget::ShowData(Dungeons::DungeonData* dungeon,
                                 const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* environment)
    {
        // A routine stopped between its two waits would leave this object switched on, so it is
        // turned off here.
        if (Engine::SceneObject* celebration = m_CelebrateWidget.Get();
            celebration != nullptr && celebration->ActiveSelf())
            celebration->SetActive(false);
        // A celebration under way starts again from this showing.
        if (m_Celebration->has_value())
        {
            StopRoutine(**m_Celebration);
            m_Celebration->reset();
        }
        ClearRewardItems();
        // Must come before the celebration test at the end, which asks whether the tile is active
        // in the hierarchy.
        Owner()->SetActive(dungeon != nullptr);
        if (dungeon == nullptr)
            return;
        if (CurrencyChangeView* price = m_CurrencyButton.Get(); price != nullptr && dungeon->Settings != nullptr)
            price->SetCurrencyChange(dungeon->Settings->UnlockCost);
        if (Scripts::UI::ProgressBar* bar = m_ProgressBar.Get())
            bar->SetProgress(dungeon->Progress, false, 1.0f);
        const Runtime::Rewards::Views::RewardPreviewPrefabs* prefabs = m_RewardPrefabs.Get();
        Engine::SceneObject* parent = m_RewardItemParent.Get();
        if (prefabs != nullptr && parent != nullptr && *m_DungeonService != nullptr)
            for (const auto& preview : (*m_DungeonService)->GetRewardPreview(dungeon->ID))
            {
                // A null preview or one without a matching prefab is left out, and the others keep
                // their order.
                const Runtime::Rewards::Views::RewardPrefab* prefab =
                    preview != nullptr ? prefabs->GetRewardPrefab(*preview) : nullptr;
                if (prefab == nullptr)
                    continue;
                Runtime::Rewards::Views::RewardPrefab* item = Engine::Instantiate(prefab, parent);
                // Switched on explicitly, so a prefab that is kept inactive still gives a visible
                // item.
                item->Owner()->SetActive(true);
                item->SetReward(*preview);
                m_RewardItems->emplace_back(item);
            }
        Dungeons::DungeonVisualState::ApplyFirst(m_DungeonVisualStates, dungeon->State);
        // For a Gold dungeon the objects listed under Gold go on and those listed under another
        // class go off.
        if (dungeon->Settings != nullptr)
            for (const DungeonVisual& visual : m_Visuals)
                for (const auto& object : visual.Visuals)
                    if (Engine::SceneObject* alive = object.Get())
                        alive->SetActive(visual.DungeonClass == dungeon->DungeonClass());
        if (environment != nullptr)
            ShowHeroFactionModifiers(*environment);
        // A tile out of sight keeps the flag and celebrates at a later showing.
        if (dungeon->State == DungeonState::Finished && dungeon->CelebrateOnFinish &&
            m_CelebrateWidget.Get() != nullptr && Owner()->ActiveInHierarchy())
            *m_Celebration = StartRoutine(Celebrate(m_CelebrateWidget, dungeon->ID));
    }

    void DungeonWidget::ShowHeroFactionModifiers(
        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& setup)
    {
        Scripts::UI::CombatModificators::CombatModifiersPanel* panel = m_HeroModificationPanel.Get();
        if (panel == nullptr || setup.HeroFactionModifiers == nullptr)
            return;
        // Every buff once per bonus faction, with that faction's icon, then the constraints.
        panel->Create(
            External_Assets::HexCombat::Scripts::Core::BattleEnvironmentModifications::GetHeroFactionModificators(
                setup));
    }

    // Shows the object for CelebrationLength after a pause of CelebrationDelay, then reports the
    // dungeon it was started for, whose id it carries along. If ShowData stops it earlier,
    // CelebrationDone is not called.
    Engine::Routine DungeonWidget::Celebrate(Engine::ObjectRef<Engine::SceneObject> celebration, int32_t dungeonId)
    {
        co_yield Engine::Routine::WaitSeconds{CelebrationDelay};
        if (Engine::SceneObject* alive = celebration.Get())
            alive->SetActive(true);
        co_yield Engine::Routine::WaitSeconds{CelebrationLength};
        if (Engine::SceneObject* alive = celebration.Get())
            alive->SetActive(false);
        // Cleared before the service is told, so that a ShowData reached from that call finds no
        // routine to stop.
        m_Celebration->reset();
        if (Dungeons::IDungeonService* service = *m_DungeonService)
            service->CelebrationDone(dungeonId);
    }

    void DungeonWidget::ShowDetailScreen()
    {
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        if (holder != nullptr && *m_DungeonSetup != nullptr)
            holder->Show(Dungeons::DungeonEnterScreen::ID, *m_DungeonSetup, true);
    }

    // The info button works for a locked dungeon as well; Inaccessible is the one state it
    // refuses.
    void DungeonWidget::OpenDungeonMainScreen()
    {
        if (*m_DungeonSetup != nullptr && (*m_DungeonSetup)->State != DungeonState::Inaccessible)
            ShowDetailScreen();
    }

    // A finished dungeon can be entered again, but a Locked or Inaccessible one cannot. The click
    // does not wait for the entering to complete.
    void DungeonWidget::OpenDungeon()
    {
        Dungeons::DungeonData* dungeon = *m_DungeonSetup;
        if (dungeon == nullptr || *m_DungeonService == nullptr ||
            (dungeon->State != DungeonState::Unlocked && dungeon->State != DungeonState::Finished))
            return;
        (*m_DungeonService)->EnterDungeon(dungeon->ID).Forget();
    }

    // Nothing is paid or unlocked here: the click opens the same detail screen as the info button,
    // and just for a Locked dungeon.
    void DungeonWidget::UnlockDungeon()
    {
        if (*m_DungeonSetup != nullptr && (*m_DungeonSetup)->State == DungeonState::Locked)
            ShowDetailScreen();
    }
} // namespace Scripts::Runtime::Screens
