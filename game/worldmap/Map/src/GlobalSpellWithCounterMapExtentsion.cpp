/*
 * Puts a spell into map battles unless the player holds a charge against it. Charges come from
 * pickups or from a rewarded video started by a button on the overlay before the fight. PreBattle
 * reads the count and plants the spell, and PostBattle removes its origin object and uses a charge
 * when there is a result. Between those two calls m_EnvironmentSetup points at the caller's setup,
 * so a video watched in that time can still take the spell out. Initialize has to run before
 * Activate, which needs the popup events.
 */
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Events/ChannelId.h"
#include "game/Map/Extensions/Kinds/PreFightOverlaySpellCounterView.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    using MapChannel = Events::ChannelId::Map;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Takes the spell's origin object out of the scene, children first set free.
        void DestroyOrigin(Core::BattleEnvironmentSpellSetup& setup)
        {
            // The pointer is taken and cleared first, so a second call on the same setup finds
            // nothing to destroy.
            Engine::Transform* origin = setup.SpellOrigin;
            setup.SpellOrigin = nullptr;
            if (origin == nullptr || origin->Owner() == nullptr)
                return;
            Engine::SceneObject* object = origin->Owner();
            object->SetActive(false);
            // Freeing a child shortens the list, so the loop takes the last one until none is
            // left; what hangs on the origin is not destroyed with it.
            while (origin->ChildCount() > 0)
                origin->GetChild(origin->ChildCount() - 1)->SetParent(nullptr);
            Engine::Destroy(object);
        }

        MapExtensionCounterViews::Templates ViewsOf(const GlobalSpellWithCounterMapExtentsionSettings& settings)
        {
            auto templates = MapExtensionCounterViews::TemplatesOf(settings, settings.CounterViewAssetReference);
            // In the right overlay parent, made at once.
            templates.WidgetInRightPanel = false;
            templates.WidgetAtOnce = true;
            return templates;
        }
    } // namespace

    std::shared_ptr<IMapExtension> GlobalSpellWithCounterMapExtentsionSettings::Create(
        MapExtensionsRepository& repository, MapDefinition& map)
    {
        return std::make_shared<GlobalSpellWithCounterMapExtentsion>(*this, repository, map);
    }

    GlobalSpellWithCounterMapExtentsion::GlobalSpellWithCounterMapExtentsion(
        const GlobalSpellWithCounterMapExtentsionSettings& settings, MapExtensionsRepository& repository,
        MapDefinition& map)
        : m_Settings(settings), m_Map(map), m_Data(repository, map.Id, settings.DataKey), m_Views(ViewsOf(settings))
    {
    }

    void GlobalSpellWithCounterMapExtentsion::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Without the ad service OnAppleClick does nothing, and without the popup events Activate
        // skips the overlay.
        m_AdRequestorService = context.ServiceLocator().Get<Runtime::IAdEventRequest>();
        m_PreFightEvents = context.ServiceLocator().Get<IPreFightPopupEvents>();
    }

    void GlobalSpellWithCounterMapExtentsion::Activate()
    {
        m_Data.Load();
        m_Messages.Add(MapChannel::PICKUP_OBJECT, {this, &GlobalSpellWithCounterMapExtentsion::OnPickup});
        Screens::MapScreen::OnShowed().Add({this, &GlobalSpellWithCounterMapExtentsion::OnMapScreenShowed});
        if (m_PreFightEvents != nullptr)
        {
            m_PreFightEvents->OnShowed().Add({this, &GlobalSpellWithCounterMapExtentsion::OnPreFightShowed});
            m_PreFightEvents->OnHiden().Add({this, &GlobalSpellWithCounterMapExtentsion::OnPreFightHiden});
            m_Views.PreparePreFightOverlay();
        }
    }

    void GlobalSpellWithCounterMapExtentsion::Deactivate()
    {
        m_Messages.Stop();
        Screens::MapScreen::OnShowed().Remove({this, &GlobalSpellWithCounterMapExtentsion::OnMapScreenShowed});
        if (m_PreFightEvents != nullptr)
        {
            m_PreFightEvents->OnShowed().Remove({this, &GlobalSpellWithCounterMapExtentsion::OnPreFightShowed});
            m_PreFightEvents->OnHiden().Remove({this, &GlobalSpellWithCounterMapExtentsion::OnPreFightHiden});
        }
        // The handler comes off before DestroyAll, because SpellOverlay finds the view through
        // m_Views.
        if (PreFightOverlaySpellCounterView* overlay = SpellOverlay())
            overlay->OnButtonClicked.Remove({this, &GlobalSpellWithCounterMapExtentsion::OnAppleClick});
        m_Views.DestroyAll();
        m_Alive = std::make_shared<int>(0);
    }

    void GlobalSpellWithCounterMapExtentsion::OnPickup(::Scripts::Events::ObjectPickupArgs* pickup)
    {
        if (const int32_t charges = ChargesPickedUp(pickup, m_Settings.CounterInteractable.Get()); charges != 0)
        {
            m_Data.Add(charges);
            m_Views.ChargesChanged(m_Data.Count());
        }
    }

    void GlobalSpellWithCounterMapExtentsion::OnMapScreenShowed(Screens::MapScreen* screen)
    {
        m_Views.MapScreenShown(screen, m_Data.Count()).Forget();
    }

    // Null when there is no overlay view and also when the view is of another type, so callers
    // test the result each time.
    PreFightOverlaySpellCounterView* GlobalSpellWithCounterMapExtentsion::SpellOverlay() const
    {
        return dynamic_cast<PreFightOverlaySpellCounterView*>(m_Views.PreFightOverlayView());
    }

    void GlobalSpellWithCounterMapExtentsion::OnPreFightShowed(const PreFightPopupShowing& popup)
    {
        if (popup.IsMap)
            ShowPreFightOverlay(popup.MiddlePanelOverlay).Forget();
    }

    Engine::Task<> GlobalSpellWithCounterMapExtentsion::ShowPreFightOverlay(Engine::SceneObject* parent)
    {
        // The token is copied before the wait; afterwards the extension may be gone or
        // deactivated, so it is checked before the handler is added.
        const std::weak_ptr<int> alive = m_Alive;
        PreFightOverlayCounterView* shown = co_await m_Views.ShowPreFightOverlay(parent, m_Data.Count());
        if (alive.expired())
            co_return;
        // Once per show: the hide takes it off again.
        if (auto* overlay = dynamic_cast<PreFightOverlaySpellCounterView*>(shown);
            overlay != nullptr &&
            !overlay->OnButtonClicked.Contains({this, &GlobalSpellWithCounterMapExtentsion::OnAppleClick}))
            overlay->OnButtonClicked.Add({this, &GlobalSpellWithCounterMapExtentsion::OnAppleClick});
    }

    void GlobalSpellWithCounterMapExtentsion::OnPreFightHiden(const PreFightPopupShowing&)
    {
        m_Views.HidePreFightOverlay();
        // If the view is still there after the hide, its handler is removed here; the next show
        // adds it again.
        if (PreFightOverlaySpellCounterView* overlay = SpellOverlay())
            overlay->OnButtonClicked.Remove({this, &GlobalSpellWithCounterMapExtentsion::OnAppleClick});
    }

    void GlobalSpellWithCounterMapExtentsion::PreBattle(const Runtime::Interaction::BattleSetup&,
                                                        const Runtime::Interaction::HeroSetup&,
                                                        Core::BattleEnvironmentSetup& enviroment)
    {
        // One charge or more keeps the spell out entirely: no origin object is made and
        // m_EnvironmentSetup is not set.
        if (m_Data.Count() > 0)
            return;
        // Not owned: the setup has to stay alive until PostBattle clears this pointer.
        m_EnvironmentSetup = &enviroment;
        Engine::SceneObject* origin = Engine::SceneObject::Create("SpellOrigin");
        origin->GetTransform()->SetPosition(SPELL_ORIGIN_OFFSET);
        auto spell = std::make_shared<Core::BattleEnvironmentSpellSetup>();
        spell->Spell = m_Settings.Spell.Shared();
        // The spell only refers to the origin, which lives in the scene, so DestroyOrigin has to
        // remove it when the spell is done with.
        spell->SpellOrigin = origin->GetTransform();
        spell->HitPlayerChance = m_Settings.HitPlayerChance;
        spell->CastChance = m_Settings.CastChance;
        spell->StackDamagePercentage = m_Settings.StackDamagePercentage;
        enviroment.EnvironmentSpellSetup = std::move(spell);
    }

    void GlobalSpellWithCounterMapExtentsion::PostBattle(const Runtime::Interaction::BattleSetup&,
                                                         const Runtime::Interaction::HeroSetup&,
                                                         Core::BattleEnvironmentSetup& enviroment,
                                                         const Core::BattleResult* result)
    {
        m_EnvironmentSetup = nullptr;
        // The spell is null when none was planted or when a video has removed it, and then there
        // is no origin left to destroy.
        if (enviroment.EnvironmentSpellSetup != nullptr)
            DestroyOrigin(*enviroment.EnvironmentSpellSetup);
        // A null result uses no charge, since Use is then not called.
        if (result != nullptr && m_Data.Use())
            m_Views.Refresh(m_Data.Count());
    }

    void GlobalSpellWithCounterMapExtentsion::OnAppleClick()
    {
        if (m_AdRequestorService == nullptr)
            return;
        // The video can end after the extension is gone, so the callback holds a weak reference
        // and locks it. weak_from_this works only on objects held by a shared_ptr, as Create makes
        // them.
        std::weak_ptr<GlobalSpellWithCounterMapExtentsion> self = weak_from_this();
        m_AdRequestorService->ShowRewarded(
            [self](bool shown)
            {
                if (auto extension = self.lock(); extension != nullptr && shown)
                    extension->VideoWatched();
            },
            VideoSource);
    }

    void GlobalSpellWithCounterMapExtentsion::VideoWatched()
    {
        // When the spell was planted at a count of 0, the video brings one charge, the spell is
        // removed below, and PostBattle then uses that charge as it would one from a pickup.
        m_Data.Add(1);
        if (PreFightOverlaySpellCounterView* overlay = SpellOverlay())
            overlay->DeactivateSpell();
        m_Views.ChargesChanged(m_Data.Count());
        // Before PreBattle and after PostBattle there is no setup to change; the charge then keeps
        // the spell out of the next battle.
        if (m_EnvironmentSetup == nullptr || m_EnvironmentSetup->EnvironmentSpellSetup == nullptr)
            return;
        // The origin goes first, because it is reached through the spell setup that the next line
        // releases.
        DestroyOrigin(*m_EnvironmentSetup->EnvironmentSpellSetup);
        m_EnvironmentSetup->EnvironmentSpellSetup = nullptr;
    }
} // namespace Scripts::Runtime::Map::MapExtensions
