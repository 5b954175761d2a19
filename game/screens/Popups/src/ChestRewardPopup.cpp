#include "game/Popups/ChestRewardPopup.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Screens/TemplateLayout.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Scripts::Runtime::Screens::Popups
{
    std::string ChestRewardPopup::LineText(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        return "x" + std::to_string(reward.Amount());
    }

    std::vector<std::string> ChestRewardPopup::LineTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& line : m_Lines)
            if (line.Get() != nullptr)
                texts.push_back(line->GetText());
        return texts;
    }

    void ChestRewardPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_RewardServiceFactory = context.ServiceLocator().Get<Rewards::IRewardAmountServiceFactory>();
    }

    void ChestRewardPopup::DeInitialize()
    {
        m_RewardServiceFactory = nullptr;
    }

    void ChestRewardPopup::Continue()
    {
        CloseScreen();
    }

    Engine::Task<> ChestRewardPopup::OnSetupBeforeShow(ChestRewardScreenData data)
    {
        m_Data = std::move(data);
        if (Message.Get() != nullptr)
            Message->SetText(m_Data.LocalisedMessage);
        ShowLines();
        if (!m_Data.Claimed)
            Grant();
        co_return;
    }

    void ChestRewardPopup::ShowLines()
    {
        // The object is reused: the lines of an earlier showing go first.
        for (const auto& line : m_Lines)
            if (line.Get() != nullptr)
                Engine::Destroy(line->Owner());
        m_Lines.clear();
        if (RewardLines.Get() == nullptr)
            return;
        const size_t count = std::max<size_t>(m_Data.Rewards.size(), 1);
        const float height = 1.0f / static_cast<float>(count);
        for (size_t index = 0; index < m_Data.Rewards.size(); ++index)
        {
            if (m_Data.Rewards[index] == nullptr)
                continue;
            Engine::SceneObject* object = Engine::SceneObject::Create("Reward", RewardLines.Get());
            const float top = 1.0f - height * static_cast<float>(index);
            Stretch(object, {0, top - height}, {1, top});
            auto* text = object->AddComponent<Engine::UI::Text>();
            text->SetText(LineText(*m_Data.Rewards[index]));
            text->SetFontSize(26);
            text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            text->SetColor(Engine::Color::White());
            text->SetRaycastTarget(false);
            m_Lines.emplace_back(text);
        }
    }

    void ChestRewardPopup::Grant()
    {
        Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, m_Data.Rewards);
    }
} // namespace Scripts::Runtime::Screens::Popups
