#pragma once

// Outcome code of an asset operation (the design's spelling).
enum class EAssetCode {
    Scuess = 0,
    Error = 1,
};
