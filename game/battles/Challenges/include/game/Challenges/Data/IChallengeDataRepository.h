#pragma once

#include "engine/reflect/FieldJson.h"
#include "game/Settings/ChallengesSettingsCollection.h"

#include <memory>
#include <optional>
#include <string>

namespace Scripts::Runtime::Challenges
{
    // Where each running challenge keeps its progress, by its settings id.
    class IChallengeDataRepository
    {
    public:
        virtual ~IChallengeDataRepository() = default;

        // The saved progress, or null when there is none. Text that does not read as T is
        // treated as none: it is logged with the challenge and kept aside.
        template <typename T> std::shared_ptr<T> GetData(const Settings::ChallengeSettingId& id)
        {
            const std::optional<std::string> text = GetText(id);
            if (!text.has_value())
                return nullptr;
            try
            {
                return std::make_shared<T>(Engine::Reflect::FieldJson::FromJson<T>(*text));
            }
            catch (const std::exception& error)
            {
                OnUnreadable(id, *text, error.what());
                return nullptr;
            }
        }

        // Replaces the entry of the id in place, or appends one, and saves at once.
        template <typename T> void SaveData(const Settings::ChallengeSettingId& id, const T& data)
        {
            SaveText(id, Engine::Reflect::FieldJson::ToJson(data));
        }

        // Removes the entry and saves; nothing happens (and nothing is written) for an unknown id.
        virtual void DeleteData(const Settings::ChallengeSettingId& id) = 0;

    protected:
        virtual std::optional<std::string> GetText(const Settings::ChallengeSettingId& id) const = 0;
        virtual void SaveText(const Settings::ChallengeSettingId& id, std::string text) = 0;
        virtual void OnUnreadable(const Settings::ChallengeSettingId& id, const std::string& text,
                                  const std::string& reason) = 0;
    };
} // namespace Scripts::Runtime::Challenges
