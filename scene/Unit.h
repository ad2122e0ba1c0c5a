#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "scene/Life.h"

// Base of every actor of the game's scenes: a root node it places, turns and scales, a model below
// it marked with UnitBehaviour, a life state, walking along points and the loading of its resources.
class Unit : public Life {
public:
    using ResourceLoadFinish = std::function<void(const std::shared_ptr<void>& param)>;
    using PathList = std::shared_ptr<std::vector<engine::Vector3>>;

    static constexpr int MAX_TEXT_POS = 3;
    static const std::string UNIT_COMMON_BASE;
    static const std::string UNIT_POINT;
    static const std::string UNIT_HEAD_TEXT;
    static const std::string UNIT_HEAD_BLOODBAR;
    static const std::string UNIT_HEAD_TITLE;
    static const std::string UNIT_HEAD_NAME;

    Unit(int _UID, EUnitType _eType);
    ~Unit() override;
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    void setLifeState(ELifeState p_state) override;
    ELifeState getLifeState() const override { return m_eUnitState; }
    virtual void Instance();
    virtual void UpdateMoveState(float fCurrtime);

    void SetPosition(engine::Vector3 p);
    engine::Vector3 Position() const;
    // Rotation as euler angles (the engine turns about z only).
    void SetRotation(engine::Vector3 euler);
    engine::Vector3 Rotation() const;
    void SetScale(engine::Vector3 s);
    engine::Vector3 Scale() const;
    void SetRootTrans(engine::Transform* t) { rootTransform = t; }
    engine::Transform* RootTrans() const { return rootTransform.get(); }
    // Stores the node and marks its object with UnitBehaviour (OwnerUID = UID).
    void SetModelTrans(engine::Transform* t);
    engine::Transform* ModelTrans() const { return modelTransform.get(); }

    int UID() const { return m_iUniqueID; }
    int Camp() const { return m_camp; }
    void SetCamp(int camp) { m_camp = camp; }
    int ResID() const { return m_iResID; }
    void SetResID(int id) { m_iResID = id; }
    EUnitType UnitType() const { return m_eUnitType; }
    Unit* AttackTarget() const { return m_target; }
    void SetAttackTarget(Unit* target) { m_target = target; }

    virtual void ReleaseResource(bool bReleaseBaseResource);
    virtual void LoadBaseResources(ResourceLoadFinish callback, std::shared_ptr<void> param);
    virtual void LoadInstanceResrouces(ResourceLoadFinish callback, std::shared_ptr<void> param);
    void LoadBaseResourceCallBack(int resid);
    void LoadInstanceResourceCallBack(int resid);

    // The per-frame step: walks while in Move and the model exists.
    void UpdateUnitState(float fCurrtime);
    // An empty path is ignored; a running walk ends first (its callback runs).
    void StartMove(PathList pathlist, std::function<void()> moveBack);
    void StopMove();
    void SetLeft();
    void SetRight();
    void FaceToUnit(const Unit& unit);

    void ReleaseAni();
    void LoadAniObject(const std::string& name);
    // First active descendant of `check` named `name`, skipping nodes named like `check`.
    static engine::Transform* findChildTransform(engine::Transform* check, const std::string& name);
    engine::Transform* getBindPoint(const std::string& bindName) const;

    ELifeState m_eUnitState = ELifeState::None;
    ELifeState m_eunitStateLast = ELifeState::None;
    bool isBoss = false;
    float m_modelHeight = 0;
    float m_modelRadius = 0.5f;
    engine::Vector3 tempPosition{0, 0, 0};
    bool isInstanceOk = false;
    PathList m_vMovePath;
    std::function<void()> m_movebackAction;
    std::vector<std::string> otherResourceList;
    std::vector<std::string> m_PlaytAnimLst;
    float MoveSpeed = 1;
    std::array<engine::Vector2, MAX_TEXT_POS> mHeadTextBias{};
    float lastheight = 0;
    std::vector<std::string> m_szBaseResList;
    std::vector<std::string> m_szInstanceResList;
    float m_modelScale = 1;
    std::map<std::string, engine::Ref<engine::Transform>> m_BindPoint;
    engine::Ref<engine::GameObject> animObj;
    bool isReleaseResource = false;
    int MonsterIndex = 0;
    std::string aniName;

protected:
    // The dormant actors' build: the common base as root with `model` below it; false (logged) when
    // either resource is missing.
    bool BuildFromCommonBase(const std::string& model);
    // Runs `call` only while this actor exists and has not been released.
    std::function<void()> WhileAlive(std::function<void()> call);

    int m_iUniqueID = 0;
    int m_iResID = 0;
    EUnitType m_eUnitType = EUnitType::Hero;
    int m_camp = 0;
    Unit* m_target = nullptr;
    engine::Ref<engine::Transform> rootTransform;
    engine::Ref<engine::Transform> modelTransform;

private:
    // Requests every name; each arrival runs `finished` while the actor lives and is not released.
    void RequestAll(const std::vector<std::string>& names, void (Unit::*finished)(int));

    ResourceLoadFinish m_LoadBaseCallback;
    std::shared_ptr<void> m_LoadBaseCallbackParam;
    int m_iLoadBaseCount = 0;
    ResourceLoadFinish m_LoadInstanceCallback;
    std::shared_ptr<void> m_LoadInstanceCallbackParam;
    int m_iLoadInstanceCount = 0;
    std::shared_ptr<int> aliveToken_ = std::make_shared<int>(0);
};
