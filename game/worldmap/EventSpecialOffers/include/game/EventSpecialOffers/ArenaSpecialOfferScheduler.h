#pragma once

#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include <cstdint>
#include <memory>

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    class ArenaSpecialOfferSettings final
        : public Engine::DataAssetOf<ArenaSpecialOfferSettings, DefinitionSettings<ArenaSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(ArenaSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // A random offer of the arena rank reached for the first time (above the first), or of rank
    // 1 for a score around m_FirstOfferScore; the later event wins until the next full update.
    class ArenaSpecialOfferScheduler final
        : public Engine::DataAssetOf<ArenaSpecialOfferScheduler, SpecialOffersScheduler<ArenaSpecialOfferSettings>>
    {
    public:
        void HandleArenaChanged(::Scripts::Events::PlayerMovedArenaArgs* args);
        void HandleScoreEarned(int32_t score);
        // -1 when none.
        int32_t PendingArena() const { return m_ArenaOfferToAdd; }

        // Designer field.
        int32_t m_FirstOfferScore = 0;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // The purchase-tier offers of every rank take their services once the settings are in.
        void OnInitializeSetting(ArenaSpecialOfferSettings* setting, Boothstrap::IZelvanGameContext* context) override;
        void OnDeinitializeSetting(ArenaSpecialOfferSettings& setting) override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return m_ArenaOfferToAdd != -1;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(ArenaSpecialOfferSettings& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override;

    private:
        int32_t m_ArenaOfferToAdd = -1;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferSettings>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<
        Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferSettings>("ArenaSpecialOfferSettings");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::ArenaSpecialOfferScheduler;
    return Record<T>("ArenaSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_FirstOfferScore", &T::m_FirstOfferScore);
}
