#include "platform/RC4.h"

#include <utility>

namespace nubo {

RC4::RC4() {
    for (int i = 0; i < 256; ++i) m_data[i] = static_cast<uint8_t>(i);
}

void RC4::set_key(const uint8_t* key, int len) {
    for (int i = 0; i < 256; ++i) m_data[i] = static_cast<uint8_t>(i);
    x = 0;
    y = 0;
    if (key == nullptr || len <= 0) return;
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + m_data[i] + key[i % len]) & 0xff;
        std::swap(m_data[i], m_data[j]);
    }
}

void RC4::process(uint8_t* data, int len) {
    if (data == nullptr) return;
    for (int n = 0; n < len; ++n) {
        x = (x + 1) & 0xff;
        y = (y + m_data[x]) & 0xff;
        std::swap(m_data[x], m_data[y]);
        data[n] ^= m_data[(m_data[x] + m_data[y]) & 0xff];
    }
}

}  // namespace nubo
