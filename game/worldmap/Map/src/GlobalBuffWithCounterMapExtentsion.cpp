/*
 * Adds the map's unit buffs to battles and lets collected charges counter them. The count lives in
 * m_Data and pickups raise it; PreBattle reads it to choose between the plain buffs and wrapped
 * versions built in the constructor, and PostBattle uses a charge once there is a result. When a
 * wrapped buff is drawn, its render hook folds the view away and plays an overlay. Initialize has
 * to run before Activate, which subscribes to the popup events fetched there, and Deactivate
 * undoes the subscriptions.
 */
#include "game/Map/Extensions/Kinds/GlobalBuffWithCounterMapExtentsion.h"

#include "engine/tween/Shortcuts.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/CombatModificators/CombatModificatorView.h"
#include "game/Events/ChannelId.h"
#include "game/Players/UnitBuffCombatModificator.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    using MapChannel = Events::ChannelId::Map;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // How the countered buff folds away: after a second, half a second to no height.
        constexpr float FoldDelaySeconds = 1.0f;
        constexpr float FoldSeconds = 0.5f;
        // The counter overlay's shake: a second, no strength, vibrato 10, randomness 90, fading.
        constexpr float ShakeSeconds = 1.0f;
        constexpr int ShakeVibrato = 10;
        constexpr float ShakeRandomness = 90.0f;
    } // namespace

    std::shared_ptr<IMapExtension> GlobalBuffWithCounterMapExtentsionSettings::Create(
        MapExtensionsRepository& repository, MapDefinition& map)
    {
        return std::make_shared<GlobalBuffWithCounterMapExtentsion>(*this, repository, map);
    }

    GlobalBuffWithCounterMapExtentsion::GlobalBuffWithCounterMapExtentsion(
        const GlobalBuffWithCounterMapExtentsionSettings& settings, MapExtensionsRepository& repository,
        MapDefinition& map)
        : m_Settings(settings), m_Map(map), m_Data(repository, map.Id, settings.DataKey),
          m_Views(MapExtensionCounterViews::TemplatesOf(settings, settings.CounterViewReference))
    {
        for (const auto& buff : settings.Buffs)
        {
            auto countered = std::make_shared<Core::CounterUnitBuffCombatModificator>();
            countered->CounterBuff = buff;
            // PreBattle hands the wrappers to the battle setup, which may hold them longer than
            // the extension lives, so the hook checks this token before it uses the captured this
            // pointer.
            std::weak_ptr<int> alive = m_Alive;
            countered->OnRender = [this, alive](::Scripts::UI::CombatModificators::CombatModificatorView& view)
            {
                if (!alive.expired())
                    CounterBuffRendered(view);
            };
            m_CounterBuff.push_back(std::move(countered));
        }
    }

    void GlobalBuffWithCounterMapExtentsion::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_PreFightEvents = context.ServiceLocator().Get<IPreFightPopupEvents>();
    }

    void GlobalBuffWithCounterMapExtentsion::Activate()
    {
        // The stored count is loaded before the pickup handler is attached, so charges picked up
        // add to it.
        m_Data.Load();
        m_Messages.Add(MapChannel::PICKUP_OBJECT, {this, &GlobalBuffWithCounterMapExtentsion::OnPickup});
        Screens::MapScreen::OnShowed().Add({this, &GlobalBuffWithCounterMapExtentsion::OnMapScreenShowed});
        if (m_PreFightEvents != nullptr)
        {
            m_PreFightEvents->OnShowed().Add({this, &GlobalBuffWithCounterMapExtentsion::OnPreFightShowed});
            m_PreFightEvents->OnHiden().Add({this, &GlobalBuffWithCounterMapExtentsion::OnPreFightHiden});
            m_Views.PreparePreFightOverlay();
        }
    }

    void GlobalBuffWithCounterMapExtentsion::Deactivate()
    {
        m_Messages.Stop();
        Screens::MapScreen::OnShowed().Remove({this, &GlobalBuffWithCounterMapExtentsion::OnMapScreenShowed});
        if (m_PreFightEvents != nullptr)
        {
            m_PreFightEvents->OnShowed().Remove({this, &GlobalBuffWithCounterMapExtentsion::OnPreFightShowed});
            m_PreFightEvents->OnHiden().Remove({this, &GlobalBuffWithCounterMapExtentsion::OnPreFightHiden});
        }
        for (const auto& countered : m_CounterBuff)
            countered->OnRender = nullptr;
        m_CounterOverlayAddressable.Destroy();
        m_Views.DestroyAll();
        // A new token expires the weak copies held by hooks and by a suspended PlayCounterOverlay,
        // which then stops instead of working on the overlay destroyed above.
        m_Alive = std::make_shared<int>(0);
    }

    void GlobalBuffWithCounterMapExtentsion::OnPickup(::Scripts::Events::ObjectPickupArgs* pickup)
    {
        // Zero means this pickup brings no charges, so neither the count nor the views change.
        if (const int32_t charges = ChargesPickedUp(pickup, m_Settings.CounterInteractable.Get()); charges != 0)
        {
            m_Data.Add(charges);
            m_Views.ChargesChanged(m_Data.Count());
        }
    }

    void GlobalBuffWithCounterMapExtentsion::OnMapScreenShowed(Screens::MapScreen* screen)
    {
        m_Views.MapScreenShown(screen, m_Data.Count()).Forget();
    }

    void GlobalBuffWithCounterMapExtentsion::PreBattle(const Runtime::Interaction::BattleSetup&,
                                                       const Runtime::Interaction::HeroSetup&,
                                                       Core::BattleEnvironmentSetup& enviroment)
    {
        // Unitbuffs is optional: an empty list is made when it is absent, and buffs already in it
        // are kept, since both branches append.
        if (!enviroment.Unitbuffs)
            enviroment.Unitbuffs.emplace();
        // With no charges the plain buffs go in; from one charge on, the wrapped ones go in
        // instead.
        if (m_Data.Count() < 1)
            enviroment.Unitbuffs->insert(enviroment.Unitbuffs->end(), m_Settings.Buffs.begin(), m_Settings.Buffs.end());
        else
            enviroment.Unitbuffs->insert(enviroment.Unitbuffs->end(), m_CounterBuff.begin(), m_CounterBuff.end());
    }

    void GlobalBuffWithCounterMapExtentsion::PostBattle(const Runtime::Interaction::BattleSetup&,
                                                        const Runtime::Interaction::HeroSetup&,
                                                        Core::BattleEnvironmentSetup&, const Core::BattleResult* result)
    {
        // Use runs only when there is a result, because && stops at a null one: a battle without a
        // result costs no charge. The overlay is destroyed in either case.
        if (result != nullptr && m_Data.Use())
            m_Views.Refresh(m_Data.Count());
        m_CounterOverlayAddressable.Destroy();
    }

    void GlobalBuffWithCounterMapExtentsion::OnPreFightShowed(const PreFightPopupShowing& popup)
    {
        // Battles that do not come from the map are left alone.
        if (popup.IsMap)
            m_Views.ShowPreFightOverlay(popup.MiddlePanelOverlay, m_Data.Count()).Forget();
    }

    void GlobalBuffWithCounterMapExtentsion::OnPreFightHiden(const PreFightPopupShowing&)
    {
        m_Views.HidePreFightOverlay();
        m_CounterOverlayAddressable.Destroy();
        // Cleared so that the next popup plays the fold and the overlay again.
        m_BuffAnimationTriggered = false;
    }

    void GlobalBuffWithCounterMapExtentsion::CounterBuffRendered(
        ::Scripts::UI::CombatModificators::CombatModificatorView& view)
    {
        Engine::Transform* transform = view.Owner()->GetTransform();
        // Once the animation has played, views drawn again go straight to zero size, so the fold
        // is not repeated while the popup stays open.
        if (m_BuffAnimationTriggered)
        {
            transform->SetLocalScale(Engine::Vector3::Zero());
            return;
        }
        const Engine::Vector3 scale = transform->LocalScale();
        // Only the height shrinks: a scale of (1, 1, 1) becomes (1, 0, 1), 1.5 seconds after the
        // render.
        Engine::Tweening::ScaleTo(transform, {scale.x, 0, scale.z}, FoldSeconds).Delay(FoldDelaySeconds);
        Engine::Transform* grid = transform->Parent();
        // Several buffs can be drawn in one popup; while the overlay started by one of them loads,
        // the others fold without starting another.
        if (!m_IsLoadingOverlay && grid != nullptr)
            PlayCounterOverlay(grid->Owner()).Forget();
    }

    Engine::Task<> GlobalBuffWithCounterMapExtentsion::PlayCounterOverlay(Engine::SceneObject* grid)
    {
        m_CounterOverlayAddressable.Destroy();
        m_IsLoadingOverlay = true;
        const std::weak_ptr<int> alive = m_Alive;
        Engine::SceneObject* overlay =
            co_await m_CounterOverlayAddressable.Instantiate(m_Settings.CounterOverlayReference, grid, false);
        // The extension may be gone or deactivated after the wait, so no member is touched until
        // the token is checked.
        if (alive.expired())
            co_return;
        // Cleared before the null check, so a failed load does not block later overlays.
        m_IsLoadingOverlay = false;
        if (overlay == nullptr)
            co_return;
        Engine::Tween shake = Engine::Tweening::ShakeRotation(
            overlay->GetTransform(), ShakeSeconds, Engine::Vector3::Zero(), ShakeVibrato, ShakeRandomness, true);
        // The flag waits for the shake to end, so views drawn during it still fold with the tween.
        co_await shake.Completion();
        if (!alive.expired())
            m_BuffAnimationTriggered = true;
    }
} // namespace Scripts::Runtime::Map::MapExtensions
