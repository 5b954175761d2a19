#pragma once

#include "game/Analytics/IZelvanRateUsService.h"
#include "game/Analytics/RateUsServiceBase.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::Analytics
{
    // The game's invitation to rate it: rating opens the game's page in the store.
    class ZelvanRateUsService final : public RateUsService<Boothstrap::IZelvanGameContext, IZelvanRateUsService>,
                                      public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanRateUsService, RateUsService<Boothstrap::IZelvanGameContext, IZelvanRateUsService>,
                             Boothstrap::IInitializableContext);

        // The application's package identifier, the last part of its store page address.
        static constexpr const char* PackageIdentifier = "com.korvel.zelvan";

        explicit ZelvanRateUsService(std::shared_ptr<const RateUsSettings> settings);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        void RateTrigger() override;
    };
} // namespace Scripts::Runtime::Analytics
