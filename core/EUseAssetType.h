#pragma once

// Where an asset is used from.
enum class EUseAssetType {
    File = 0,
    Memory = 1,
    WWW = 2,
    Max = 3,
};
