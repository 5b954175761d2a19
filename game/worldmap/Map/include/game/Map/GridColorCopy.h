#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/world2d/Tilemap.h"

namespace Scripts::Runtime::Map
{
    // An authoring tool on a tilemap: copies the tile tints of a source tilemap (by default
    // the parent object's) onto the cells both tilemaps paint.
    class GridColorCopy : public Engine::Behaviour<GridColorCopy>
    {
    public:
        Engine::ObjectRef<Engine::World2D::Tilemap> sourceTilemap;
        Engine::ObjectRef<Engine::World2D::Tilemap> targetTilemap;

        void CopyColors();

    protected:
        void Awake() override;
    };

    // A placeholder: it switches itself off when created.
    class GridColorRandomizer : public Engine::Behaviour<GridColorRandomizer>
    {
    protected:
        void Awake() override { SetEnabled(false); }
    };
} // namespace Scripts::Runtime::Map
