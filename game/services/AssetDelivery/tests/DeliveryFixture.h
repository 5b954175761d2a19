#pragma once

#include "engine/platform/CrashReporter.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Testing/ServiceContext.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/ServicesTesting/TestAssetDelivery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DeliveryTesting
{
    using namespace Scripts::Runtime::AssetDelivery;
    using Engine::Platform::PackStatus;
    using Korvel::Framework::Core::Localization::TextReference;

    // Texts that read as their own names, so that a prompt shows which one it took.
    inline ZelvanAssetDeliveryTexts Texts()
    {
        ZelvanAssetDeliveryTexts texts;
        texts.Caption = TextReference::Create("Caption");
        texts.NetworkError = TextReference::Create("NetworkError");
        texts.AccessDeniedError = TextReference::Create("AccessDeniedError");
        texts.UnavailableError = TextReference::Create("UnavailableError");
        texts.InsufficientStorageError = TextReference::Create("InsufficientStorageError");
        texts.AppNotOwnedError = TextReference::Create("AppNotOwnedError");
        texts.GenericError = TextReference::Create("GenericError");
        texts.FatalError = TextReference::Create("FatalError");
        texts.RetryingMessage = TextReference::Create("RetryingMessage");
        return texts;
    }

    // The game's service over the store stand-in in its scripted mode: the packs of the
    // manifest that `notInstalled` names wait for reports the test sends; the others are on
    // the device. Analytics and connectivity come from a context set up with a recorder.
    class DeliveryFixture : public ::testing::Test
    {
    protected:
        // Set up from the context, with the fixture's packs in place of the shipped manifest's.
        void Make(const std::string& manifestJson, const std::vector<std::string>& notInstalled)
        {
            delivery = std::make_unique<Scripts::Testing::TestAssetDelivery>(manifestJson, notInstalled, Texts());
            service = delivery->Service.get();
            context.Services.Register(
                Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&analytics));
            const Engine::Task<> setup = service->SetupAsync(context);
            runtime.RunUntil([&setup] { return setup.IsCompleted(); });
            if (setup.IsFaulted())
                (void)setup.Exception();
            service->CacheProviders(delivery->Manifest->AssetPacks);
        }

        void Report(const std::string& pack, PackStatus status, uint64_t bytes = 0, int32_t error = 0,
                    uint64_t size = 100)
        {
            delivery->Report(pack, status, bytes, error, size);
        }

        const ZelvanAssetDeliveryProviderPtr& Provider(size_t id) const { return service->Providers().at(id); }

        std::vector<const Scripts::Testing::TrackedAnalyticsEvent*> Events(const std::string& name) const
        {
            std::vector<const Scripts::Testing::TrackedAnalyticsEvent*> found;
            for (const auto& tracked : analytics.Backend.Events)
                if (tracked.Name == name)
                    found.push_back(&tracked);
            return found;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Platform::CrashReporter::Recording crashes;
        Scripts::Testing::FakeAnalytics analytics;
        Korvel::Framework::Testing::ServiceContext context;
        std::unique_ptr<Scripts::Testing::TestAssetDelivery> delivery;
        ZelvanAssetDeliveryService* service = nullptr;
    };
} // namespace DeliveryTesting
