/*
 * Keeps saved values in memory, one map per supported type, so a bool and a text under the same
 * key do not disturb each other. A test can fill or inspect the maps directly.
 */
#pragma once

#include "game/Data/IGameStateDataService.h"

#include <map>
#include <string>

namespace Scripts::Testing
{
    // The game-state store as maps of flags and texts; other value types are not kept.
    class FakeGameStateData final : public Scripts::Runtime::Data::IGameStateDataService
    {
    public:
        ENGINE_DECLARE_BASES(FakeGameStateData, IGameStateDataService);
        std::map<std::string, bool> Flags;
        std::map<std::string, std::string> Texts;

        void SetValue(const std::string& key, bool value) override { Flags[key] = value; }
        void SetValue(const std::string&, int32_t) override {}
        // Pass a std::string: a bare literal converts to bool first and lands in Flags.
        void SetValue(const std::string& key, const std::string& value) override { Texts[key] = value; }
        void SetValue(const std::string&, float) override {}
        bool TryGetValue(const std::string& key, bool& value) const override
        {
            auto found = Flags.find(key);
            // Written on a miss too: an absent key yields false and returns false, while a stored
            // false yields false and returns true.
            value = found != Flags.end() && found->second;
            return found != Flags.end();
        }
        // Leaves value untouched, so a default set by the caller survives.
        bool TryGetValue(const std::string&, int32_t&) const override { return false; }
        bool TryGetValue(const std::string& key, std::string& value) const override
        {
            auto found = Texts.find(key);
            value = found != Texts.end() ? found->second : std::string();
            return found != Texts.end();
        }
        bool TryGetValue(const std::string&, float&) const override { return false; }
    };
} // namespace Scripts::Testing
