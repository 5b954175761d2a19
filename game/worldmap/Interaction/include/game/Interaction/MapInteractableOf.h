#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/IMapInteractable.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Interaction
{
    // What every kind of map object adds to its interactable base: the id the map's records and
    // saved data use, the destroyed event, and setting its steps up with the game context.
    template <typename Self, typename Base>
    class MapInteractableOf : public Engine::Behaviour<Self, Base>,
                              public virtual IMapInteractable,
                              public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(Self, Boothstrap::IInitializableContext);

        Engine::Event<IMapInteractable*>& OnDestroyed() override { return *m_OnDestroyed; }
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        void Initialize() override { Base::Initialize(); }
        void Initialize(Boothstrap::IZelvanGameContext& context) override
        {
            Base::Initialize();
            this->InitializeSteps(context);
        }
        void DeInitialize() override
        {
            this->DeInitializeSteps();
            m_OnDestroyed->Clear();
        }
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        Engine::Component* MonoObject() const override { return const_cast<MapInteractableOf*>(this); }

        int32_t m_Id = 0;

    protected:
        // The object reports itself used up; the map saves it.
        void PublishExhausted() const
        {
            Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::EXHAUST_INTERACTABLE, m_Id);
        }

        void OnDestroy() override
        {
            m_OnDestroyed->Invoke(this);
            DeInitialize();
        }

    private:
        Engine::Transient<Engine::Event<IMapInteractable*>> m_OnDestroyed;
    };
} // namespace Scripts::Runtime::Interaction
