#pragma once

namespace Scripts::Runtime::PlayerSetup
{
    // Files the battle sides' factory and the brain set-ups it names for content files, and the
    // factory as a service; calling it again changes nothing.
    void RegisterPlayerSetupTypes();
} // namespace Scripts::Runtime::PlayerSetup
