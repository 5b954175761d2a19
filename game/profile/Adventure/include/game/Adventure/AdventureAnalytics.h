#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Adventure/AdventureAnalyticsEvents.h"
#include "game/BoothstrapCore/IInitializableContext.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    // The adventure's four analytics events, tracked through the analytics service while the
    // context lives.
    class AdventureAnalytics final : public Korvel::Framework::Core::IService, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AdventureAnalytics, Korvel::Framework::Core::IService, Boothstrap::IInitializableContext);

        // Without an analytics service nothing is tracked.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    private:
        std::vector<std::unique_ptr<Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>>> m_Events;
    };
} // namespace Scripts::Runtime::Adventure
