#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/ICloudProfileHost.h"

namespace Korvel::Framework::Screens
{
    class IScreenHolder;
}

namespace Scripts::Runtime::CloudProfiles
{
    // The cloud save's popups on the game's screen stack (found through the screen-holder
    // locator when asked), and the restart through the player settings.
    class CloudProfileHost final : public Firebase::ICloudProfileHost, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CloudProfileHost, Firebase::ICloudProfileHost, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override { m_Context = &context; }
        void DeInitialize() override { m_Context = nullptr; }

        bool CanShowPopups() const override;
        Engine::Task<> ShowProfileChoice(Firebase::ProfileScreenData data) override;
        Engine::Task<> ShowNotice(std::string caption, std::string description) override;
        // std::logic_error without the player settings service.
        void RestartGame() override;

    private:
        Korvel::Framework::Screens::IScreenHolder* Holder() const;

        Boothstrap::IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::CloudProfiles
