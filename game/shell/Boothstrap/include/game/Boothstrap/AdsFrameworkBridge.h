#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/Boothstrap/AdBridgeInstaller.h"

#include <memory>

// Serves the game's ad requests with the ads service: it fills the hub the ad bridge installer
// registers with its readiness answers and handlers when it is created, before the installers
// register their services. A rewarded request falls back to an interstitial when no video is
// ready; its callback hears true once the reward comes (or the interstitial closes), never false.
class AdsFrameworkBridge : public Engine::Behaviour<AdsFrameworkBridge>
{
public:
    // Designer field: the installer whose hub this bridge serves.
    Engine::ObjectRef<Scripts::Runtime::Boothstrap::AdBridgeInstaller> Installer;

    // The hub served; null when the installer names none.
    Scripts::Runtime::AdEventRequest* Hub() const { return adEventRequest->get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Handlers;

    Engine::Transient<std::shared_ptr<Scripts::Runtime::AdEventRequest>> adEventRequest;
    Engine::Transient<std::shared_ptr<Handlers>> m_Handlers;
};

template <> constexpr auto Engine::Reflect::Describe<AdsFrameworkBridge>()
{
    using T = AdsFrameworkBridge;
    return Record<T>("AdsFrameworkBridge").Field("Installer", &T::Installer);
}
