/*
 * Prepares the engine's view layer by registering its component types and the loaders that turn
 * content files into textures, atlases, shaders, sprite catalogues and sound clips. Each loader
 * receives the file's path and bytes, and Resources picks it by the requested type, which is how
 * several types can share the .json extension. The JSON loaders parse inside Guarded, so an
 * exception while building an object becomes a log entry and a null result.
 */
#include "engine/ui/ViewModule.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Atlas.h"
#include "engine/render/BloomEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterDrawOrder.h"
#include "engine/render/CharacterRig.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/NoiseEffect.h"
#include "engine/render/RadialBlurEffect.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIFollowTarget.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/ViewDriver.h"

namespace engine {

namespace {

template <class Json = nlohmann::json>
Json ParseJson(const std::vector<std::uint8_t>& bytes) {
    // The last argument turns parse exceptions off: malformed text yields a discarded value
    // instead. Exceptions come later, when a value is read as the wrong type.
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// Content with a value of the wrong type is logged and reads as absent.
template <class F>
auto Guarded(const std::filesystem::path& file, F&& f) -> decltype(f()) {
    try {
        // The callable's return type must be constructible from nullptr, as the smart pointers
        // returned by the loaders are, because the failure path returns null in its place.
        return f();
    } catch (const std::exception& e) {
        Log::Error("unusable content " + file.string() + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

void ViewModule::Init() {
    // Bases first: derived entries copy their fields.
    UIWidget::RegisterComponent();
    UILabel::RegisterComponent();
    UISprite::RegisterComponent();
    UITexture::RegisterComponent();
    UIPanel::RegisterComponent();
    UIRoot::RegisterComponent();
    UICamera::RegisterComponent();
    UIEventListener::RegisterComponent();
    UIButton::RegisterComponent();
    UIProgressBar::RegisterComponent();
    UISlider::RegisterComponent();
    UIToggle::RegisterComponent();
    UIInput::RegisterComponent();
    UIScrollView::RegisterComponent();
    UIGrid::RegisterComponent();
    UIFollowTarget::RegisterComponent();
    UIAnchor::RegisterComponent();
    TweenPosition::RegisterComponent();
    TweenScale::RegisterComponent();
    TweenAlpha::RegisterComponent();
    TweenRotation::RegisterComponent();
    // This only makes the type known; the driver object itself is created by ViewDriver::Ensure.
    ViewDriver::RegisterComponent();
    Camera::RegisterComponent();
    SpriteRenderer::RegisterComponent();
    SortingGroup::RegisterComponent();
    Material::RegisterComponent();
    LineRenderer::RegisterComponent();
    Animator::RegisterComponent();
    CharacterRig::RegisterComponent();
    CharacterDrawOrder::RegisterComponent();
    BloomEffect::RegisterComponent();
    RadialBlurEffect::RegisterComponent();
    NoiseEffect::RegisterComponent();
    AudioSource::RegisterComponent();

    // Unlike the JSON loaders, this one is not wrapped in Guarded, so an exception from FromPng
    // would reach the caller of the load.
    Resources::RegisterLoader<Texture2D>(
        {".png"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
            return Texture2D::FromPng(file.stem().string(), file.string(), bytes);
        });
    Resources::RegisterLoader<Atlas>(
        {".json"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
            return Guarded(file, [&] {
                // Ordered, so a multi-sprite picture lists its sprites as the file does.
                return Atlas::FromJson(file.stem().string(), ParseJson<nlohmann::ordered_json>(bytes),
                                       file.parent_path().string());
            });
        });
    Resources::RegisterLoader<Shader>(
        {".json"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
            return Guarded(file, [&] {
                const nlohmann::json j = ParseJson(bytes);
                // Named as looked up: the path below the shader folder, without the extension.
                std::string name = file.stem().string();
                // Only the immediate parent folder is prefixed: "shaders/ui/Glow.json" becomes
                // "ui/Glow", and further folders above it are dropped.
                if (file.has_parent_path()) name = file.parent_path().filename().string() + "/" + name;
                return Shader::FromJson(name, j);
            });
        });
    Resources::RegisterLoader<SpriteCatalog>(
        {".json"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
            // Parsing happens within the guarded callable, so a failure in either step is reported
            // with this file's path.
            return Guarded(file, [&] { return SpriteCatalog::FromJson(ParseJson(bytes)); });
        });
    // Lasts for the whole process, so a further Init does not put the silent loader back over one
    // a backend has registered since. The loaders above have no such guard and are registered
    // again on each call.
    static bool soundLoader = false;
    if (!soundLoader) {
        // A backend with a real decoder registers its own loader afterwards and replaces this one.
        soundLoader = true;
        Resources::RegisterLoader<AudioClip>(
            {".wav", ".ogg"}, [](const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
                // The clip is built from the file's bytes and named by its stem, so
                // "sfx/click.wav" gives "click". No decoder is needed for this.
                return SoundFileInfo::SilentClip(file.stem().string(), bytes);
            });
    }
}

}  // namespace engine
