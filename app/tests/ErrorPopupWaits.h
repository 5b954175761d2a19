#pragma once

#include "AppTestSupport.h"
#include "game/BoothstrapCore/ZelvanStandAloneErrorPopup.h"

#include <string>

namespace AppTests
{
    // The stand-alone error popup once it is on screen with a message containing `part`; null
    // when it does not come within a minute.
    inline Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup* WaitForErrorPopup(
        Engine::Testing::HeadlessRuntime& runtime, const std::string& part)
    {
        using Scripts::Runtime::Boothstrap::ZelvanStandAloneErrorPopup;
        ZelvanStandAloneErrorPopup* popup = nullptr;
        const bool shown = runtime.RunUntil(
            [&]
            {
                auto* world = Engine::World::Current();
                popup = world != nullptr ? world->FindObjectOfType<ZelvanStandAloneErrorPopup>() : nullptr;
                return popup != nullptr && popup->CurrentEntry() != nullptr && popup->Owner()->ActiveInHierarchy() &&
                       popup->CurrentEntry()->Message.Value().find(part) != std::string::npos;
            },
            std::chrono::seconds(60));
        return shown ? popup : nullptr;
    }

    // The 540x960 screenshot at `path` (kept) shows the error popup's panel in the middle and its
    // retry button on it.
    inline void ExpectTheErrorPopupWithRetry(const std::string& path)
    {
        ExpectTheScreenshot(path, {{"the popup's panel", 60, 480, 51, 56, 77}}, true);
        const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(path);
        ASSERT_EQ(picture.Width(), 540);
        EXPECT_GT(picture.Pixel(200, 400).r, 150) << "the retry button is on the panel";
    }
} // namespace AppTests
