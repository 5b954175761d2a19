/*
 * Opens the store page when a rating is asked for and leaves the rest to RateUsService, to which
 * construction, Initialize and DeInitialize are passed on.
 */
#include "game/Analytics/ZelvanRateUsService.h"

#include "engine/platform/Browser.h"
#include "engine/runtime/Time.h"

#include <string>
#include <utility>

namespace Scripts::Runtime::Analytics
{
    double RateUsFrameDelta()
    {
        return static_cast<double>(Engine::Time::DeltaTime());
    }

    ZelvanRateUsService::ZelvanRateUsService(std::shared_ptr<const RateUsSettings> settings)
        : RateUsService(std::move(settings))
    {
    }

    void ZelvanRateUsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        RateUsService::Initialize(context);
    }

    void ZelvanRateUsService::DeInitialize()
    {
        RateUsService::DeInitialize();
    }

    void ZelvanRateUsService::RateTrigger()
    {
        // The two texts are joined with nothing between them, so StorePageAddress must already end
        // with whatever has to precede the identifier.
        Engine::Platform::Browser::OpenURL(Settings().StorePageAddress + PackageIdentifier);
    }
} // namespace Scripts::Runtime::Analytics
