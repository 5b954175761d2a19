#pragma once

#include "engine/platform/RemoteConfigStore.h"

namespace Scripts::Runtime::Firebase
{
    // The SDK's remote-configuration store and its fetch status, as the game names them.
    using FirebaseRemoteConfig = Engine::Platform::RemoteConfigStore;
    using FirebaseFetchStatus = Engine::Platform::RemoteConfigFetchStatus;
} // namespace Scripts::Runtime::Firebase
