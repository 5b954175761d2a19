#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/ICloudSaveFacts.h"

namespace Scripts::Runtime::Boothstrap
{
    // What the cloud record carries of the game, read from the services when a record is
    // written: the analytics identity, the arena rank, the end of the last session and the
    // battles played. No shop records purchases yet, so the payer flag stays 0.
    class CloudSaveFacts final : public Firebase::ICloudSaveFacts, public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CloudSaveFacts, Firebase::ICloudSaveFacts, IInitializableContext);

        void Initialize(IZelvanGameContext& context) override { m_Context = &context; }
        void DeInitialize() override { m_Context = nullptr; }

        std::string KorvId() override;
        void SetKorvId(const std::string& kvid, bool setBackends) override;
        int32_t Purchases() override { return 0; }
        SignIn::GameInfo CurrentGameInfo() override;

    private:
        template <typename T> T* Find() const;

        IZelvanGameContext* m_Context = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap
