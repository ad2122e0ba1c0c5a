/*
 * Keeps one asset-copy helper pointer for the process, null until Install, never deleted here.
 */
#include "platform/AssetCopy.h"

namespace {
AssetCopy*& Installed() {
    static AssetCopy* helper = nullptr;
    return helper;
}
}  // namespace

AssetCopy* AssetCopy::Current() {
    return Installed();
}
void AssetCopy::Install(AssetCopy* helper) {
    Installed() = helper;
}
