/*
 * Shows a list of captions as text labels, reusing labels from earlier calls and hiding the
 * surplus.
 */
#include "game/CardWidgets/GenericCaptionPanel.h"

namespace Scripts::Runtime::Screens
{
    void GenericCaptionPanel::Create(const std::vector<std::string>& captions)
    {
        *m_Captions = captions;
        auto& labels = *m_Labels;
        // Labels destroyed from outside are dropped first, because the loops below use the
        // remaining ones without a null check.
        std::erase_if(labels, [](const Engine::ObjectRef<Engine::UI::Text>& label) { return label.Get() == nullptr; });
        Engine::SceneObject* parent = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        for (size_t i = 0; i < captions.size(); ++i)
        {
            // With two labels and three captions, the first two are reused and one is made.
            if (i == labels.size())
            {
                Engine::UI::Text* made = Engine::Instantiate(Prefab.Get(), parent);
                // Labels already in the list have their captions by now, so there is no surplus
                // left to hide.
                if (made == nullptr)
                    return;
                labels.emplace_back(made);
            }
            Engine::UI::Text* label = labels[i].Get();
            label->SetText(captions[i]);
            label->Owner()->SetActive(true);
        }
        for (size_t i = captions.size(); i < labels.size(); ++i)
            labels[i].Get()->Owner()->SetActive(false);
    }

    std::vector<Engine::UI::Text*> GenericCaptionPanel::ShownLabels() const
    {
        std::vector<Engine::UI::Text*> shown;
        // Hidden labels stay in the list, so the caption count marks where the shown ones end.
        for (size_t i = 0; i < m_Captions->size() && i < m_Labels->size(); ++i)
            if (Engine::UI::Text* label = (*m_Labels)[i].Get())
                shown.push_back(label);
        return shown;
    }
} // namespace Scripts::Runtime::Screens
