#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "game/Interaction/Behaviours/BaseInteractionBehaviour.h"

namespace Scripts::Runtime::Map
{
    class IMapService;
    class IMerchantService;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The wandering merchant's map object: meeting him opens his popup, and once it is closed
    // his offer runs for the designer's time. The remote switch MapFeatureMerchantEnabled takes
    // him off the map altogether.
    class MerchantBehaviour final : public Engine::Behaviour<MerchantBehaviour, BaseInteractionBehaviour>
    {
    public:
        ENGINE_DECLARE_BASES(MerchantBehaviour, BaseInteractionBehaviour);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;

        Korvel::Framework::Core::Serialization::SerializableTimeSpan m_MerchantAvailabilityAfterClose;

    protected:
        Engine::Task<std::shared_ptr<IInteractionResult>> Interact(IInteractable* interactable) override;

    private:
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Map::IMerchantService* m_MerchantService = nullptr;
        Map::IMapService* m_LoadedMapService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
