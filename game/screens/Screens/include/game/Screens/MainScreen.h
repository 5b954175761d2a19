#pragma once

#include "engine/core/TypeInfo.h"

namespace Scripts::Runtime::Screens
{
    // The class of the game's main hub screen. The hub lives above the modules that send the player
    // back to it, so its module files the class here when it registers its templates.
    class MainScreen
    {
    public:
        static void Set(const Engine::TypeInfo* type) { Slot() = type; }
        // Null until the hub's module filed it.
        static const Engine::TypeInfo* Type() { return Slot(); }

    private:
        static const Engine::TypeInfo*& Slot()
        {
            static const Engine::TypeInfo* type = nullptr;
            return type;
        }
    };
} // namespace Scripts::Runtime::Screens
