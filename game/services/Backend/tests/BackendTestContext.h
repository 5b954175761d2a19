#pragma once

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/ServicesTesting/FakeBackendService.h"

#include <vector>

namespace BackendTesting
{
    // The neighbours of the backend services: scripted routes, an identity, a hand-set clock and a
    // connection that is there, and a game-state store that outlives the services (a restart).
    struct BackendTestContext
    {
        BackendTestContext()
        {
            Connectivity.State = Korvel::Framework::Core::ConnectivityState::Connected;
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            Context.DependencyManager().Register(
                std::vector<Descriptor>{{&Backend}, {&Identity}, {&Clock}, {&Connectivity}, {&GameState}});
        }

        Scripts::Testing::FakeBackendService Backend;
        Scripts::Testing::FakePlayerIdentity Identity;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Testing::FakeConnectivity Connectivity;
        Scripts::Testing::FakeGameStateData GameState;
        Scripts::Testing::FakeGameContext Context;
    };
} // namespace BackendTesting
