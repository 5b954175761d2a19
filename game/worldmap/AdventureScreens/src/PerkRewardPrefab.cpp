/*
 * Shows a perk as a reward tile: a panel with the perk's face, a "New" badge and a back cover.
 * BuildTemplate creates the parts and links them to the view, and SetupDetails later fills the
 * face from the reward.
 */
#include "game/AdventureScreens/PerkRewardPrefab.h"

#include "AdventureTemplateParts.h"
#include "PerkCardTemplate.h"
#include "engine/core/SceneObject.h"
#include "game/Rewards/Perk.h"
#include "game/Rewards/PerkRewardAmount.h"

namespace Scripts::Runtime::AdventureScreens
{
    void PerkRewardPrefab::SetupDetails(const IRewardAmount& reward)
    {
        // A pointer cast gives null for another kind of reward, where a reference cast would
        // throw. The face then stays as it was.
        const auto* amount = dynamic_cast<const Rewards::PerkRewardAmount*>(&reward);
        AdventurePerkVisual* visual = m_PerkVisual.Get();
        if (amount != nullptr && amount->Perk() != nullptr && visual != nullptr)
            visual->Setup(*amount->Perk());
    }

    Engine::SceneObject* PerkRewardPrefab::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PerkReward");
        // Both anchors sit at the parent's centre, so the offsets alone give the size: 450 wide
        // and 360 high.
        Screens::Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {-225, -180}, {225, 180});
        auto* view = root->AddComponent<PerkRewardPrefab>();
        Engine::UI::Image* face = Screens::TemplateBox(root, "MainPanel", {0, 0}, {1, 1}, TemplateParts::PanelColor);
        face->SetRaycastTarget(false);
        view->MainPanel = face->Owner();
        view->m_PerkVisual = BuildPerkFace(face->Owner(), "Perk", {0.25f, 0.05f}, {0.75f, 0.95f});

        Engine::UI::Image* badge =
            Screens::TemplateBox(face->Owner(), "NewPanel", {0.62f, 0.86f}, {1, 1}, {0.85f, 0.3f, 0.2f, 1});
        badge->SetRaycastTarget(false);
        Screens::TemplateLabel(badge->Owner(), "Label", "New", 18);
        badge->Owner()->SetActive(false);
        view->NewPanel = badge->Owner();

        // The cover hangs under the root beside the main panel, not inside it, so either can be
        // switched without the other.
        Engine::UI::Image* back = Screens::TemplateBox(root, "BackCover", {0, 0}, {1, 1}, {0.45f, 0.3f, 0.15f, 1});
        back->SetRaycastTarget(false);
        Screens::TemplateLabel(back->Owner(), "Mark", "?", 90);
        back->Owner()->SetActive(false);
        view->BackCover = back->Owner();
        return root;
    }
} // namespace Scripts::Runtime::AdventureScreens
