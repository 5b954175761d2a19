#pragma once

#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/MapGraph/ProcessorNode.h"
#include "tools/worldgen/TilemapTools/TileShapeDistributorSetup.h"

#include "engine/core/Vector2Int.h"
#include "engine/render/Material.h"
#include "engine/world2d/Tilemap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Geodrift::MapGraph
{
    using SetupRef = std::shared_ptr<TilemapTools::TileShapeDistributorSetup>;
    using MaterialRef = std::shared_ptr<Engine::Render::Material>;

    // Fills the cells of one colour of a texture with the set-up's tiles.
    class DistributeTileShapesNode final : public ProcessorNode
    {
    public:
        DistributeTileShapesNode();
        // std::invalid_argument without a texture, or without a tilemap to clear.
        void ProcessOnMainThread() override;
    };

    // Tints each tilemap cell with its texture pixel, unless the pixel is fully transparent.
    class PaintTilemapColorsNode final : public ProcessorNode
    {
    public:
        PaintTilemapColorsNode();
        void ProcessOnMainThread() override;
    };

    // Reads its inputs and changes nothing.
    class SmoothTilemapColorsNode final : public ProcessorNode
    {
    public:
        SmoothTilemapColorsNode();
        void ProcessOnMainThread() override;
    };

    // Passes on one of its connected options ("Option 0", ...); one free option follows the
    // highest connected one, up to 32. The option's kind is the subclass's.
    class SelectNodeBase : public ProcessorNode
    {
    public:
        static constexpr int32_t MaxOptions = 32;

        int32_t SelectedIndex() const { return m_SelectedIndex; }
        void SetSelectedIndex(int32_t index) { m_SelectedIndex = index; }
        int32_t PortCount() const { return m_PortCount; }

        void OnLoadInputPorts();
        void RefreshPorts();
        std::vector<std::string> GetOptionNames() const;
        int32_t GetConnectedOptionCount() const;

        int32_t m_SelectedIndex = 0;
        int32_t m_PortCount = 1;

    protected:
        SelectNodeBase();
        // "Index" when connected, else the stored index; never below 0.
        int32_t CurrentIndex() const;
        std::string SelectedOptionName() const;

        template <typename TOption> void PassOnSelected()
        {
            const auto* selected = InputValue<TOption>(SelectedOptionName());
            Outputs["Selected"] = selected != nullptr ? *selected : TOption();
        }
    };

    // Chooses among distributor set-ups; the thumbnail is the chosen set-up's.
    class SelectDistributorNode final : public SelectNodeBase
    {
    public:
        void Process() override { PassOnSelected<SetupRef>(); }
        TilemapTools::SpriteRef GetSelectedThumbnail() const;
    };

    // Chooses among materials; materials have no thumbnail.
    class SelectMaterialNode final : public SelectNodeBase
    {
    public:
        void Process() override { PassOnSelected<MaterialRef>(); }
        TilemapTools::SpriteRef GetSelectedThumbnail() const { return nullptr; }
    };

    // Gives the tilemap's renderer the material.
    class SetTilemapMaterialNode final : public ProcessorNode
    {
    public:
        SetTilemapMaterialNode();
        void ProcessOnMainThread() override;
    };

    // Merges up to six migrated set-ups into one whose tiles share the frequencies evenly.
    class CombineDistributorsNode final : public ProcessorNode
    {
    public:
        CombineDistributorsNode();
        void ProcessOnMainThread() override;
        SetupRef BuildCombinedSetup(bool& weOwnIt) const;

        SetupRef m_LastCombinedSetup;
    };
} // namespace Geodrift::MapGraph
