#pragma once

#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/MapInfoPopup.h"
#include "game/Map/MapScreen.h"

#include <cstddef>
#include <memory>

namespace Scripts::Runtime::Tutorials::Steps::Campaign
{
    using CampaignStepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;

    // A button of the map screen framed under a lighter dimming with the click guide on it; the
    // tap inside completes the step and then presses the button, whose own action runs. With the
    // map screen not on top the step ends at once, not completed. The hint is placed but stays
    // hidden: the framed button says enough.
    class MapScreenButtonStep : public Korvel::Framework::TutorialManager::TutorialStep<Screens::MapScreen>
    {
    public:
        static constexpr float FramedAlpha = 0.4f;

        using TutorialStep::TutorialStep;

    protected:
        // Null when the map screen has none.
        virtual Engine::SceneObject* Button(Screens::MapScreen& screen) const = 0;
        // Whether the guide takes the definition's offset, or keeps the one it has.
        virtual bool GuideTakesOffset() const = 0;

        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
    };

    // The map screen's campaign info button, which opens the map info popup.
    class ClickToMapInfoScreen final : public MapScreenButtonStep
    {
    public:
        explicit ClickToMapInfoScreen(const CampaignStepDefinition* definition = nullptr)
            : MapScreenButtonStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Button(Screens::MapScreen& screen) const override;
        bool GuideTakesOffset() const override { return true; }
    };

    // The world map button of a campaign map, which opens the campaign popup.
    class ClickToWorldMapMapScreen final : public MapScreenButtonStep
    {
    public:
        explicit ClickToWorldMapMapScreen(const CampaignStepDefinition* definition = nullptr)
            : MapScreenButtonStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Button(Screens::MapScreen& screen) const override { return screen.WorldMapButton.Get(); }
        bool GuideTakesOffset() const override { return false; }
    };

    // A section of the map info popup framed with its hint; the step ends the plain way.
    class MapInfoSectionStep : public Korvel::Framework::TutorialManager::TutorialStep<Campaing::MapInfoPopup>
    {
    public:
        using TutorialStep::TutorialStep;

    protected:
        virtual Engine::SceneObject* Section(Campaing::MapInfoPopup& popup) const = 0;
        void OnStart() override;
    };

    class MapInfoScreen_MapInfo final : public MapInfoSectionStep
    {
    public:
        explicit MapInfoScreen_MapInfo(const CampaignStepDefinition* definition = nullptr)
            : MapInfoSectionStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Section(Campaing::MapInfoPopup& popup) const override { return popup.MapInfo.Get(); }
    };

    class MapInfoScreen_StoryInfo final : public MapInfoSectionStep
    {
    public:
        explicit MapInfoScreen_StoryInfo(const CampaignStepDefinition* definition = nullptr)
            : MapInfoSectionStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Section(Campaing::MapInfoPopup& popup) const override { return popup.StoryInfo(); }
    };

    // The features section with the click guide on it; the tap inside completes the step and
    // presses the section.
    class MapInfoScreen_FeaturesInfo final : public MapInfoSectionStep
    {
    public:
        explicit MapInfoScreen_FeaturesInfo(const CampaignStepDefinition* definition = nullptr)
            : MapInfoSectionStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Section(Campaing::MapInfoPopup& popup) const override { return popup.FeaturesInfo.Get(); }
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
    };

    // One campaign of the campaign popup's selector, chosen by its place there: the step waits
    // while the selector lists too few, frames the entry with the hint placed by the whole
    // selector, and the tap inside completes the step and presses the entry, which selects it.
    class CampaignSelectorFocusStep
        : public Korvel::Framework::TutorialManager::TutorialStep<Campaing::CampaignDetailPopup>
    {
    public:
        CampaignSelectorFocusStep(size_t entry, const CampaignStepDefinition* definition);
        ~CampaignSelectorFocusStep() override;

        size_t Entry() const { return m_Entry; }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

    private:
        static Engine::Task<> DelayedStart(std::shared_ptr<CampaignSelectorFocusStep*> self);
        Engine::SceneObject* EntryObject() const;

        size_t m_Entry;
        // Cleared when the step goes, so a start still waiting does nothing.
        std::shared_ptr<CampaignSelectorFocusStep*> m_Self;
    };

    // The second campaign.
    class MapPortalCamapignSelectorFocusTutorialStep final : public CampaignSelectorFocusStep
    {
    public:
        explicit MapPortalCamapignSelectorFocusTutorialStep(const CampaignStepDefinition* definition = nullptr)
            : CampaignSelectorFocusStep(1, definition)
        {
        }
    };

    // The third campaign.
    class MapPortalCampaignSelectorFocusPantheonTutorialStep final : public CampaignSelectorFocusStep
    {
    public:
        explicit MapPortalCampaignSelectorFocusPantheonTutorialStep(const CampaignStepDefinition* definition = nullptr)
            : CampaignSelectorFocusStep(2, definition)
        {
        }
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Campaign
