#pragma once

#include "framework/Utilities/FastUpdate.h"
#include "framework/Visuals/SharedMaterial.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

// A headless runtime with the frame dispatcher and the shared materials made afresh.
class VisualsFixture : public ::testing::Test
{
protected:
    VisualsFixture()
    {
        Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        Korvel::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial::Reset();
    }
    ~VisualsFixture() override
    {
        Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        Korvel::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial::Reset();
    }

    static Korvel::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial& Shared()
    {
        return Korvel::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial::Instance();
    }

    static std::shared_ptr<Engine::Render::Sprite> TexturedSprite(const char* name = "sprite")
    {
        return Engine::Render::Sprite::Create(
            std::make_shared<Engine::Render::Texture2D>(4, 4, Engine::Render::Rgba32{255, 255, 255, 255}), name);
    }

    Engine::Testing::HeadlessRuntime runtime;
};
