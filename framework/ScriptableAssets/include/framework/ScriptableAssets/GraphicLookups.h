#pragma once

#include "framework/ScriptableAssets/ItemProgressState.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Color.h"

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
        SpriteRef _TrueGaphic;
        SpriteRef _FalseGaphic;

        const SpriteRef& GetGraphic(bool state) const { return state ? _TrueGaphic : _FalseGaphic; }
    };

    // Locked and Completed have their own; every other state is Unlocked.
    template <typename T> struct ProgressStateLookup
    {
        T _Unlocked{};
        T _Locked{};
        T _Completed{};

        const T& Get(ItemProgressState state) const
        {
            switch (state)
            {
            case ItemProgressState::Locked:
                return _Locked;
            case ItemProgressState::Completed:
                return _Completed;
            default:
                return _Unlocked;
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
        SpriteRef _Default;
        std::vector<GraphicForId> _IdGraphics;

        const SpriteRef& GetGraphic(int32_t id) const
        {
            for (const auto& entry : _IdGraphics)
                if (entry.Id == id)
                    return entry.Graphic;
            return _Default;
        }
    };

    class IdBasedColor final : public Engine::DataAssetOf<IdBasedColor>
    {
    public:
        Engine::Color _Default;
        std::vector<ColorForId> _IdColor;

        const Engine::Color& GetColor(int32_t id) const
        {
            for (const auto& entry : _IdColor)
                if (entry.Id == id)
                    return entry.Color;
            return _Default;
        }
    };
} // namespace Korvel::Framework::ScriptableAssets
