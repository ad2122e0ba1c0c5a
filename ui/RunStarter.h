#pragma once

// The title screen's hand-over to the main step (LogicMainScene::StartGame); the flow layer installs
// the real one (Seam<RunStarter>), the default logs an error naming itself.
class RunStarter {
public:
    virtual ~RunStarter() = default;
    virtual void StartGame(int index);
};
