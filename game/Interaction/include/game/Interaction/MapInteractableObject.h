#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/InteractableClickObject.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    enum class GridType : int32_t
    {
        Basic = 0,
        TwoByTwo = 1,
        ThreeByThree = 2,
    };

    // A tappable map object (battles, pick-ups, chests, buildings, gates): the hero walks up to
    // it and uses it. The map numbers, sets up and tracks it.
    class MapInteractableObject : public Engine::Behaviour<MapInteractableObject, InteractableClickObject>,
                                  public virtual IMapInteractable,
                                  public Boothstrap::IInitializableContext,
                                  public IExhaustable
    {
    public:
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return *m_OnDestroyed; }
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        bool CountsAsMapProgress() const override { return HasProgressAfterStep(true); }
        bool UseAsActiveId() const override { return HasProgressAfterStep(false); }
        void Initialize() override { InteractableClickObject::Initialize(); }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3 position) override;
        Engine::Component* MonoObject() const override { return const_cast<MapInteractableObject*>(this); }
        // Reports the object used up to the map, which saves it.
        void Exhaust() override;

        GridType m_GridType = GridType::Basic;
        int32_t m_Id = 0;

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<Engine::Event<IMapInteractable*>> m_OnDestroyed;
    };
} // namespace Scripts::Runtime::Interaction
