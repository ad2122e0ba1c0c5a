/*
 * Turns test calls into injected input and engine frames. Waits and gestures advance time through
 * Step, which also counts the frames. Gestures given a path resolve it with FindAny, ask TapTarget
 * for a screen point and a verdict, send the input at that point even when the verdict is a
 * failure, and return the verdict. The engine, screen, sound recorder and opened links are
 * process-wide, so constructing a second driver resets them under the first.
 */
#include "engine/testing/TestDriver.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LevelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/ProcessInstances.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/Finger.h"
#include "engine/testing/Screenshot.h"
#include "engine/testing/TapTarget.h"
#include "engine/ui/LabelMarkup.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ViewModule.h"
#include "engine/ui/WebLink.h"

namespace engine {

TestDriver::TestDriver() : TestDriver(kScreenWidth, kScreenHeight) {}

TestDriver::TestDriver(int screenWidth, int screenHeight) {
    Engine::Instance().Reset();
    // The game's managers and screens start afresh too, after the objects that may still call them.
    ProcessInstances::DropAll();
    Engine::Instance().SetBackend(nullptr);
    Screen::SetSize(screenWidth, screenHeight);
    AudioDevice::Current().Recorder().Clear();
    WebLink::ClearOpened();
    Physics2D::RegisterComponents();
    ViewModule::Init();
}

TestDriver::~TestDriver() {
    // Same order as in the constructor: scene objects go before the instances they may still call.
    Engine::Instance().Reset();
    ProcessInstances::DropAll();
}

// Unlike the constructor, this neither calls DropAll nor clears the sound recorder, and frames_
// keeps counting.
void TestDriver::Boot() {
    Engine::Instance().Reset();
}

bool TestDriver::Boot(const std::string& levelName, int maxFrames) {
    AsyncOperation* op = LevelLoader::LoadLevelAsync(levelName);
    // With no operation there is nothing to wait for, so no frame is stepped.
    if (op == nullptr) return false;
    if (!RunUntil([op] { return op->isDone(); }, maxFrames)) {
        Log::Error("TestDriver: level " + levelName + " did not finish loading");
        return false;
    }
    return true;
}

std::vector<GameObject*> TestDriver::BootJson(std::string_view sceneJson, std::string_view source) {
    return ObjectTree::BuildSceneText(sceneJson, source);
}

void TestDriver::Step(int frames, double dt) {
    for (int i = 0; i < frames; ++i) {
        Engine::Instance().Step(dt);
        // Counted after the engine step, so code running inside a frame sees the number of frames
        // completed before it.
        ++frames_;
    }
}

bool TestDriver::RunUntil(const std::function<bool()>& pred, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step(1, dt);
    }
    // One last check, so a condition that comes true in the final frame still counts. With
    // maxFrames 3, pred is tested up to four times around three steps; with 0 it is tested once.
    return pred();
}

bool TestDriver::RunUntilSeconds(const std::function<bool()>& pred, double maxSeconds, double dt) {
    // A dt of zero or less would never use up the limit, so the condition is only tested as things
    // stand.
    if (dt <= 0) return pred();
    // The small subtraction stops rounding noise in the division from adding a frame: a quotient
    // of 64.0000000001 gives 64 frames, not 65.
    return RunUntil(pred, static_cast<int>(std::ceil(maxSeconds / dt - 1e-9)), dt);
}

void TestDriver::RunFor(double seconds, double dt) {
    if (dt <= 0) return;
    // At the default dt, 0.1 seconds is 3.2 frames and so runs 4.
    Step(static_cast<int>(std::ceil(seconds / dt - 1e-9)), dt);
}

::testing::AssertionResult TestDriver::WaitFor(std::string_view what, const std::function<bool()>& pred,
                                               int maxFrames, double dt) {
    if (RunUntil(pred, maxFrames, dt)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "still waiting for " << what << " after " << maxFrames << " frames";
}

::testing::AssertionResult TestDriver::RunUntilShown(std::string_view path, int maxFrames, double dt) {
    const std::string p(path);
    return WaitFor(
        "'" + p + "' to be shown", [this, p] { return IsShown(p); }, maxFrames, dt);
}

GameObject* TestDriver::Find(std::string_view path) const {
    return GameObject::Find(path);
}

// Matches the root by name itself and leaves the rest of the path to Transform::Find:
// "UI/Panel/Ok" looks for a root "UI", then "Panel/Ok" below it. Roots may share a name, so one
// that lacks the child is passed over and the next is tried. Without a slash the whole path is the
// root name.
GameObject* TestDriver::FindAny(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Engine::Instance().rootObjects()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

::testing::AssertionResult TestDriver::Gesture(std::string_view path, int holdFrames, Vector2 by,
                                               int moveFrames) {
    TapTarget target = TapTarget::Widget(FindAny(path), std::string(path));
    // Without a screen point no input is sent and no frame runs; Reached() carries the reason. A
    // path that matches nothing arrives here as a null target.
    if (!target.placed()) return target.Reached();
    ::testing::AssertionResult reached = target.Reached();
    // The verdict above is taken before any input, because the gesture itself may hide or move the
    // target.
    const Vector2 from = target.point();
    // A positive moveFrames makes this a drag, and holdFrames is then ignored.
    if (moveFrames > 0) {
        DragAt(from, from + by, moveFrames);
        return reached;
    }
    Finger finger;
    finger.Down(from);
    // At least one frame separates down from up, so the press and the release fall in different
    // frames.
    Step(holdFrames < 1 ? 1 : holdFrames);
    finger.Up(from);
    // One more frame lets the engine handle the release before the test looks at the outcome.
    Step();
    return reached;
}

::testing::AssertionResult TestDriver::Tap(std::string_view path) {
    return Gesture(path, 1, {}, 0);
}

::testing::AssertionResult TestDriver::Press(std::string_view path, int holdFrames) {
    return Gesture(path, holdFrames, {}, 0);
}

::testing::AssertionResult TestDriver::Drag(std::string_view path, Vector2 by, int frames) {
    // Raised to at least one because a moveFrames of 0 would make Gesture press in place.
    return Gesture(path, 0, by, frames < 1 ? 1 : frames);
}

::testing::AssertionResult TestDriver::Wheel(std::string_view path, float notches) {
    TapTarget target = TapTarget::Widget(FindAny(path), std::string(path));
    if (!target.placed()) return target.Reached();
    ::testing::AssertionResult reached = target.Reached();
    // The pointer moves first so that the scroll arrives with it already over the widget; both go
    // in ahead of the same frame.
    Input::InjectPointerMove(target.point());
    Input::InjectScroll({0, notches});
    Step();
    return reached;
}

::testing::AssertionResult TestDriver::Type(std::string_view path, std::string_view text) {
    GameObject* go = FindAny(path);
    UIInput* field = go != nullptr ? go->GetComponent<UIInput>() : nullptr;
    // A missing object is let through, so that Tap reports it as it does for the other gestures.
    if (go != nullptr && field == nullptr) {
        return ::testing::AssertionFailure() << "'" << path << "' is not a text field";
    }
    ::testing::AssertionResult tapped = Tap(path);
    // By now the tap may already have been sent to whatever covers the field; only the typing is
    // held back.
    if (!tapped) return tapped;
    // InjectText names no field, so without this check the text could go to another field that has
    // the keyboard.
    if (UIInput::current() != field) {
        return ::testing::AssertionFailure() << "the tap on '" << path << "' did not give it the keyboard";
    }
    Input::InjectText(text);
    Step();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TestDriver::TapObject(std::string_view path, const Camera* camera,
                                                int holdFrames) {
    TapTarget target = TapTarget::SceneObject(FindAny(path), std::string(path), camera);
    if (!target.placed()) return target.Reached();
    ::testing::AssertionResult reached = target.Reached();
    TapAt(target.point(), holdFrames);
    return reached;
}

void TestDriver::TapAt(Vector2 screen, int holdFrames) {
    Finger finger;
    finger.Down(screen);
    // Unlike Gesture, the hold is not raised to one: zero or less puts down and up ahead of a
    // single frame.
    if (holdFrames > 0) Step(holdFrames);
    finger.Up(screen);
    Step();
}

// Runs frames + 2 frames in all: one for the press, one for each move and one for the release.
void TestDriver::DragAt(Vector2 from, Vector2 to, int frames) {
    if (frames < 1) frames = 1;
    Finger finger;
    finger.Down(from);
    Step();
    // Counting from 1 makes the first move leave the start and the last land on the end point.
    // From x 100 to x 180 in 8 frames, the stops are 110, 120 and so on to 180.
    for (int i = 1; i <= frames; ++i) {
        finger.MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    finger.Up(to);
    Step();
}

void TestDriver::Pinch(Vector2 centre, float fromSpread, float toSpread, int frames) {
    if (frames < 1) frames = 1;
    // Fingers 1 and 2, as a touch screen numbers two fingers that are not the mouse.
    Finger left(1);
    Finger right(2);
    // Each finger sits half the spread from the centre: a spread of 200 about x 640 puts them at
    // 540 and 740.
    auto at = [&](float spread, float side) { return centre + Vector2(side * spread / 2, 0); };
    left.Down(at(fromSpread, -1));
    right.Down(at(fromSpread, 1));
    // Both fingers go down before this frame, and later move in pairs, so no frame sees just one
    // of them changed.
    Step();
    for (int i = 1; i <= frames; ++i) {
        float spread =
            fromSpread + (toSpread - fromSpread) * static_cast<float>(i) / static_cast<float>(frames);
        left.MoveTo(at(spread, -1));
        right.MoveTo(at(spread, 1));
        Step();
    }
    left.Up(at(toSpread, -1));
    right.Up(at(toSpread, 1));
    Step();
}

std::string TestDriver::LabelText(std::string_view path) const {
    GameObject* go = FindAny(path);
    UILabel* label = go != nullptr ? go->GetComponent<UILabel>() : nullptr;
    return label != nullptr ? label->text : std::string();
}

std::string TestDriver::PlainText(std::string_view path) const {
    GameObject* go = FindAny(path);
    UILabel* label = go != nullptr ? go->GetComponent<UILabel>() : nullptr;
    return label != nullptr ? label->processedText() : std::string();
}

::testing::AssertionResult TestDriver::ExpectText(std::string_view path, std::string_view plainText) const {
    // A missing object and a missing label fail with different messages here, while PlainText
    // returns an empty string for both.
    GameObject* go = FindAny(path);
    if (go == nullptr) return ::testing::AssertionFailure() << "no object at '" << path << "'";
    UILabel* label = go->GetComponent<UILabel>();
    if (label == nullptr) return ::testing::AssertionFailure() << "'" << path << "' has no label";
    const std::string shown = label->processedText();
    if (shown == plainText) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "'" << path << "' reads \"" << shown << "\", not \"" << plainText << "\"";
}

// Tests activity and fading only, not whether the object is covered or off screen. A widget's
// alpha is preferred to a panel's, and an object with neither counts as shown once it is active.
bool TestDriver::IsShown(std::string_view path) const {
    GameObject* go = FindAny(path);
    if (go == nullptr || !go->activeInHierarchy() || go->pendingDestroy()) return false;
    if (auto* widget = go->GetComponent<UIWidget>()) return widget->finalAlpha() > 0.0f;
    if (auto* panel = go->GetComponent<UIPanel>()) return panel->finalAlpha() > 0.0f;
    return true;
}

// Refers to the device's own recorder, not a snapshot, so the next driver's constructor clears
// what was read through it.
const AudioRecorder& TestDriver::Sounds() const {
    return AudioDevice::Current().Recorder();
}

const std::vector<std::string>& TestDriver::OpenedUrls() const {
    return WebLink::opened();
}

DrawList TestDriver::Draw() const {
    DrawList list;
    SceneRenderer::Render(list, Screen::width(), Screen::height());
    return list;
}

::testing::AssertionResult TestDriver::Screenshot(const std::string& path) const {
    // Qualified because the bare name would find this method instead of the class.
    return engine::Screenshot::Save(Draw(), path);
}

}  // namespace engine
