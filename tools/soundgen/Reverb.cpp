/*
 * Each sample passes the combs side by side, and their mean then passes the allpasses one after
 * another. Ring positions and stores carry over between calls, so samples must arrive in time
 * order.
 */
#include "tools/soundgen/Reverb.h"

// A size from 0 to 1 gives a feedback from 0.7 to 0.98; below 1 the echoes die away.
Reverb::Reverb(int sampleRate, double size, int channel) : feedback_(0.7 + 0.28 * size) {
    const double scale = sampleRate / 44100.0;
    const int spread = channel * 23;
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491}) {
        // At 44100 Hz the first comb holds 1116 samples for channel 0 and 1139 for channel 1.
        Comb c;
        c.buffer.assign(static_cast<std::size_t>((length + spread) * scale), 0.0);
        combs_.push_back(std::move(c));
    }
    for (int length : {556, 441}) {
        Allpass a;
        a.buffer.assign(static_cast<std::size_t>((length + spread) * scale), 0.0);
        allpasses_.push_back(std::move(a));
    }
}

double Reverb::Process(double x) {
    double out = 0;
    for (auto& c : combs_) {
        const double y = c.buffer[c.pos];
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buffer[c.pos] = x + c.store * feedback_;
        c.pos = (c.pos + 1) % c.buffer.size();
        out += y;
    }
    out /= static_cast<double>(combs_.size());
    for (auto& a : allpasses_) {
        const double delayed = a.buffer[a.pos];
        const double y = delayed - out;
        a.buffer[a.pos] = out + delayed * 0.5;
        a.pos = (a.pos + 1) % a.buffer.size();
        out = y;
    }
    return out;
}
