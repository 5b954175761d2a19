/*
 * Puts a spell into the battles of a map unless the player holds a counter charge. Charges come
 * from pickups or from a rewarded video, and are kept in m_Data, which Activate loads. PreBattle
 * creates the spell with a scene object as its origin and remembers the setup, so that a video
 * watched during the battle can still take the spell out. PostBattle forgets the setup, removes
 * the origin object and uses a charge if there was a result.
 */
#include "game/Map/Extensions/Kinds/GlobalSpellWithCounterMapExtentsion.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Events/ChannelId.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Map::MapExtensions
{
    using Korvel::Framework::Core::Messages;
    using MapChannel = Events::ChannelId::Map;
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    namespace
    {
        // Takes the spell's origin object out of the scene, children first set free.
        void DestroyOrigin(Core::BattleEnvironmentSpellSetup& setup)
        {
            // The pointer is copied and cleared before anything else, so a second call on the same
            // setup finds null and returns: the object is destroyed once at most.
            Engine::Transform* origin = setup.SpellOrigin;
            setup.SpellOrigin = nullptr;
            if (origin == nullptr || origin->Owner() == nullptr)
                return;
            Engine::SceneObject* object = origin->Owner();
            object->SetActive(false);
            // The loop relies on SetParent(nullptr) shortening the child list. Three children are
            // detached in the order 2, 1, 0, so no index shifts under the ones still to go.
            while (origin->ChildCount() > 0)
                origin->GetChild(origin->ChildCount() - 1)->SetParent(nullptr);
            Engine::Destroy(object);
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
        : m_Settings(settings), m_Map(map), m_Data(repository, map.Id, settings.DataKey)
    {
    }

    void GlobalSpellWithCounterMapExtentsion::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_AdRequestorService = context.ServiceLocator().Get<Runtime::IAdEventRequest>();
    }

    void GlobalSpellWithCounterMapExtentsion::Activate()
    {
        m_Data.Load();
        Messages::Subscribe(MapChannel::PICKUP_OBJECT, {this, &GlobalSpellWithCounterMapExtentsion::OnPickup});
    }

    void GlobalSpellWithCounterMapExtentsion::Deactivate()
    {
        Messages::Unsubscribe(MapChannel::PICKUP_OBJECT, {this, &GlobalSpellWithCounterMapExtentsion::OnPickup});
    }

    void GlobalSpellWithCounterMapExtentsion::OnPickup(::Scripts::Events::ObjectPickupArgs* pickup)
    {
        if (const int32_t charges = ChargesPickedUp(pickup, m_Settings.CounterInteractable.Get()); charges != 0)
            m_Data.Add(charges);
    }

    void GlobalSpellWithCounterMapExtentsion::PreBattle(const Runtime::Interaction::BattleSetup&,
                                                        const Runtime::Interaction::HeroSetup&,
                                                        Core::BattleEnvironmentSetup& enviroment)
    {
        // One charge is enough to keep the spell out; m_EnvironmentSetup is then not set either,
        // as there is no spell to remove later.
        if (m_Data.Count() > 0)
            return;
        // A plain pointer to the caller's object: the setup has to stay alive until PostBattle
        // clears it.
        m_EnvironmentSetup = &enviroment;
        Engine::SceneObject* origin = Engine::SceneObject::Create("SpellOrigin");
        origin->GetTransform()->SetPosition(SPELL_ORIGIN_OFFSET);
        auto spell = std::make_shared<Core::BattleEnvironmentSpellSetup>();
        spell->Spell = m_Settings.Spell.Shared();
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
        // Cleared before the rest, so a video that ends after the battle only adds a charge and
        // touches no old setup.
        m_EnvironmentSetup = nullptr;
        // The spell setup itself stays in place with a null SpellOrigin. After a watched video
        // there is none left here, and the step is skipped.
        if (enviroment.EnvironmentSpellSetup != nullptr)
            DestroyOrigin(*enviroment.EnvironmentSpellSetup);
        // A battle that ends without a result uses no charge.
        if (result != nullptr)
            m_Data.Use();
    }

    void GlobalSpellWithCounterMapExtentsion::OnAppleClick()
    {
        if (m_AdRequestorService == nullptr)
            return;
        // The callback may come long after the click, so it holds only a weak reference and does
        // nothing if the extension is gone by then. weak_from_this needs a shared_ptr owner, which
        // Create provides.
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
        // The charge is added whether or not a battle is running; the current spell is removed
        // only if there is one.
        m_Data.Add(1);
        if (m_EnvironmentSetup == nullptr || m_EnvironmentSetup->EnvironmentSpellSetup == nullptr)
            return;
        // The origin goes first, because the spell setup dropped on the next line is what leads to
        // it.
        DestroyOrigin(*m_EnvironmentSetup->EnvironmentSpellSetup);
        m_EnvironmentSetup->EnvironmentSpellSetup = nullptr;
    }
} // namespace Scripts::Runtime::Map::MapExtensions
