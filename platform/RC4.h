#pragma once

#include <array>
#include <cstdint>

namespace nubo {

// The RC4 stream cipher. The key stream runs on across calls to process().
class RC4 {
public:
    RC4();

    void set_key(const uint8_t* key, int len);
    void process(uint8_t* data, int len);

private:
    std::array<uint8_t, 256> m_data{};
    int x = 0;
    int y = 0;
};

}  // namespace nubo
