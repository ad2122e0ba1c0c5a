#pragma once

#include "core/LogicSceneBase.h"

class Timer;

// The login step and its level "LoginScene" (nothing in the game asks for it).
class LoginSceneLogic : public LogicSceneBase {
public:
    void OnInit() override;
    void OnDestroy() override { LogicSceneBase::OnDestroy(); }
    void Active() override { LoadScene("LoginScene"); }
    void Deactive() override {
        OnDestroy();
        isInit = false;
    }
    void Update() override {}

private:
    void OnInitTimer(Timer* timer);
};
