#pragma once
// Scene changes of a run: reload, next stage, the two menus, and the mark of a cleared scene.

namespace GSM {

class ISceneController {
public:
    virtual ~ISceneController() = default;

    virtual void ReloadScene() = 0;
    virtual void NextScene() = 0;
    virtual void GameClear() = 0;
    virtual void ChallengeStageMenu() = 0;
    virtual void VipStageMenu() = 0;
};

}  // namespace GSM
