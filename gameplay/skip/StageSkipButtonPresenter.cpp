/*
 * Shows or hides the skip button as the phase and the drawing change, and passes its clicks to the
 * stage skip. Entering Playing runs DisplayCheck, which asks whether a skip is offered; other
 * phases, and the start of a stroke, lead to Hide. Inject must run before Awake, which uses the
 * resolved services without a check.
 */
#include "gameplay/skip/StageSkipButtonPresenter.h"

#include "contracts/PhaseConversions.h"
#include "engine/di/Container.h"

namespace VCT::Presenter {

using Definition::VellumcrestGamePhase;

void StageSkipButtonPresenter::Inject(Engine::DI::Container& c) {
    _stageSkip = c.Resolve<VCT::Domain::IStageSkip>();
    _gamePhasePresenter = c.Resolve<GPM::IGamePhasePresenter>();
    _adsController = c.Resolve<Core::Service::IAdsController>();
    _drawLine = c.Resolve<VCT::Domain::IDrawLine>();
}

void StageSkipButtonPresenter::Awake() {
    if (auto* effect = _buttonEffect.Get()) effect->SetTargetScaleSize(TargetScale);
    _gamePhasePresenter->ObservablePhase<VellumcrestGamePhase>()
        .Subscribe([this](VellumcrestGamePhase phase) {
            if (phase == VellumcrestGamePhase::Playing)
                DisplayCheck();
            else
                Hide();
        })
        .AddTo(Lifetime());
    // Drawing starts while the phase is still Playing, so the phase subscription alone would leave
    // the button up.
    _drawLine->ObservableStartDrawing().Subscribe([this] { Hide(); }).AddTo(Lifetime());
    if (auto* button = _skipButton.Get())
        button->OnClickAsObservable().Subscribe([this] { _stageSkip->SkipStage(); }).AddTo(Lifetime());
}

void StageSkipButtonPresenter::DisplayCheck() {
    // Hides explicitly, so a button left visible from before does not stay when no skip is
    // offered.
    if (!_stageSkip->ShowSkipStageButton()) {
        Hide();
        return;
    }
    _adsController->HideBanner();
    if (auto* effect = _buttonEffect.Get()) effect->Play(0);
    if (auto* fade = _fadePresenter.Get()) fade->FadeIn(0.5f, 0);
}

void StageSkipButtonPresenter::Hide() {
    if (auto* fade = _fadePresenter.Get()) fade->FadeOut(0, 0);
    if (auto* effect = _buttonEffect.Get()) effect->Stop();
}

}  // namespace VCT::Presenter
