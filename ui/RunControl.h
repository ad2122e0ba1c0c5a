#pragma once

// What the interface asks of the run above it: leaving the run for the title. The flow layer installs
// the implementation (Seam<RunControl>); until then each call logs an error naming itself.
class RunControl {
public:
    virtual ~RunControl() = default;

    // LogicMainScene.MainScene().CleanGame()
    virtual void CleanGame();
    // LoginUI.Open()
    virtual void OpenLoginUI();
};
