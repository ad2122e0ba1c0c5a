#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ProcessInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "ui/UILogicBase.h"

class MapSceneData;
namespace engine {
class UIPanel;
}
class TaskData;

// The world map: the points of every open map with their danger and what is known of them, the
// shelter, the hospital and power-station markers and a marker per expedition out. Mode 1, the day
// map, takes holds and taps and sends the car off when it closes after a team left; mode 2, the
// night view, takes no touch and is driven by the night screen.
class MapUI : public UILogicBase {
public:
    static MapUI& Instance() {
        return ProcessInstance<MapUI>::Get([] { return new MapUI(); });
    }

    // Widget paths below the panel.
    static constexpr const char* kType1 = "type1";
    static constexpr const char* kType2 = "type2";
    static constexpr const char* kClose = "type1/close";
    static constexpr const char* kSize = "type1/size";
    static constexpr const char* kMap = "map";
    static constexpr const char* kInfo = "map/info";
    static constexpr const char* kLand = "map/info/land";
    static constexpr const char* kWindow = "type1/window";
    static constexpr const char* kHint = "type1/hint";
    static constexpr const char* kNightWindow = "type2/window";
    static constexpr const char* kTask = "map/info/task";
    static constexpr const char* kTaskTip = "map/info/task/tip";
    static constexpr const char* kSafe = "map/info/safe";
    static constexpr const char* kSafeLabel = "map/info/safe/Label";
    static constexpr const char* kHospital = "map/info/ph/h";
    static constexpr const char* kPower = "map/info/ph/p";
    static constexpr const char* kTip = "tip";
    static constexpr const char* kTaskTipPanel = "tasktip";
    static constexpr int kMapGroups = 32;
    // The pan's bounds when the panel is built and when it centres on an expedition.
    static constexpr float kMinX = -490;
    static constexpr float kMaxX = 140;
    static constexpr float kCentreMaxX = 540;
    static constexpr float kCentreMinY = -550;
    static constexpr float kCentreMaxY = 600;

    int type = 1;
    engine::Ref<engine::Transform> TipTrans;
    engine::Ref<engine::Transform> TaskTipTrans;
    bool bShowCarAni = false;
    engine::Ref<engine::Transform> PressItemTrans;

    // 1 the day map, 2 the night view. A panel still up or closing is dropped and built anew.
    void Open(int _type);
    // {mode} from callers that reach the screen by its type.
    void OpenWith(const std::vector<std::any>& args) override;
    void Awake(UIBehaviourBase* uibase) override;
    void Destroy() override;
    // The day map's drag: moves the map layer by a drag's world delta, within the centring bounds.
    void Pan(engine::Vector2 worldDelta);

    void AddTaskShow(const TaskData& taskdata);
    void ShowTaskAttacked(const TaskData& taskdata, bool show);
    // `taskID` is the expedition's map point id.
    void ShowTaskResult(int taskID, int resulttype);
    // Centres on the expedition's district; the place it left is kept for ReturnFromCentre.
    void ShowTaskMapCenter(const TaskData& taskdata);
    // Back to where the map stood before the first centring since the last return; nothing
    // when it was not centred.
    void ReturnFromCentre();
    void RefreshMap();

    void Close(engine::GameObject* obj);
    void SceneItemClick(engine::GameObject* obj);
    void SceneItemPress(engine::GameObject* obj, bool press);
    void ShowTip(int sceneid);
    void ShowTaskTip(int sceneId);
    void UpdateTipPos();
    void Update();

private:
    // Slides the map layer from where it is to `to` in half a second.
    void SlideTo(engine::Vector3 to, const char* caller);
    struct PanBounds {
        float minX, maxX, minY, maxY;
    };
    PanBounds DragBounds() const;
    // The open districts' extent below the map layer's pan; false when none is open.
    struct Box {
        float x0, y0, x1, y1;
    };
    bool OpenDistricts(Box& out) const;
    void FitWindow(engine::UIPanel* clip);
    // The night map's window: left of the night list, between the title bar and the clock.
    engine::Rect NightRegion() const;
    void FitNightWindow(engine::UIPanel* clip);
    // Shrinks the night map (never enlarges it) and centres it so that every open district shows
    // whole in the night window, the clip kept on the window.
    void FitNightMap();
    // Clips the map to `region` (in the map's units) and frames it with the sprite at `frame`.
    void PlaceWindow(engine::UIPanel* clip, const engine::Rect& region, const char* frame);
    void ShowRoads();
    void BindPan(engine::Transform* surface);
    void initMap();
    void InitTaskShow();
    void InitMapPos();
    void ShowMarkers();
    // The point object of a point state below its map group, or nullptr (logged).
    engine::Transform* PointOf(const MapSceneData& s) const;
    engine::Transform* Find(const std::string& path) const;
    void SetShown(engine::Transform* t, bool shown) const;
    void SetText(engine::Transform* t, const std::string& text) const;
    void SetSprite(engine::Transform* t, const std::string& sprite) const;
    // The stock icons and no-information line of a tip below `at`.
    void ShowStock(engine::Transform* at, const MapSceneData& s, bool setNoInfo) const;
    // Moves a tip's plate off its point as far as it takes to stay on the screen.
    void KeepOnScreen(engine::Transform* tip) const;

    // Where the map layer stood before a centring, until it goes back there.
    std::optional<engine::Vector3> leftAt_;
};
