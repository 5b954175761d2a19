#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingsCollection.h"
#include "framework/TutorialManager/TutorialDefinition.h"

#include <map>
#include <memory>
#include <string>

namespace Scripts::Runtime::Tutorials
{
    // One tutorial of the game as the designers set it up; its name is the tutorial's id.
    class ZelvanTutorialDefinition final : public Korvel::Framework::TutorialManager::TutorialDefinition
    {
    public:
        KORVEL_SETTING(ZelvanTutorialDefinition, Korvel::Framework::TutorialManager::TutorialDefinition);

        ZelvanTutorialDefinition() = default;
        ZelvanTutorialDefinition(const ZelvanTutorialDefinition&) = default;

        // A record written without an id gets a new one rather than failing.
        void OnAfterDeserialize() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanTutorialDefinition>("ZelvanTutorialDefinition")
                .Base<Korvel::Framework::TutorialManager::TutorialDefinition>();
        }
    };
} // namespace Scripts::Runtime::Tutorials

namespace Scripts::Runtime::Settings
{
    // The tutorials (settings "TutorialSettings"): one definition per tutorial, found by its
    // name, and the dimming of the tutorials that set none of their own.
    class TutorialSettings final
        : public Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>
    {
    public:
        KORVEL_SETTING(TutorialSettings,
                       Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>);

        float BackgroundAlpha = 0.0f;

        using SettingsCollection::GetChild;
        // std::invalid_argument "No such child: <name>" for a name no definition has.
        std::shared_ptr<const Tutorials::ZelvanTutorialDefinition> GetChild(const std::string& childName) const;
        // Builds the name lookup; std::invalid_argument "Duplicate tutorial name: <name>" when two
        // definitions share a name.
        void OnLoaded() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TutorialSettings>("TutorialSettings")
                .Base<Korvel::Framework::Settings::SettingsCollection<Tutorials::ZelvanTutorialDefinition>>()
                .Field("BackgroundAlpha", &TutorialSettings::BackgroundAlpha);
        }

        std::map<std::string, std::shared_ptr<const Tutorials::ZelvanTutorialDefinition>> m_NameLookup;
    };
} // namespace Scripts::Runtime::Settings
