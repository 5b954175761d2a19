#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"

#include <memory>

namespace Scripts::Runtime::ChestSlots
{
    // One chest on screen: reports a click on it and its opening.
    class MonoChest : public Engine::Component
    {
    public:
        using RewardChest = Korvel::Framework::MetaRewards::RewardChest::RewardChest;

        Engine::Event<MonoChest&>& OnChestClick() { return *m_OnChestClick; }
        Engine::Event<MonoChest&, const RewardChest&>& OnChestOpened() { return *m_OnChestOpened; }
        // None before Init.
        const RewardChest* Chest() const { return m_Chest->get(); }
        bool Open() const { return *m_Open; }

        virtual void Init(const RewardChest& chest)
        {
            *m_Chest = std::make_shared<RewardChest>(chest);
            *m_Open = false;
        }

        // Bound to the chest's button.
        void OnClick() { m_OnChestClick->Invoke(*this); }
        // The chest was claimed.
        void OnOpened()
        {
            *m_Open = true;
            if (*m_Chest != nullptr)
                m_OnChestOpened->Invoke(*this, **m_Chest);
        }
        // Shown as open (ready to be claimed) without announcing a claim.
        void MarkOpen() { *m_Open = true; }

    private:
        Engine::Transient<Engine::Event<MonoChest&>> m_OnChestClick;
        Engine::Transient<Engine::Event<MonoChest&, const RewardChest&>> m_OnChestOpened;
        Engine::Transient<std::shared_ptr<RewardChest>> m_Chest;
        Engine::Transient<bool> m_Open;
    };
} // namespace Scripts::Runtime::ChestSlots
