#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/SignIn/GameInfo.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // What a cloud record carries of the rest of the game: the analytics identity, the payer
    // flag and the game summary. The services it comes from sit above the cloud save, so the
    // start registers one of these over them; without it a record carries the defaults.
    class ICloudSaveFacts : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICloudSaveFacts, Korvel::Framework::Core::IService);

        // The player's analytics identity (the KorvId).
        virtual std::string KorvId() = 0;
        // Makes kvid the identity; the analytics back-ends hear of it only when setBackends.
        virtual void SetKorvId(const std::string& kvid, bool setBackends) = 0;
        // In-app purchases made so far.
        virtual int32_t Purchases() = 0;
        virtual SignIn::GameInfo CurrentGameInfo() = 0;
    };
} // namespace Scripts::Runtime::Firebase
