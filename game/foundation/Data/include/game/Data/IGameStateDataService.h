#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Data
{
    // One-off flags and values that need no record of their own, by key and type. Every set
    // is saved at once.
    class IGameStateDataService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameStateDataService, Korvel::Framework::Core::IService);

        virtual void SetValue(const std::string& key, bool value) = 0;
        virtual void SetValue(const std::string& key, int32_t value) = 0;
        virtual void SetValue(const std::string& key, const std::string& value) = 0;
        virtual void SetValue(const std::string& key, float value) = 0;
        // A text literal is a text (not the bool a pointer would convert to).
        void SetValue(const std::string& key, const char* value) { SetValue(key, std::string(value)); }

        // Whether the key exists; its value or the type's default.
        virtual bool TryGetValue(const std::string& key, bool& value) const = 0;
        virtual bool TryGetValue(const std::string& key, int32_t& value) const = 0;
        virtual bool TryGetValue(const std::string& key, std::string& value) const = 0;
        virtual bool TryGetValue(const std::string& key, float& value) const = 0;
    };
} // namespace Scripts::Runtime::Data
