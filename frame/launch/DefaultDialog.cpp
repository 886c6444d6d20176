/*
 * Turns the two button presses into one awaited yes or no. The presses write a shared answer
 * record and WaitConsent polls it, so the waiting task depends on the record and not on the dialog
 * itself.
 */
#include "frame/launch/DefaultDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/rx/Disposable.h"
#include "engine/tasks/Tasks.h"
#include "frame/launch/LaunchEnvironment.h"

namespace QZ::QZL {

void DefaultDialog::Awake() {
    if (Engine::Button* agree = _agreeButton.Get())
        agree->OnClickAsObservable().Subscribe([this] { OnAgree(); }).AddTo(GetGameObject().Lifetime());
    if (Engine::Button* disagree = _disagreeButton.Get())
        disagree->OnClickAsObservable().Subscribe([this] { OnDisagree(); }).AddTo(GetGameObject().Lifetime());
}

// Without this flag a wait on an unanswered dialog would poll for ever.
void DefaultDialog::OnDestroy() { _answer->gone = true; }

void DefaultDialog::SetText(std::string_view messageText, std::string_view developerText) {
    if (Engine::Text* text = _messageText.Get()) text->SetText(std::string(messageText));
    if (Engine::Text* text = _developerText.Get()) text->SetText(std::string(developerText));
    const auto* env = GetRuntime().GetSystem<Boot::LaunchEnvironment>();
    if (env && env->locale.language == Engine::SystemLanguage::Japanese) {
        if (Engine::Text* text = _disagreeText.Get()) text->SetText(std::string(JapaneseDisagree));
        if (Engine::Text* text = _agreeText.Get()) text->SetText(std::string(JapaneseAgree));
    }
}

void DefaultDialog::OnAgree() {
    // Until the next poll a later press replaces this one: agree, then disagree within the same
    // 100 ms, gives false.
    _answer->isSelected = true;
    _answer->isAgree = true;
}

void DefaultDialog::OnDisagree() {
    _answer->isSelected = true;
    _answer->isAgree = false;
}

Engine::Tasks::Task<bool> DefaultDialog::WaitConsent() { return Wait(_answer); }

// Static, with the pointer taken by value: the coroutine frame shares ownership of the record and
// can still read it after the component is destroyed.
Engine::Tasks::Task<bool> DefaultDialog::Wait(std::shared_ptr<const Answer> answer) {
    while (!answer->isSelected && !answer->gone) co_await Engine::Tasks::DelayMs(PollIntervalMilliseconds, Engine::TimeKind::Real);
    co_return answer->isSelected && answer->isAgree;
}

}  // namespace QZ::QZL
