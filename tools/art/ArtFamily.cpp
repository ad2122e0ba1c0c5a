/*
 * Turns one JSON description into complete SVG texts: one for each member and variant or, when
 * there are actions, one for each of their frames. Expand runs the loops and builds the names,
 * PoseAt works out how far each layer has moved at a frame's time, and Writer stacks the layers
 * and applies those poses. Colour tokens are settled layer by layer, while the shared style is
 * expanded once over the finished picture. Faults in the description end as a runtime_error that
 * starts with the caller's `where`.
 */
#include "tools/art/ArtFamily.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Fixed three decimals without trailing zeros, so the same description gives the same bytes.
std::string Num(double v) {
    // Without this, -0.0004 would print as "-0.000" and end up as "-0".
    if (std::fabs(v) < 0.0005) v = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", v);
    // Trimming stops at the decimal point, so zeros of the whole part survive: "2.500" becomes
    // "2.5", and "10.000" becomes "10." and then "10".
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string Replace(std::string text, const std::map<std::string, std::string>& names) {
    for (const auto& [key, value] : names) {
        const std::string token = "{" + key + "}";
        // The search resumes behind the inserted value, so a value that contains its own token
        // cannot loop for ever. Keys run in alphabetical order, so a token brought in by a value
        // is replaced only if its key comes later.
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
            text.replace(at, token.size(), value);
    }
    return text;
}

// A layer's placement, or the pose added to it in a frame: x, y and rotate add, scale multiplies,
// opacity (when not negative) replaces.
struct Pose {
    // These defaults suit a layer's placement. A frame pose that should leave opacity alone needs
    // -1, because 1 would replace the layer's own value.
    double x = 0, y = 0, rotate = 0, scaleX = 1, scaleY = 1, opacity = 1;
};

// `opacity` is the fallback when the JSON names none: 1 for a layer, -1 for a key pose.
Pose ReadPose(const json& j, double opacity) {
    Pose p;
    p.x = j.value("x", 0.0);
    p.y = j.value("y", 0.0);
    p.rotate = j.value("rotate", 0.0);
    p.opacity = j.value("opacity", opacity);
    if (auto s = j.find("scale"); s != j.end()) {
        if (s->is_array() && s->size() == 2) {
            p.scaleX = (*s)[0].get<double>();
            p.scaleY = (*s)[1].get<double>();
        } else {
            // Anything but a number, including a list that does not have two entries, makes
            // get<double> throw a JSON error, which Expand rewords with `where`.
            p.scaleX = p.scaleY = s->get<double>();
        }
    }
    return p;
}

Pose Mix(const Pose& a, const Pose& b, double u) {
    Pose p;
    p.x = a.x + (b.x - a.x) * u;
    p.y = a.y + (b.y - a.y) * u;
    p.rotate = a.rotate + (b.rotate - a.rotate) * u;
    p.scaleX = a.scaleX + (b.scaleX - a.scaleX) * u;
    p.scaleY = a.scaleY + (b.scaleY - a.scaleY) * u;
    // If just one side sets opacity, the other counts as 1: from 0.4 to unset, halfway gives 0.7.
    // If neither does, the result stays -1 and the layer keeps its own opacity.
    const double oa = a.opacity < 0 ? 1 : a.opacity, ob = b.opacity < 0 ? 1 : b.opacity;
    p.opacity = (a.opacity < 0 && b.opacity < 0) ? -1 : oa + (ob - oa) * u;
    return p;
}

// The pose of every layer id at time t (0..1) of an action.
std::map<std::string, Pose> PoseAt(const json& action, double t, const std::string& where) {
    const json& keys = action.at("keys");
    if (!keys.is_array() || keys.empty()) throw std::runtime_error(where + ": an action needs keys");
    const bool loop = action.value("loop", true);
    const std::string ease = action.value("ease", std::string("sine"));
    // The scan keeps the last key that starts at or before t, so keys must be listed in rising
    // order of "at".
    size_t k0 = 0;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].value("at", 0.0) <= t) k0 = i;
    size_t k1 = k0 + 1;
    double at0 = keys[k0].value("at", 0.0), at1;
    if (k1 < keys.size()) {
        at1 = keys[k1].value("at", 0.0);
    } else if (loop) {
        // After the last key a loop heads back to the first one, placed one full turn later. With
        // keys at 0 and 0.5, t = 0.75 lies between 0.5 and 1.0, so u is 0.5.
        k1 = 0;
        at1 = 1.0 + keys[0].value("at", 0.0);
    } else {
        // An action that does not loop holds its last key: both ends are the same pose, and equal
        // times make u 0 instead of dividing by zero.
        k1 = k0;
        at1 = at0;
    }
    double u = at1 > at0 ? (t - at0) / (at1 - at0) : 0.0;
    // Sine easing keeps 0, 0.5 and 1 in place but starts and stops gently: 0.25 becomes about
    // 0.146.
    if (ease == "sine")
        u = 0.5 - 0.5 * std::cos(std::numbers::pi * u);
    else if (ease != "linear")
        throw std::runtime_error(where + ": ease is \"sine\" or \"linear\"");
    std::map<std::string, Pose> a, b, out;
    // value() returns copies, and items() only refers to its object, so the copies need names that
    // outlive the loops below.
    const json poseA = keys[k0].value("pose", json::object()), poseB = keys[k1].value("pose", json::object());
    for (const auto& [id, pose] : poseA.items()) a[id] = ReadPose(pose, -1);
    for (const auto& [id, pose] : poseB.items()) b[id] = ReadPose(pose, -1);
    // A layer named in only one of the two keys is mixed with a neutral pose, so it eases to or
    // from its own placement. A rotate of -20 against no entry gives -10 halfway. The second loop
    // adds the ids found only in the later key.
    for (const auto& [id, pose] : a) out[id] = Mix(pose, b.count(id) ? b[id] : Pose{0, 0, 0, 1, 1, -1}, u);
    for (const auto& [id, pose] : b)
        if (!a.count(id)) out[id] = Mix(Pose{0, 0, 0, 1, 1, -1}, pose, u);
    return out;
}

// Keeps references to the description and the style, so both must outlive the Writer; `where` is
// copied.
class Writer {
public:
    Writer(const json& d, const ArtStyle& style, const std::string& where)
        : d_(d), style_(style), where_(where) {}

    std::string Layers(const json& layers, const std::vector<const json*>& colourLayers,
                       const std::map<std::string, Pose>& poses) const {
        std::string out;
        if (layers.is_null()) return out;
        if (!layers.is_array()) throw std::runtime_error(where_ + ": layers must be a list");
        for (const json& layer : layers) {
            const std::string part = layer.at("part").get<std::string>();
            auto fragment = d_.at("parts").find(part);
            if (fragment == d_.at("parts").end())
                throw std::runtime_error(where_ + ": unknown part \"" + part + "\"");
            // Tokens are gathered afresh for each layer, so one layer's colours do not carry over
            // to the next. They merge from general to specific: style, family, member, variant,
            // layer.
            ArtTokens tokens = style_.Tokens();
            tokens.Merge(d_.value("colours", json()), where_);
            for (const json* c : colourLayers) tokens.Merge(c->value("colours", json()), where_);
            tokens.Merge(layer.value("colours", json()), where_);
            const std::string body =
                tokens.Substitute(fragment->get<std::string>(), where_ + " part " + part);

            Pose p = ReadPose(layer, 1);
            // Poses find a layer by id, which falls back to the part name. Two layers that use the
            // same part need ids of their own to move separately.
            const std::string id = layer.value("id", part);
            if (auto pose = poses.find(id); pose != poses.end()) {
                p.x += pose->second.x;
                p.y += pose->second.y;
                p.rotate += pose->second.rotate;
                p.scaleX *= pose->second.scaleX;
                p.scaleY *= pose->second.scaleY;
                if (pose->second.opacity >= 0) p.opacity = pose->second.opacity;
            }
            double px = 0, py = 0;
            if (auto pivot = layer.find("pivot"); pivot != layer.end()) {
                px = pivot->at(0).get<double>();
                py = pivot->at(1).get<double>();
            }
            std::string transform = "translate(" + Num(p.x) + " " + Num(p.y) + ")";
            // SVG applies the rightmost transform first, so a part is scaled, then turned, then
            // shifted into place. Both scaling and turning use the pivot in the part's own
            // coordinates.
            if (p.rotate != 0) transform += " rotate(" + Num(p.rotate) + " " + Num(px) + " " + Num(py) + ")";
            // Moving the pivot to the origin and back keeps it fixed while scaling: with pivot x
            // 10 and scale 2, 10 stays 10 and 15 becomes 20.
            if (p.scaleX != 1 || p.scaleY != 1)
                transform += " translate(" + Num(px) + " " + Num(py) + ") scale(" + Num(p.scaleX) + " " +
                             Num(p.scaleY) + ") translate(" + Num(-px) + " " + Num(-py) + ")";
            out += "<g transform=\"" + transform + "\"";
            if (p.opacity < 1) out += " opacity=\"" + Num(p.opacity) + "\"";
            out += ">" + body + "</g>\n";
        }
        return out;
    }

    std::string Picture(const json& member, const json* variant,
                        const std::map<std::string, Pose>& poses) const {
        const json& size = d_.at("size");
        const std::string w = Num(size.at(0).get<double>()), h = Num(size.at(1).get<double>());
        std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                          "\" viewBox=\"0 0 " + w + " " + h + "\"";
        if (auto b = d_.find("border"); b != d_.end()) {
            if (!b->is_array() || b->size() != 4)
                throw std::runtime_error(where_ + ": border is [l, t, r, b]");
            svg += " data-border=\"" + Num((*b)[0]) + " " + Num((*b)[1]) + " " + Num((*b)[2]) + " " +
                   Num((*b)[3]) + "\"";
        }
        svg += ">\n";
        std::vector<const json*> colours;
        colours.push_back(&member);
        if (variant) colours.push_back(variant);
        // SVG paints in document order, so "under" lies behind the member's layers and "over" in
        // front. All three lists get the same poses, so an action can move a layer in any of them.
        svg += Layers(d_.value("under", json()), colours, poses);
        svg += Layers(member.value("layers", json()), colours, poses);
        svg += Layers(d_.value("over", json()), colours, poses);
        svg += "</svg>\n";
        return style_.Expand(svg, where_);
    }

private:
    const json& d_;
    const ArtStyle& style_;
    std::string where_;
};

}  // namespace

std::vector<ArtFamily::Picture> ArtFamily::Expand(const json& d, const ArtStyle& style,
                                                  const std::string& where) {
    std::vector<Picture> out;
    try {
        if (!d.is_object() || !d.contains("size") || !d.contains("parts") || !d.contains("members"))
            throw std::runtime_error(where + ": a family needs size, parts and members");
        Writer writer(d, style, where);
        const json variants = d.value("variants", json::array({json::object({{"name", "{member}"}})}));
        const json actions = d.value("actions", json::object());
        const std::string frameName = d.value("frameName", std::string("{member}_{action}{frame}"));
        const int frameStart = d.value("frameStart", 0);
        const int frameStep = d.value("frameStep", 1);
        for (const json& member : d.at("members")) {
            const std::string memberName = member.at("name").get<std::string>();
            for (const json& variant : variants) {
                const std::string name =
                    Replace(variant.value("name", std::string("{member}")), {{"member", memberName}});
                if (actions.empty()) {
                    out.push_back({name, writer.Picture(member, &variant, {})});
                    continue;
                }
                for (const auto& [action, motion] : actions.items()) {
                    const int frames = motion.value("frames", 1);
                    if (frames < 1) throw std::runtime_error(where + ": action " + action + " has no frames");
                    const bool loop = motion.value("loop", true);
                    for (int f = 0; f < frames; ++f) {
                        // A loop leaves out t = 1, which would repeat frame 0: four frames stand
                        // at 0, 0.25, 0.5 and 0.75. Otherwise the last frame must reach the end,
                        // so four frames stand at 0, 1/3, 2/3 and 1, and a lone frame at 0.
                        const double t =
                            loop ? double(f) / frames : (frames > 1 ? double(f) / (frames - 1) : 0.0);
                        // Here {member} stands for the name already built for the variant, such as
                        // "knife_red", not the bare member name. With frameStart 1 and frameStep
                        // 2, the frames are numbered 1, 3, 5.
                        const std::string frame = Replace(
                            frameName, {{"member", name}, {"action", action}, {"frame", std::to_string(frameStart + f * frameStep)}});
                        out.push_back({frame, writer.Picture(member, &variant, PoseAt(motion, t, where))});
                    }
                }
            }
        }
    } catch (const json::exception& e) {
        // JSON errors, such as a missing "part", do not know the source, so it is added here. The
        // runtime_errors thrown above already carry it and pass this handler by.
        throw std::runtime_error(where + ": " + e.what());
    }
    // artgen uses the names as file names, so a repeat would overwrite a picture. Variant names
    // without {member} clash as soon as there are two members.
    std::map<std::string, int> seen;
    for (const auto& p : out)
        if (++seen[p.name] > 1) throw std::runtime_error(where + ": two pictures named " + p.name);
    return out;
}
