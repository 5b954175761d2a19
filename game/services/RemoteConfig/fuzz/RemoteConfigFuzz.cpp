// The data folder's "remote_config.json", fetched by the remote-configuration stand-in and read
// by the remote configuration service at start, as the game does. Whatever the file holds,
// the service ends up with a configuration (the default one for a file it cannot read).
#include "game/Firebase/FirebaseRemoteConfig.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

#include "engine/testing/Fuzz.h"
#include "engine/testing/HeadlessRuntime.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Scripts::Runtime::Firebase::FirebaseRemoteConfig;
    using Scripts::Runtime::RemoteConfig::RemoteConfiguration;
    using Scripts::Runtime::RemoteConfig::ZelvanRemoteConfigService;
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Testing::HeadlessRuntime runtime;

    const auto file = Engine::Testing::Fuzz::Scratch::Write(FirebaseRemoteConfig::FileName, data, size);
    FirebaseRemoteConfig remote(file.parent_path());
    ZelvanRemoteConfigService service{RemoteConfiguration{}};
    runtime.Await(service.InitializeAsync(remote, {}));
    if (service.Config() == nullptr)
        std::abort();
    return 0;
}
