#pragma once

// The screens' hand-over to the main step (LogicMainScene's StartGame and CleanGame); the flow layer
// installs the real one (Seam<RunStarter>), the default logs an error naming itself.
class RunStarter {
public:
    virtual ~RunStarter() = default;
    virtual void StartGame(int index);
    virtual void CleanGame();
};
