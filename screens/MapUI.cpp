/*
 * Shows the district map in two modes: type 1 is the day map, which can be dragged and whose
 * stocked points open ChoiceTaskUI, and other types are a still map shrunk to fit beside the night
 * list. Open stores the mode and has PanelManager build the panel, then Awake fills it in a fixed
 * order. initMap comes early there, because it renames the point objects from layout numbers to
 * point ids, and PointOf, the expedition markers and the tips rely on those names. The map layer's
 * position is shared by dragging, the slide in and the centring on an expedition, so a drag
 * switches the TweenPosition off. Pressing a point stores it in PressItemTrans, and an update hook
 * holds the tip to it until release.
 */
#include "screens/MapUI.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GlobalScripts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "scene/HeroManager.h"
#include "scene/HouseManager.h"
#include "screens/DangerClass.h"
#include "tables/Language.h"
#include "ui/PanelManager.h"
#include "ui/ScreenOpener.h"
#include "ui/UIBehaviourBase.h"
#include "ui/UILogicManager.h"
#include "world/GameData.h"
#include "world/HeroData.h"
#include "world/HouseData.h"
#include "world/MapDataManager.h"
#include "world/MapSceneData.h"
#include "world/TaskData.h"
#include "world/WorldTypes.h"

namespace {

// Stands in the plain tip for the stock of a point whose BSee is false.
constexpr const char* kUnknown = "？？？？？？？？？？";
// Rows in the expedition tip's grid; people past the fifth in an expedition have no row.
constexpr int kSlots = 5;

// Decides whether a day point can be clicked, and whether the tip of a seen point gives its stock
// or the anquanquyu text.
bool HasStock(const MapSceneData& s) {
    return s.food_num != 0 || s.metal_num != 0 || s.people_num != 0;
}

// A point's name read as its id; -1 for a name that is not a whole decimal.
int IdOf(const engine::GameObject* obj) {
    if (obj == nullptr) return -1;
    const std::string& name = obj->name();
    // The empty check is needed because all_of holds on an empty range and stoi would then throw.
    // Nine digits at most keep the value within a 32-bit int, so stoi cannot overflow: "12" gives
    // 12, while "-4", "road3" and a ten-digit name give -1.
    if (name.empty() || name.size() > 9 ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(name);
}

}  // namespace

// Can be called while a map is already up: the old panel is dropped and unbound first, then a new
// one is requested.
void MapUI::Open(int _type) {
    // Stored before the panel is created, since Awake chooses its window, handlers and markers by
    // it.
    type = _type;
    PanelManager* manager = PanelManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("MapUI.Open: no panel manager");
        return;
    }
    // A panel already pending destruction is left to finish by itself.
    if (engine::GameObject* old = gameObject.get(); old != nullptr && !old->pendingDestroy()) {
        // Built anew: the old panel (up or closing) goes without touching the new one.
        manager->DropPanel(UIName);
        // The qualified call runs the base teardown alone, so HeroManager's BUpdate is not
        // switched back on between two maps. The three handles that MapUI::Destroy would clear are
        // therefore cleared by hand here.
        UILogicBase::Destroy();
        TipTrans.reset();
        TaskTipTrans.reset();
        PressItemTrans.reset();
    }
    manager->CreatePanel(EUILogicType::MapUI);
}

void MapUI::OpenWith(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null unless the value is exactly an int, so a wrong type
    // ends in the log instead of an exception.
    const int* mode = args.size() == 1 ? std::any_cast<int>(&args[0]) : nullptr;
    if (mode == nullptr) {
        engine::Log::Error("MapUI.Open: expects one int, the mode");
        return;
    }
    Open(*mode);
}

// The order of the steps matters. The points need their ids before expeditions are hung on them,
// the window must be set before the map is placed in it, and the night fit needs the map's resting
// place from InitMapPos and the markers from InitTaskShow.
void MapUI::Awake(UIBehaviourBase* uibase) {
    UILogicBase::Awake(uibase);
    engine::Transform* close = Find(kClose);
    uibase->AddClick(close != nullptr ? close->gameObject() : nullptr,
                     [this](engine::GameObject* go) { Close(go); });
    bShowCarAni = false;
    // A place remembered by an earlier panel must not be returned to in this one.
    leftAt_.reset();
    // Off while the map is up; Destroy turns it on again.
    HeroManager::Instance().BUpdate = false;
    TipTrans = Find(kTip);
    TaskTipTrans = Find(kTaskTipPanel);
    SetShown(TipTrans.get(), false);
    SetShown(TaskTipTrans.get(), false);
    Language::ChangLanguage(transform.get());
    initMap();
    InitTaskShow();
    engine::Transform* map = Find(kMap);
    auto* clip = map != nullptr ? map->GetComponent<engine::UIPanel>() : nullptr;
    SetShown(Find(kType1), type == 1);
    SetShown(Find(kType2), type != 1);
    if (clip != nullptr) clip->clipping = true;
    if (type == 1) SetText(Find(kSize), std::to_string(MapDataManager::Instance().GetOpenPct()) + "%");
    if (type == 1) {
        FitWindow(clip);
        BindPan(Find(kLand));
    } else {
        FitNightWindow(clip);
    }
    ShowRoads();
    InitMapPos();
    // Last of the placing steps, as it reads the target of the slide that InitMapPos starts, and
    // it replaces the clip region set by FitNightWindow.
    if (type != 1) FitNightMap();
    ShowMarkers();
}

void MapUI::FitWindow(engine::UIPanel* clip) {
    // The day map's window fills the screen below the title bar, at 16:9 and at 4:3 alike.
    const engine::Vector2 screen = engine::UIRoot::ScreenSizeInUnits();
    constexpr float kMargin = 20;
    // The title bar keeps to the screen's top edge on a taller screen, and the window grows up to it.
    const float lift = std::max(0.0f, screen.y / 2 - 360);
    for (const char* part : {"type1/bar", "type1/title", "type1/caption", "type1/size", kClose}) {
        if (engine::Transform* t = Find(part)) {
            const engine::Vector3 at = t->localPosition();
            // The lift is added to the present position, so this may run just once per panel: a
            // second call would raise the title bar again.
            t->SetLocalPosition({at.x, at.y + lift, at.z});
        }
    }
    // At 1280 by 720 the lift is 0, the window runs from y -320 to 290 and is 1240 wide. At 1280
    // by 960 the lift is 120 and it runs from -440 to 410. Both are centred on y -15.
    const float top = 290 + lift;
    const float width = std::min(screen.x, 1280.0f) - 2 * kMargin;
    const float bottom = -screen.y / 2 + 2 * kMargin;
    PlaceWindow(clip, engine::Rect{0, (top + bottom) / 2, width, top - bottom}, kWindow);
    // The hint line stands under the window, clear of the districts.
    if (engine::Transform* hint = Find(kHint)) hint->SetLocalPosition({0, bottom - 16, 0});
}

// Gives the night window in the panel's units, as centre and size. It is worked out from the
// screen size alone, so repeated calls agree.
engine::Rect MapUI::NightRegion() const {
    // The night list's panel starts at x -80 and the clock's plate ends at y -250.
    const engine::Vector2 screen = engine::UIRoot::ScreenSizeInUnits();
    constexpr float kTop = 280;
    constexpr float kBottom = -236;
    constexpr float kRight = -100;
    // On a 1280 wide screen the left edge is -620, which makes the window 520 wide around x -360.
    // On a 960 wide one it is -460, giving 360 around x -280. Screens wider than 1280 gain
    // nothing.
    const float left = std::max(-screen.x / 2, -640.0f) + 20;
    return engine::Rect{(left + kRight) / 2, (kTop + kBottom) / 2, kRight - left, kTop - kBottom};
}

void MapUI::FitNightWindow(engine::UIPanel* clip) {
    const engine::Rect region = NightRegion();
    // The map layer moves to the window's middle, so that every place centred on the map is
    // centred in the window.
    if (engine::Transform* map = Find(kMap)) map->SetLocalPosition({region.x, region.y, 0});
    PlaceWindow(clip, engine::Rect{0, 0, region.width, region.height}, kNightWindow);
    // PlaceWindow has just put the frame at the clip's centre, which is 0, 0 here because the
    // layer itself was moved. The frame has to be moved to the region afterwards, or it would stay
    // in the middle of the screen.
    if (engine::Transform* window = Find(kNightWindow)) window->SetLocalPosition({region.x, region.y, 0});
}

// Joins the ground plates of the active district groups into one box, in the units of the info
// layer. It reads activeSelf, so initMap or RefreshMap must have shown the open groups first. With
// none found it returns false and leaves out untouched.
bool MapUI::OpenDistricts(Box& out) const {
    engine::Transform* info = Find(kInfo);
    if (info == nullptr) return false;
    bool any = false;
    for (int m = 1; m <= kMapGroups; ++m) {
        engine::Transform* group = info->Find(std::to_string(m));
        engine::Transform* ground = group != nullptr ? group->Find("ground") : nullptr;
        auto* sprite = ground != nullptr ? ground->GetComponent<engine::UISprite>() : nullptr;
        if (sprite == nullptr || !group->gameObject()->activeSelf()) continue;
        // The plate is taken as centred on its group; an offset of the ground object itself is not
        // counted.
        const engine::Vector3 g = group->localPosition();
        const Box b{g.x - sprite->width / 2.0f, g.y - sprite->height / 2.0f, g.x + sprite->width / 2.0f,
                    g.y + sprite->height / 2.0f};
        // The first box replaces whatever the caller passed in. Joining it to a zeroed Box would
        // pull the origin into the result.
        out = any ? Box{std::min(out.x0, b.x0), std::min(out.y0, b.y0), std::max(out.x1, b.x1), std::max(out.y1, b.y1)}
                  : b;
        any = true;
    }
    return any;
}

// Shrinks and shifts the map layer so that the open districts sit in the middle of the night
// window. It starts from the info layer and the screen, not from the layer's present scale, so
// RefreshMap can run it again without the shrinking adding up.
void MapUI::FitNightMap() {
    engine::Transform* map = Find(kMap);
    engine::Transform* info = Find(kInfo);
    auto* clip = map != nullptr ? map->GetComponent<engine::UIPanel>() : nullptr;
    if (info == nullptr || clip == nullptr) return;
    // Where the map comes to rest, not where its slide in starts.
    const auto* tween = info->GetComponent<engine::TweenPosition>();
    const engine::Vector3 at = tween != nullptr && tween->enabled() ? tween->to : info->localPosition();
    const engine::Vector3 k = info->localScale();
    const engine::Rect region = NightRegion();
    constexpr float kMarkerRoom = 32;  // the shelter's badge and a car with its marks, past a district's edge
    // These stand when no district is open: full size, centred on the layer's origin.
    float scale = 1;
    engine::Vector3 centre{0, 0, 0};
    if (Box box{}; OpenDistricts(box)) {
        constexpr float kMinScale = 0.25f;  // the whole world fits, at 4:3 too
        const float w = k.x * (box.x1 - box.x0);
        const float h = k.y * (box.y1 - box.y0);
        // Both axes must fit and the map is not enlarged past 1. In a region of 520 by 516 the
        // markers' room leaves 456 by 452, so districts 912 wide and 452 high give 0.5 from the
        // width and 1 from the height, and 0.5 is used.
        scale = std::min({1.0f, (region.width - 2 * kMarkerRoom) / w, (region.height - 2 * kMarkerRoom) / h});
        // Applied after the fit, so the floor wins when the districts would need a smaller scale.
        scale = std::max(kMinScale, scale);
        // A place q in the info layer lies at at + k * q in the map layer; this is the box's
        // middle put through that.
        centre = {at.x + k.x * (box.x0 + box.x1) / 2, at.y + k.y * (box.y0 + box.y1) / 2, 0};
    }
    map->SetLocalScale({scale, scale, 1});
    // Cancels the scaled centre so that it lands on the region's middle. With scale 0.5, centre x
    // 100 and region x -360 the layer goes to -410, and the centre shows at -410 + 50 = -360.
    map->SetLocalPosition({region.x - scale * centre.x, region.y - scale * centre.y, 0});
    // The clip stays on the window, in the shrunk layer's own units.
    clip->baseClipRegion = engine::Rect{centre.x, centre.y, region.width / scale, region.height / scale};
    // The shelter and the cars keep the size they have by day, so their counts and marks still read.
    const engine::Vector3 keep{1 / scale, 1 / scale, 1};
    // The inverse scale undoes the layer's: at 0.5 the badge is set to 2 and comes out at its old
    // size.
    if (engine::Transform* safe = Find(kSafe)) safe->SetLocalScale(keep);
    for (int m = 1; m <= kMapGroups; ++m) {
        engine::Transform* group = info->Find(std::to_string(m));
        if (group == nullptr || !group->gameObject()->activeSelf()) continue;
        for (engine::Transform* point : group->children()) {
            // Reaches the markers that are already hung on points, which is why InitTaskShow comes
            // earlier in Awake.
            if (engine::Transform* car = point->Find("task")) car->SetLocalScale(keep);
        }
    }
}

// Sets the clip and its visible frame together. The region is in the units of the layer the clip
// belongs to, and the clip is set even when the frame is missing.
void MapUI::PlaceWindow(engine::UIPanel* clip, const engine::Rect& region, const char* frame) {
    if (clip != nullptr) clip->baseClipRegion = region;
    engine::Transform* window = Find(frame);
    auto* sprite = window != nullptr ? window->GetComponent<engine::UISprite>() : nullptr;
    if (sprite == nullptr) {
        engine::Log::Error(std::string("MapUI: no window frame at ") + frame);
        return;
    }
    window->SetLocalPosition({region.x, region.y, 0});
    // The frame is 16 larger than the clip both ways, so about 8 stick out on each side.
    sprite->width = static_cast<int>(region.width) + 16;
    sprite->height = static_cast<int>(region.height) + 16;
}

void MapUI::ShowRoads() {
    // A road shows once the maps at both of its ends are open; it is named after its far end.
    engine::Transform* info = Find(kInfo);
    if (info == nullptr) return;
    const auto& open = MapDataManager::Instance().MapOpenIDList;
    for (int m : open) {
        engine::Transform* group = info->Find(std::to_string(m));
        if (group == nullptr) continue;
        for (engine::Transform* child : group->children()) {
            const std::string& name = child->gameObject()->name();
            if (name.rfind("road", 0) != 0) continue;
            // Skips the four letters of "road", so "road3" leads to map 3; a name without digits
            // after them reads as 0.
            const int other = std::atoi(name.c_str() + 4);
            // Sets both states, so the method can run again whenever the open list has changed.
            child->gameObject()->SetActive(std::find(open.begin(), open.end(), other) != open.end());
        }
    }
}

// Takes a drag in world units. Dividing by the parent's world scale turns it into the layer's own
// units: at a scale of 0.5, a delta of 10 moves the map by 20. An axis with zero scale is left
// out, to avoid the division.
void MapUI::Pan(engine::Vector2 worldDelta) {
    engine::Transform* info = Find(kInfo);
    if (info == nullptr || type != 1) return;
    engine::Transform* parent = info->parent();
    const engine::Vector3 s = parent != nullptr ? parent->lossyScale() : engine::Vector3{1, 1, 1};
    engine::Vector3 p = info->localPosition();
    const PanBounds b = DragBounds();
    // Within the bounds, or no further out when the map was placed beyond them.
    auto keep = [](float from, float to, float low, float high) {
        // With bounds -100 to 100 and the map at 150, the allowed range is -100 to 150: a drag to
        // 170 stays at 150, one to 120 is taken, and 120 is then the outer limit. As from lies
        // inside the widened range, the low end cannot pass the high end, which std::clamp
        // requires.
        return std::clamp(to, std::min(low, from), std::max(high, from));
    };
    if (s.x != 0) p.x = keep(p.x, p.x + worldDelta.x / s.x, b.minX, b.maxX);
    if (s.y != 0) p.y = keep(p.y, p.y + worldDelta.y / s.y, b.minY, b.maxY);
    // A drag takes over from a glide still on its way.
    if (auto* tween = info->GetComponent<engine::TweenPosition>()) tween->SetEnabled(false);
    info->SetLocalPosition(p);
}

MapUI::PanBounds MapUI::DragBounds() const {
    // The land under the maps keeps covering the window, so a drag never shows the void past it,
    // and the open districts stay in it: whole while they fit, else up to their far ends.
    PanBounds b{kMinX, kCentreMaxX, kCentreMinY, kCentreMaxY};
    engine::Transform* info = Find(kInfo);
    engine::Transform* land = Find(kLand);
    engine::Transform* map = Find(kMap);
    auto* plate = land != nullptr ? land->GetComponent<engine::UISprite>() : nullptr;
    auto* clip = map != nullptr ? map->GetComponent<engine::UIPanel>() : nullptr;
    if (info == nullptr || plate == nullptr || clip == nullptr) return b;
    const engine::Vector3 k = info->localScale();
    const engine::Vector3 at = land->localPosition();
    const engine::Rect window = clip->baseClipRegion;
    auto span = [](float centre, float size, float landAt, float landSize, float scale, float& low, float& high) {
        // low puts the land's far edge on the window's far edge, high does the same with the near
        // edges. A window 1240 wide and a land 2000 wide, both centred on 0 at scale 1, give 620 -
        // 1000 = -380 and -620 + 1000 = 380.
        low = centre + size / 2 - scale * (landAt + landSize / 2);
        high = centre - size / 2 - scale * (landAt - landSize / 2);
        if (low > high) low = high = (low + high) / 2;  // a land smaller than the window stays centred
    };
    span(window.x, window.width, at.x, static_cast<float>(plate->width), k.x, b.minX, b.maxX);
    span(window.y, window.height, at.y, static_cast<float>(plate->height), k.y, b.minY, b.maxY);
    Box open{};
    if (!OpenDistricts(open)) return b;
    constexpr float kBadge = 8;  // a badge on a point at a district's edge stands a little past it
    open = Box{open.x0 - kBadge, open.y0 - kBadge, open.x1 + kBadge, open.y1 + kBadge};
    auto keepIn = [](float centre, float size, float from, float to, float scale, float& low, float& high) {
        const float a = centre - size / 2 - scale * from;  // the districts' near end on the window's
        const float z = centre + size / 2 - scale * to;    // their far end on the window's
        // The order of a and z depends on size, hence min and max. In a 1240 window, districts
        // from -200 to 200 give a = -420 and z = 420, and they stay wholly visible in between.
        // Districts from -800 to 800 give a = 180 and z = -180, and the map travels from one end
        // to the other.
        const float lo = std::max(low, std::min(a, z));
        const float hi = std::min(high, std::max(a, z));
        // When the two ranges do not meet, the land's bounds stay: covering the window comes
        // before showing the districts.
        if (lo <= hi) {
            low = lo;
            high = hi;
        }
    };
    keepIn(window.x, window.width, open.x0, open.x1, k.x, b.minX, b.maxX);
    keepIn(window.y, window.height, open.y0, open.y1, k.y, b.minY, b.maxY);
    return b;
}

// Bound to the points as well as the land, because a drag is reported to the object it began on;
// without it, a drag starting on a point would not move the map. The handler holds the logic
// object rather than the panel, so it checks that a panel is still bound and not closing.
void MapUI::BindPan(engine::Transform* surface) {
    if (surface == nullptr) return;
    engine::UIEventListener::Get(surface->gameObject())->onDrag = [this](engine::GameObject*, engine::Vector2 delta) {
        if (mono && !mono->closing()) Pan(delta);
    };
}

void MapUI::Destroy() {
    // Only the panel the logic is bound to reaches here: a dropped one going leaves it alone.
    UILogicBase::Destroy();
    TipTrans.reset();
    TaskTipTrans.reset();
    PressItemTrans.reset();
    HeroManager::Instance().BUpdate = true;
}

// Shows the open districts, names their points by id and binds the day handlers, then puts the
// shelter's badge on its point. It needs a fresh panel, as the layout numbers it searches by are
// gone after one run.
void MapUI::initMap() {
    // Groups not in the open list have to be inactive, since OpenDistricts and FitNightMap tell
    // open ones by activeSelf.
    for (int m = 1; m <= kMapGroups; ++m) SetShown(Find(std::string(kInfo) + "/" + std::to_string(m)), false);
    UIBehaviourBase* uibase = mono.get();
    MapDataManager& maps = MapDataManager::Instance();
    for (int m : maps.MapOpenIDList) {
        engine::Transform* group = Find(std::string(kInfo) + "/" + std::to_string(m));
        if (group == nullptr) {
            engine::Log::Error("mmapid=" + std::to_string(m) + " has no map group");
            continue;
        }
        SetShown(group, true);
        const auto states = maps.GetSceneDataListByMapId(m);
        // Looked up by layout number before any is renamed: a point id may equal another's number.
        std::vector<engine::Transform*> objects;
        // The data at index j belongs to the object named j + 1, so the order of the list decides
        // which object gets which id.
        for (size_t j = 0; j < states.size(); ++j) objects.push_back(group->Find(std::to_string(j + 1)));
        for (size_t j = 0; j < states.size(); ++j) {
            const MapSceneData& s = *states[j];
            engine::Transform* point = objects[j];
            if (point == nullptr) {
                engine::Log::Error("mmapid=" + std::to_string(m));
                engine::Log::Error("k=" + std::to_string(j));
                continue;
            }
            point->gameObject()->SetName(std::to_string(s.ID));
            engine::Transform* mark = point->Find("type");
            // At night a point gets its id but no mark and no handlers.
            if (type != 1) {
                SetShown(mark, false);
                continue;
            }
            // The shelter and empty points cannot be clicked, yet they still get the press and
            // drag handlers below, so their tips work.
            if (!s.BSafeHouse && HasStock(s)) {
                uibase->AddClick(point->gameObject(), [this](engine::GameObject* go) { SceneItemClick(go); });
                SetShown(point->Find("type/x"), !s.BSee);
                SetSprite(mark, DangerClass::SpriteName(s.Type));
            } else {
                SetShown(mark, false);
            }
            uibase->AddPress(point->gameObject(),
                             [this](engine::GameObject* go, bool press) { SceneItemPress(go, press); });
            BindPan(point);
        }
    }
    auto safe = maps.GetSafeHouseData();
    engine::Transform* safeMarker = Find(kSafe);
    // Found by id, so this has to come after the renaming loop.
    engine::Transform* safePoint = safe != nullptr ? PointOf(*safe) : nullptr;
    if (safePoint == nullptr || safeMarker == nullptr) {
        engine::Log::Error("MapUI: the shelter's point or marker is missing");
        return;
    }
    SetShown(safePoint->Find("type"), false);
    // World positions are used, so the badge need not share a parent with the point.
    safeMarker->SetPosition(safePoint->position());
    auto defence = GameData::Instance().GetDefenceHouseData();
    SetText(Find(kSafeLabel), std::to_string(defence != nullptr ? defence->HeroIDList.size() : 0));
}

// The template is hidden and stays so; AddTaskShow activates its copies one by one.
void MapUI::InitTaskShow() {
    SetShown(Find(kTask), false);
    SetShown(Find(kTaskTip), false);
    for (const auto& task : GameData::Instance().TaskDataList) {
        if (task != nullptr) AddTaskShow(*task);
    }
}

// Hangs a copy of the marker template on the expedition's point, with the number of people in its
// label. A call adds a marker and does not replace an earlier one, so call it once per expedition.
void MapUI::AddTaskShow(const TaskData& taskdata) {
    engine::Transform* tmpl = Find(kTask);
    auto s = MapDataManager::Instance().GetSceneData(taskdata.SceneID);
    engine::Transform* point = s != nullptr ? PointOf(*s) : nullptr;
    if (tmpl == nullptr || point == nullptr) {
        engine::Log::Error("MapUI.AddTaskShow: no marker or point for point " +
                           std::to_string(taskdata.SceneID));
        return;
    }
    engine::GameObject* marker = engine::Instantiate(*tmpl->gameObject(), point, false);
    // The other methods find the marker as "task" below its point, so the name must stay the same
    // in all of them.
    marker->SetName("task");
    marker->SetActive(true);
    marker->transform()->SetLocalScale({1, 1, 1});
    marker->transform()->SetLocalPosition({0, 0, 0});
    SetText(marker->transform()->Find("Label"), std::to_string(taskdata.HeroIDList.size()));
    SetShown(marker->transform()->Find("attacked"), false);
}

// Works on the copy that AddTaskShow made, so it has no effect before that.
void MapUI::ShowTaskAttacked(const TaskData& taskdata, bool show) {
    auto s = MapDataManager::Instance().GetSceneData(taskdata.SceneID);
    engine::Transform* point = s != nullptr ? PointOf(*s) : nullptr;
    engine::Transform* mark = point != nullptr ? point->Find("task/attacked") : nullptr;
    if (mark != nullptr) SetShown(mark, show);
}

// Result types other than failure and success are ignored. taskID is looked up as a point id, and
// the expedition must still be in GameData's list, since its name goes on the marker.
void MapUI::ShowTaskResult(int taskID, int resulttype) {
    if (resulttype != ETaskResult_Fail && resulttype != ETaskResult_Success) return;
    auto t = GameData::Instance().GetTaskBySceneID(taskID);
    auto s = t != nullptr ? MapDataManager::Instance().GetSceneData(t->SceneID) : nullptr;
    engine::Transform* point = s != nullptr ? PointOf(*s) : nullptr;
    engine::Transform* marker = point != nullptr ? point->Find("task") : nullptr;
    if (marker == nullptr) {
        engine::Log::Error("MapUI.ShowTaskResult: no expedition marker at point " + std::to_string(taskID));
        return;
    }
    SetShown(marker->Find("tip"), true);
    SetText(marker->Find("tip/Label"), t->GetTaskName());
    SetShown(marker->Find("tip/x"), resulttype == ETaskResult_Fail);
    SetShown(marker->Find("tip/duihao"), resulttype == ETaskResult_Success);
    // Stops the marker's own movement once its result is showing.
    if (auto* tween = marker->GetComponent<engine::TweenPosition>()) tween->SetEnabled(false);
}

void MapUI::ShowTaskMapCenter(const TaskData& taskdata) {
    engine::Transform* info = Find(kInfo);
    auto s = MapDataManager::Instance().GetSceneData(taskdata.SceneID);
    engine::Transform* group =
        s != nullptr && info != nullptr ? info->Find(std::to_string(s->MapID)) : nullptr;
    auto* tween = info != nullptr ? info->GetComponent<engine::TweenPosition>() : nullptr;
    if (group == nullptr || tween == nullptr) {
        engine::Log::Error("MapUI.ShowTaskMapCenter: no map group or pan for point " +
                           std::to_string(taskdata.SceneID));
        return;
    }
    const engine::Vector3 g = group->localPosition();
    // Kept from the first centring of a row, so after several the map still returns to where it
    // was before them. If the map is gliding, the glide's target is kept, not the passing
    // position.
    if (!leftAt_) leftAt_ = tween->enabled() ? tween->to : info->localPosition();
    // A layer scaled by 2 shows a group in the middle when it stands at minus twice the group's
    // position: a group at x 100 asks for -200, which is then held within the centring limits.
    SlideTo({std::min(std::max(-2 * g.x, kMinX), kCentreMaxX), std::min(std::max(-2 * g.y, kCentreMinY), kCentreMaxY), 0},
            "ShowTaskMapCenter");
}

void MapUI::ReturnFromCentre() {
    if (!leftAt_) return;
    const engine::Vector3 to = *leftAt_;
    // Cleared before the slide, so a second call does nothing and the next centring remembers a
    // new place.
    leftAt_.reset();
    SlideTo(to, "ReturnFromCentre");
}

void MapUI::SlideTo(engine::Vector3 to, const char* caller) {
    engine::Transform* info = Find(kInfo);
    auto* tween = info != nullptr ? info->GetComponent<engine::TweenPosition>() : nullptr;
    if (tween == nullptr) {
        engine::Log::Error(std::string("MapUI.") + caller + ": the map has no pan");
        return;
    }
    // Starting from the present position lets a new slide take over from one still under way
    // without a jump.
    tween->from = info->localPosition();
    tween->to = to;
    tween->duration = 0.5f;
    // Rewinds a tween that has already run; PlayForward alone would go on from where it had
    // stopped.
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Brings an open panel up to date after maps have been added to the open list.
void MapUI::RefreshMap() {
    engine::Transform* info = Find(kInfo);
    if (info == nullptr) return;
    MapDataManager& maps = MapDataManager::Instance();
    for (int m : maps.MapOpenIDList) {
        engine::Transform* group = info->Find(std::to_string(m));
        if (group == nullptr) {
            engine::Log::Error("MapUI.RefreshMap: no map group " + std::to_string(m));
            continue;
        }
        SetShown(group, true);
        const size_t n = maps.GetSceneDataListByMapId(m).size();
        for (size_t k = 1; k <= n; ++k) {
            // A group that opened after initMap still has its points under their layout numbers,
            // so the marks are looked up by number here.
            if (engine::Transform* mark = group->Find(std::to_string(k) + "/type")) SetShown(mark, false);
        }
    }
    ShowRoads();
    // A newly shown group makes the box of open districts larger, so the night scale has to be
    // worked out again.
    if (type != 1) FitNightMap();
}

// Moves the map towards the shelter's district. From p.x 0, a group at x 100 gives -200; x is then
// held between kMinX and kMaxX, while y is not limited.
void MapUI::InitMapPos() {
    engine::Transform* info = Find(kInfo);
    auto safe = MapDataManager::Instance().GetSafeHouseData();
    engine::Transform* group =
        safe != nullptr && info != nullptr ? info->Find(std::to_string(safe->MapID)) : nullptr;
    if (group == nullptr) {
        engine::Log::Error("MapUI.InitMapPos: no map group for the shelter");
        return;
    }
    const engine::Vector3 g = group->localPosition();
    const engine::Vector3 p = info->localPosition();
    float x = p.x - 2 * g.x;
    const float y = p.y - 2 * g.y;
    float z = p.z - 2 * g.z;
    if (x > kMaxX) {
        x = kMaxX;
        z = 0;
    }
    if (x < kMinX) {
        x = kMinX;
        z = 0;
    }
    // Set before the slide is started, so the map is in place even when it has no tween.
    info->SetLocalPosition({x, y, z});
    if (type != 2) return;
    if (auto* tween = info->GetComponent<engine::TweenPosition>()) {
        // Start and target share y, so the map slides in sideways. FitNightMap reads the target,
        // as the slide is still under way when it runs.
        tween->from = {-150, y, 0};
        tween->to = {x, y, z};
        tween->duration = 0.5f;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void MapUI::ShowMarkers() {
    GameData& game = GameData::Instance();
    // Shown from day 5 on, for as long as HospitalTake is 0.
    SetShown(Find(kHospital), game.day >= 5 && game.HospitalTake == 0);
    engine::Transform* power = Find(kPower);
    SetShown(power, game.day > 3);
    if (game.day <= 3 || power == nullptr) return;
    for (size_t i = 0; i < game.PowerMTake.size(); ++i) {
        // These markers are named from 0 like the array, unlike the groups and points, which count
        // from 1.
        engine::Transform* marker = power->Find(std::to_string(i));
        if (marker == nullptr) {
            engine::Log::Error("MapUI: no power-station marker " + std::to_string(i));
            continue;
        }
        SetShown(marker, game.PowerMTake[i] == 0);
    }
}

void MapUI::Close(engine::GameObject* /*obj*/) {
    CloseUI();
    if (!bShowCarAni) return;
    // Cleared before the call so that the animation plays once per request. Awake clears it too,
    // so the flag has to be set while the map is up.
    bShowCarAni = false;
    HouseManager::Instance().PlayCarAni();
}

void MapUI::SceneItemClick(engine::GameObject* obj) {
    const int id = IdOf(obj);
    if (id < 0) {
        engine::Log::Error("MapUI.SceneItemClick: a point named no id");
        return;
    }
    // A point that already has an expedition opens nothing, which keeps it to one at a time.
    if (GameData::Instance().GetTaskBySceneID(id) == nullptr)
        ScreenOpener::Open(EUILogicType::ChoiceTaskUI, {id});
}

// Called with press true when a point goes down and false when it is released. Which tip is shown
// or hidden depends on whether an expedition is at the point.
void MapUI::SceneItemPress(engine::GameObject* obj, bool press) {
    const int id = IdOf(obj);
    if (id < 0) {
        engine::Log::Error("MapUI.SceneItemPress: a point named no id");
        return;
    }
    // Set before a tip is shown, because ShowTip places the tip at once and UpdateTipPos takes the
    // place from here.
    PressItemTrans = obj->transform()->Find("type");
    const bool busy = GameData::Instance().GetTaskBySceneID(id) != nullptr;
    if (press) {
        busy ? ShowTaskTip(id) : ShowTip(id);
        return;
    }
    SetShown(busy ? TaskTipTrans.get() : TipTrans.get(), false);
    // Ends the per-frame following that ShowTip or ShowTaskTip started.
    if (UIBehaviourBase* uibase = mono.get()) uibase->UpdateAction = nullptr;
}

// Fills the stock part of either tip. setNoInfo is true for the plain tip, where ShowTip may have
// left the anquanquyu text in the same label from an earlier point; the expedition tip keeps the
// text it was built with.
void MapUI::ShowStock(engine::Transform* at, const MapSceneData& s, bool setNoInfo) const {
    if (at == nullptr) return;
    SetShown(at->Find("2/info"), s.BSee);
    SetShown(at->Find("2/noinfo"), !s.BSee);
    if (!s.BSee) {
        if (setNoInfo) SetText(at->Find("2/noinfo"), kUnknown);
        return;
    }
    SetShown(at->Find("2/info/1"), s.people_num > 0);
    SetShown(at->Find("2/info/2"), s.metal_num > 0);
    SetShown(at->Find("2/info/3"), s.food_num > 0);
}

void MapUI::ShowTip(int sceneid) {
    engine::Transform* tip = TipTrans.get();
    auto s = MapDataManager::Instance().GetSceneData(sceneid);
    if (tip == nullptr || s == nullptr) {
        engine::Log::Error("MapUI.ShowTip: no tip or point " + std::to_string(sceneid));
        return;
    }
    SetShown(tip, true);
    if (UIBehaviourBase* uibase = mono.get()) uibase->UpdateAction = [this] { Update(); };
    engine::Transform* bg = tip->Find("bg");
    SetText(tip->Find("bg/title"), s->GetName());
    // BSee is tested first, so an unseen point shows the unknown text even when it has no stock.
    if (s->BSee && (s->BSafeHouse || !HasStock(*s))) {
        SetShown(tip->Find("bg/2/info"), false);
        SetShown(tip->Find("bg/2/noinfo"), true);
        SetText(tip->Find("bg/2/noinfo"), Language::GetLanguage(Language::anquanquyu));
        auto home = MapDataManager::Instance().GetSafeHouseData();
        // Other points may have BSafeHouse set too; comparing ids singles out the player's present
        // shelter, whose title is replaced.
        if (home != nullptr && home->ID == s->ID)
            SetText(tip->Find("bg/title"), Language::GetLanguage(Language::anquanwuxiao));
    } else {
        ShowStock(bg, *s, true);
    }
    SetSprite(tip->Find("bg/1/type"), DangerClass::SpriteName(s->Type));
    SetText(tip->Find("bg/1/type/Label"), Language::GetLanguage(DangerClass::WordId(s->Type)));
    // Places the tip now instead of at the next update, so it does not appear at the previous
    // point first. The tip has to be active by then, since UpdateTipPos skips a hidden one.
    UpdateTipPos();
}

void MapUI::ShowTaskTip(int sceneId) {
    engine::Transform* tip = TaskTipTrans.get();
    auto t = GameData::Instance().GetTaskBySceneID(sceneId);
    auto s = MapDataManager::Instance().GetSceneData(sceneId);
    if (tip == nullptr || t == nullptr || s == nullptr) {
        engine::Log::Error("MapUI.ShowTaskTip: no tip, expedition or point " + std::to_string(sceneId));
        return;
    }
    if (UIBehaviourBase* uibase = mono.get()) uibase->UpdateAction = [this] { Update(); };
    SetShown(tip, true);
    SetText(tip->Find("bg/title"), s->GetName());
    ShowStock(tip->Find("bg"), *s, false);
    for (int k = 1; k <= kSlots; ++k) {
        const std::string slot = "bg/Grid/" + std::to_string(k);
        engine::Transform* sprite = tip->Find(slot + "/Sprite");
        engine::Transform* label = tip->Find(slot + "/Label");
        // Rows count from 1 and the list from 0: with two people, rows 1 and 2 read entries 0 and
        // 1, and rows 3 to 5 get the kongque text.
        if (k > static_cast<int>(t->HeroIDList.size())) {
            SetShown(sprite, false);
            SetText(label, Language::GetLanguage(Language::kongque));
            continue;
        }
        auto h = GameData::Instance().GetHeroDataByID(t->HeroIDList[static_cast<size_t>(k - 1)]);
        // An id without a survivor's record leaves a blank row, and the other rows still fill.
        if (h == nullptr) {
            SetShown(sprite, false);
            SetText(label, "");
            continue;
        }
        SetText(label, h->GetName());
        const int attack = h->GetAttackType();
        // Attack type 0 has no icon; type 2, for example, uses the sprite "p2".
        SetShown(sprite, attack != 0);
        if (attack != 0) SetSprite(sprite, "p" + std::to_string(attack));
    }
    SetSprite(tip->Find("bg/1/type"), DangerClass::SpriteName(s->Type));
    SetText(tip->Find("bg/1/type/Label"), Language::GetLanguage(DangerClass::WordId(s->Type)));
    // Language type 3 puts spaces around the number of days; in the others the number joins the
    // words directly.
    const std::string sp = Language::Type == 3 ? " " : "";
    // The [u] tags are the label's own markup for underlining.
    SetText(tip->Find("bg/task"), "[u]" + t->GetTaskName() + "[/u] " +
                                      Language::GetLanguage(Language::shengyu) + sp + std::to_string(t->Day) +
                                      sp + Language::GetLanguage(Language::tian));
}

// Moves whichever tip is active to the pressed point, the plain one being tried first. With no
// pressed point both stay where they are.
void MapUI::UpdateTipPos() {
    engine::Transform* item = PressItemTrans.get();
    if (item == nullptr) return;
    if (engine::Transform* tip = TipTrans.get(); tip != nullptr && tip->gameObject()->activeSelf()) {
        tip->SetPosition(item->position());
        KeepOnScreen(tip);
    } else if (engine::Transform* task = TaskTipTrans.get();
               task != nullptr && task->gameObject()->activeSelf()) {
        task->SetPosition(item->position());
        KeepOnScreen(task);
    }
}

// Shifts the tip's plate and leaves the tip itself on the point. The offset is worked out afresh
// from the point on each call, so it does not drift from frame to frame.
void MapUI::KeepOnScreen(engine::Transform* tip) const {
    engine::Transform* bg = tip->Find("bg");
    auto* plate = bg != nullptr ? bg->GetComponent<engine::UISprite>() : nullptr;
    engine::Transform* root = transform.get();
    if (plate == nullptr || root == nullptr) return;
    constexpr float kMargin = 8;
    constexpr float kGap = 30;
    const engine::Vector3 at = root->InverseTransformPoint(tip->position());
    const float halfW = GlobalScripts::ScreenWidth() / 2 - kMargin - plate->width / 2.0f;
    const float halfH = GlobalScripts::ScreenHeight() / 2 - kMargin - plate->height / 2.0f;
    const float lift = plate->height / 2.0f + kGap;
    // Above the point by default, below it when there is no room. With a height of 720 and a plate
    // 200 high, halfH is 252 and lift 130: a point at y 200 would need 330, so the plate goes to
    // -130.
    float y = at.y + lift > halfH ? -lift : lift;
    // A plate taller than the screen makes halfH negative and would turn the limits round, which
    // std::clamp does not allow. The inner max raises the upper limit to the lower one in that
    // case; the next line does the same for the width.
    y = std::clamp(y, -halfH - at.y, std::max(-halfH - at.y, halfH - at.y));
    // Centred on the point unless that runs over the side. With a width of 1280 and a plate 300
    // wide, halfW is 482, so a point at x 600 moves the plate by -118.
    const float x = std::clamp(0.0f, -halfW - at.x, std::max(-halfW - at.x, halfW - at.x));
    bg->SetLocalPosition({x, y, 0});
}

// Runs as the panel's UpdateAction while a point is held, so the tip follows a map that is still
// sliding.
void MapUI::Update() {
    UpdateTipPos();
}

// Finds a point by id, so it works for groups that initMap has renamed. Callers must handle null;
// the miss is already in the log.
engine::Transform* MapUI::PointOf(const MapSceneData& s) const {
    engine::Transform* group = Find(std::string(kInfo) + "/" + std::to_string(s.MapID));
    engine::Transform* point = group != nullptr ? group->Find(std::to_string(s.ID)) : nullptr;
    if (point == nullptr) engine::Log::Error("MapUI: no point object for point " + std::to_string(s.ID));
    return point;
}

// Paths start at the panel's root and a miss is logged, so children that may rightly be absent are
// better looked up with Transform's own Find.
engine::Transform* MapUI::Find(const std::string& path) const {
    engine::Transform* root = transform.get();
    engine::Transform* t = root != nullptr ? root->Find(path) : nullptr;
    if (t == nullptr) engine::Log::Error("MapUI: no " + path + " in the panel");
    return t;
}

// This and the two setters below accept null, so the result of a lookup can be passed straight in.
void MapUI::SetShown(engine::Transform* t, bool shown) const {
    if (t != nullptr) t->gameObject()->SetActive(shown);
}

void MapUI::SetText(engine::Transform* t, const std::string& text) const {
    auto* label = t != nullptr ? t->GetComponent<engine::UILabel>() : nullptr;
    if (label != nullptr) {
        label->SetText(text);
    } else if (t != nullptr) {
        // Logged only when the object exists but has no label; a null target passes silently.
        engine::Log::Error("MapUI: no label at " + t->gameObject()->name());
    }
}

void MapUI::SetSprite(engine::Transform* t, const std::string& sprite) const {
    auto* s = t != nullptr ? t->GetComponent<engine::UISprite>() : nullptr;
    if (s != nullptr) {
        s->spriteName = sprite;
    } else if (t != nullptr) {
        engine::Log::Error("MapUI: no sprite at " + t->gameObject()->name());
    }
}
