#pragma once

namespace Scripts::Runtime::Boothstrap
{
    // What the scene documents need to author a battlefield: the grid and its generators, the
    // unit generator with its deployment ranges, spawn layouts, factories, pool and canvas,
    // and the placeholder hex cell template.
    void RegisterBattlefieldContent();

    // The placeholder hexagon cell, for a grid generator's HexagonPrefab.
    inline constexpr const char* PlaceholderHexagonTemplate = "cells/PlaceholderHexagon";
} // namespace Scripts::Runtime::Boothstrap
