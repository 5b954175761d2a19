/*
 * Routes currency changes from a UI message channel to the matching counter. A change that comes
 * without a source position is applied at once. One with a position sends an icon flying to the
 * counter, and the change is applied when that flight ends. The counter is told to expect the
 * change before the icon is spawned, so the two calls pair up for as long as the counter exists.
 */
#include "game/CardWidgets/CurrencyPanel.h"

#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Screens/Rewards/RewardHelper.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Screens
{
    using Korvel::Framework::Core::Messages;

    namespace
    {
        constexpr float IconAcceleration = 0.9f;

        // Lands the change on its counter once: when the icon arrives, or when the flight is
        // dropped without arriving, so the counter never waits for an icon that will not come.
        class Landing
        {
        public:
            Landing(CurrencyDisplay* display, Korvel::Framework::Currencies::CurrencyChange change)
                : m_Display(display), m_Change(std::move(change))
            {
                display->ExpectLanding();
            }
            // A copy would land the same change again from its own destructor, so the flight
            // shares one object through a shared_ptr.
            Landing(const Landing&) = delete;
            Landing& operator=(const Landing&) = delete;
            ~Landing() { Land(); }

            void Land()
            {
                if (m_Landed)
                    return;
                // Set before the display is called, so a repeated or nested Land, including the
                // one from the destructor, does nothing.
                m_Landed = true;
                // The display may be destroyed while the icon is in the air; the change is then
                // not shown.
                if (CurrencyDisplay* display = m_Display.Get())
                    display->Landed(m_Change);
            }

        private:
            Engine::ObjectRef<CurrencyDisplay> m_Display;
            Korvel::Framework::Currencies::CurrencyChange m_Change;
            bool m_Landed = false;
        };
    } // namespace

    void CurrencyPanel::OnEnable()
    {
        // Enabling twice must not register the handler twice, or one message would be counted two
        // times.
        if (m_Subscribed)
            return;
        Messages::Subscribe(Events::ChannelId::CURRENCY_CHANGE_UI, {this, &CurrencyPanel::OnCurrencyChange});
        m_Subscribed = true;
    }

    void CurrencyPanel::OnDisable()
    {
        Unsubscribe();
    }

    void CurrencyPanel::OnDestroy()
    {
        // Covers destruction without a disable before it; after OnDisable the cleared flag makes
        // this a no-op.
        Unsubscribe();
    }

    void CurrencyPanel::Unsubscribe()
    {
        if (!m_Subscribed)
            return;
        Messages::Unsubscribe(Events::ChannelId::CURRENCY_CHANGE_UI, {this, &CurrencyPanel::OnCurrencyChange});
        m_Subscribed = false;
    }

    CurrencyDisplay* CurrencyPanel::Display(const Korvel::Framework::Currencies::GameCurrency& currency) const
    {
        // The first live display whose stat equals the currency wins; empty references and
        // displays without a stat are passed over.
        for (const Engine::ObjectRef<CurrencyDisplay>& candidate : CurrencuDisplays)
            if (candidate && candidate->_Stat != nullptr && *candidate->_Stat == currency)
                return candidate.Get();
        return nullptr;
    }

    void CurrencyPanel::OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change,
                                         Engine::Vector3 fromPosition)
    {
        if (change == nullptr || change->Currency.Get() == nullptr)
            return;
        const auto& currency = *change->Currency.Get();
        CurrencyDisplay* display = Display(currency);
        if (display == nullptr)
            return;
        // A zero position means the change has no place on screen to fly from.
        if (fromPosition == Engine::Vector3{})
        {
            display->ChangeCurrency(*change);
            return;
        }
        const Engine::Transform* target =
            display->_StatIcon ? display->_StatIcon->Owner()->GetTransform() : display->Owner()->GetTransform();
        const auto* sprite = currency.Icon.Get();
        // The callback holds a share of the landing. Once this method returns, releasing the
        // callback destroys the landing, which applies the change if the icon never arrived.
        auto landing = std::make_shared<Landing>(display, *change);
        Scripts::UI::Rewards::RewardHelper::SpawnRewardGraphics(
            fromPosition, target->Position(), sprite != nullptr ? sprite->Sprite() : nullptr,
            [landing] { landing->Land(); }, IconAcceleration, 1);
    }
} // namespace Scripts::Runtime::Screens
