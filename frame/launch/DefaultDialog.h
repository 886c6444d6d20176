#pragma once
// The consent dialog of the launcher: the server's message, the developer's name with the terms and
// privacy links, and the agree and disagree buttons (in Japanese on a Japanese system).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Named.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/launch/PrivacyTracking.h"

namespace QZ::QZL {

class DefaultDialog final : public Engine::Named<DefaultDialog>, public IDialog {
public:
    static constexpr std::string_view TypeName = "DefaultDialog";
    static constexpr int PollIntervalMilliseconds = 100;
    static constexpr std::string_view JapaneseDisagree = "同意しない";
    static constexpr std::string_view JapaneseAgree = "同意する";
    template <class F>
    void Fields(F& f) {
        f("_messageText", _messageText);
        f("_developerText", _developerText);
        f("_disagreeText", _disagreeText);
        f("_agreeText", _agreeText);
        f("_agreeButton", _agreeButton);
        f("_disagreeButton", _disagreeButton);
    }

    void SetText(std::string_view messageText, std::string_view developerText) override;
    // Completes, 0.1 s checks of real time, once the player answered: true when they agreed. A dialog
    // destroyed before an answer counts as not agreed.
    Engine::Tasks::Task<bool> WaitConsent() override;
    void OnAgree();
    void OnDisagree();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Answer {
        bool isSelected = false;
        bool isAgree = false;
        bool gone = false;
    };
    static Engine::Tasks::Task<bool> Wait(std::shared_ptr<const Answer> answer);

    std::shared_ptr<Answer> _answer = std::make_shared<Answer>();
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _developerText;
    Engine::Ref<Engine::Text> _disagreeText;
    Engine::Ref<Engine::Text> _agreeText;
    Engine::Ref<Engine::Button> _agreeButton;
    Engine::Ref<Engine::Button> _disagreeButton;
};

}  // namespace QZ::QZL
