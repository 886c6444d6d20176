/*
 * Builds the stage and holds its physics still until the stage domain announces the start. Inject
 * supplies the domains, Awake picks a path from the global settings, instantiates the template and
 * freezes its bodies, and StartSimulation later releases the same list. The list is taken once, so
 * bodies added to the stage afterwards are neither frozen nor released here.
 */
#include "gameplay/stage/StagePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/rx/Observable.h"
#include "frame/state/GameSettings.h"
#include "gameplay/stage/LoadStagePrefabService.h"
#include "gameplay/stage/StageDomain.h"

namespace VCT::Presenter {

using Service::LoadStagePrefabService;

namespace {

// Bodies of objects that are live and active right now, in hierarchy order. Objects already
// marked for destruction (frame markers, the character's placeholder) are left out with their children.
template <class T>
void CollectActive(Engine::GameObject& object, std::vector<T*>& out) {
    // Testing the object before its children cuts off the whole subtree, so a body under an
    // inactive parent is never collected.
    if (object.IsDestroyQueued() || !object.ActiveInHierarchy()) return;
    for (T* c : object.GetComponents<T>())
        if (c->Enabled()) out.push_back(c);
    for (Engine::Transform* child : object.GetTransform().Children()) CollectActive(child->GetGameObject(), out);
}

}  // namespace

void StagePresenter::Inject(Engine::DI::Container& container) {
    _rigidbodyHolder = container.Resolve<Domain::IRigidbodyHolder>();
    _stage = container.Resolve<Domain::IStage>();
    _stageDomain = container.TryResolve<Domain::StageDomain>();
    _diContainer = &container;
}

// With both the ads and the VIP switch on, stage 3 resolves to "SpecialStages/stage3", as the VIP
// test comes last.
std::string StagePresenter::StagePathFor(int stageIndex) {
    // The later switch wins.
    std::string_view folder = Core::GameSettings::LoadAdsStage ? LoadStagePrefabService::AdsStageResourcesDirectoryPath
                                                               : LoadStagePrefabService::ResourcesDirectoryPath;
    if (Core::GameSettings::LoadChallengeStage) folder = LoadStagePrefabService::ChallengeStageResourcesDirectoryPath;
    if (Core::GameSettings::LoadVipStage) folder = LoadStagePrefabService::SpecialStageResourcesDirectoryPath;
    return LoadStagePrefabService::StagePath(folder, stageIndex);
}

void StagePresenter::Awake() {
    Engine::Log& log = GetRuntime().GetLog();
    if (!_stage || !_rigidbodyHolder) {
        log.Error("StagePresenter on '" + GetGameObject().Name() + "': not injected; no stage is set up");
        return;
    }
    const std::string path = StagePathFor(_stage->LoadStageIndex());
    auto* resources = GetRuntime().GetSystem<Engine::Resources>();
    std::shared_ptr<const Engine::Template> stage =
        resources ? LoadStagePrefabService::LoadPath(*resources, path) : nullptr;
    if (!stage) {
        log.Error("StagePresenter: stage template not found: " + path + "; this stage cannot be cleared");
        // _stageDomain is optional, so a scene with another IStage gets just the log line.
        if (_stageDomain) _stageDomain->ReportStageMissing(path);
    } else {
        Engine::InstantiateOptions options;
        options.parent = &GetTransform();
        options.container = _diContainer;
        _stageRoot = Engine::Instantiate(GetRuntime(), *stage, options);
    }

    if (Engine::GameObject* root = _stageRoot.Get()) {
        std::vector<Engine::Rigidbody2D*> bodies;
        CollectActive(*root, bodies);
        for (Engine::Rigidbody2D* body : bodies) {
            // Frozen before play begins, so nothing falls while the player is still drawing. The
            // body is kept here for release and also given to the holder for other users.
            body->SetSimulated(false);
            _rigidBodies.emplace_back(body);
            _rigidbodyHolder->RegisterRigidbody(body);
        }
        if (Core::GameSettings::RemoteUndrawableAreas) {
            std::vector<Engine::BoxCollider2D*> boxes;
            CollectActive(*root, boxes);
            // Boxes are gathered before any is destroyed, so the hierarchy is not changed while it
            // is being walked.
            for (Engine::BoxCollider2D* box : boxes)
                if (box->GetGameObject().Layer() == UndrawableAreaLayer) GetRuntime().Destroy(box->GetGameObject());
        }
    }

    // Subscribed even when no stage was loaded; the body list is then empty and the release does
    // nothing.
    _stage->ObservableStartSimulation().Subscribe([this] { StartSimulation(); }).AddTo(Lifetime());
}

void StagePresenter::StartSimulation() {
    // Bodies destroyed since set-up test false and are skipped.
    for (const auto& body : _rigidBodies)
        if (body) body->SetSimulated(true);
}

}  // namespace VCT::Presenter
