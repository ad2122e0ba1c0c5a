// soundgen RECIPE OUT   renders the recipe into OUT, Ogg Vorbis when OUT ends in .ogg, else WAV
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "tools/soundgen/ClipWriter.h"
#include "tools/soundgen/RecipeError.h"
#include "tools/soundgen/RecipeParser.h"
#include "tools/soundgen/Synthesizer.h"

namespace {

// Silence has no finite logarithm, so a level of 0 is shown as -120 dB; a level of 0.5 gives about
// -6.0 dB.
double Decibels(double level) {
    return level > 0 ? 20 * std::log10(level) : -120.0;
}

// One line a clip, so a build log shows what each sounds like in numbers.
void Report(const std::string& name, const SampleBuffer& clip) {
    double peak = 0;
    double sum = 0;
    // Both sides of a stereo clip go into one peak and one sum, so the report has a single figure
    // for each.
    for (float s : clip.samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        sum += static_cast<double>(s) * s;
    }
    // An empty clip would divide by zero here.
    const double rms = clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
    std::printf("soundgen: %s %.2f s, %d ch, RMS %.1f dB, peak %.1f dB\n", name.c_str(),
                static_cast<double>(clip.Frames()) / clip.sampleRate, clip.channels, Decibels(rms),
                Decibels(peak));
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 for any reported failure and 0 once the clip is
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen RECIPE OUT\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::string out = argv[2];
    try {
        const Recipe recipe = RecipeParser::ParseFile(source);
        const SampleBuffer clip = Synthesizer::Render(recipe);
        // A non-empty string means the write failed, so it is checked here besides the exceptions
        // caught below.
        const std::string error = ClipWriter::Write(clip, recipe.name, out);
        if (!error.empty()) {
            std::cerr << "soundgen: " << source << ": " << error << '\n';
            return 1;
        }
        Report(recipe.name, clip);
    } catch (const RecipeError& e) {
        // This message goes out as it stands, while the handler below puts the recipe path in
        // front.
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << source << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
