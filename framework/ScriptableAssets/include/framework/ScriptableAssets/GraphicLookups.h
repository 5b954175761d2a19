#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"
#include "framework/ScriptableAssets/ItemProgressState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

// Designer assets that answer which picture or colour stands for a state or an id. Their
// fields are sprites and colours, set by the code that builds them; neither has a content
// form yet, so these are not read from files.
namespace Korvel::Framework::ScriptableAssets
{
    using SpriteRef = std::shared_ptr<Engine::Render::Sprite>;
    using ::Assets::Korvel::Framework::ScriptableAssets::Enums::ItemProgressState;

    class BoolBasedGraphic final : public Engine::DataAssetOf<BoolBasedGraphic>
    {
    public:
        SpriteRef m_TrueGaphic;
        SpriteRef m_FalseGaphic;

        const SpriteRef& GetGraphic(bool state) const { return state ? m_TrueGaphic : m_FalseGaphic; }
    };

    // Locked and Completed have their own; every other state is Unlocked.
    template <typename T> struct ProgressStateLookup
    {
        T m_Unlocked{};
        T m_Locked{};
        T m_Completed{};

        const T& Get(ItemProgressState state) const
        {
            switch (state)
            {
            case ItemProgressState::Locked:
                return m_Locked;
            case ItemProgressState::Completed:
                return m_Completed;
            default:
                return m_Unlocked;
            }
        }
    };

    class ProgressStateBasedGraphic final : public Engine::DataAssetOf<ProgressStateBasedGraphic>,
                                            public ProgressStateLookup<SpriteRef>
    {
    public:
        const SpriteRef& GetGraphic(ItemProgressState state) const { return Get(state); }
    };

    class ProgressStateBasedColor final : public Engine::DataAssetOf<ProgressStateBasedColor>,
                                          public ProgressStateLookup<Engine::Color>
    {
    public:
        // A colour, named as the picture lookups are.
        const Engine::Color& GetGraphic(ItemProgressState state) const { return Get(state); }
    };

    struct GraphicForId
    {
        int32_t Id = 0;
        SpriteRef Graphic;
    };

    struct ColorForId
    {
        int32_t Id = 0;
        Engine::Color Color;
    };

    // The first entry with the id, else the default.
    class IdBasedGraphic final : public Engine::DataAssetOf<IdBasedGraphic>
    {
    public:
        SpriteRef m_Default;
        std::vector<GraphicForId> m_IdGraphics;

        const SpriteRef& GetGraphic(int32_t id) const
        {
            for (const auto& entry : m_IdGraphics)
                if (entry.Id == id)
                    return entry.Graphic;
            return m_Default;
        }
    };

    class IdBasedColor final : public Engine::DataAssetOf<IdBasedColor>
    {
    public:
        Engine::Color m_Default;
        std::vector<ColorForId> m_IdColor;

        const Engine::Color& GetColor(int32_t id) const
        {
            for (const auto& entry : m_IdColor)
                if (entry.Id == id)
                    return entry.Color;
            return m_Default;
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
