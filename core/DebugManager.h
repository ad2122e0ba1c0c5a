#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Draws debug markers in the scene: posts at positions, short-lived spheres and skill-range
// rectangles. Nothing is drawn unless isDebug is set, except that clearing always clears.
class DebugManager : public engine::MonoBehaviour {
public:
    bool isDebug = false;
    // The markers placed by ShowPostionList.
    std::vector<engine::Ref<engine::GameObject>> m_posObjList;
    // The marker template, made on first use.
    engine::Ref<engine::GameObject> m_posObj;

    // The one component; added to the object "AppMain" when there is none (nullptr without it).
    static DebugManager* GetInstace();
    // Registers the component by name for content files.
    static void RegisterComponent();

    void Awake() override;

    // Replaces the markers by a post at each local position.
    void ShowPostionList(const std::vector<engine::Vector3>& posList);
    void clearPostionList();
    // Removes the first marker at each of the positions.
    void clearPostion(const std::vector<engine::Vector3>& posList);
    void clearPostion(engine::Vector3 pos);
    // A flat sphere at pos, gone after 2 s.
    void ShowSphere(engine::Vector3 pos, float scale);
    // A plane of w × h at the local position with the local rotation (degrees), gone after 2 s.
    void ShowSkillRangeRect(engine::Vector3 pos, engine::Vector3 rotation, float h, float w);
    // Draws nothing.
    void ShowSector(engine::Vector3 startPos, engine::Vector3 dirPos, float angel, float r);

private:
    void RemoveFirstAt(engine::Vector3 pos);

    static inline engine::Ref<DebugManager> Instance;
};
