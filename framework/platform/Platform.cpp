/*
 * Keeps one process-wide platform, made headless on first access; SetPlatform replaces it.
 */
#include "framework/platform/Platform.h"

#include "framework/platform/headless/HeadlessPlatform.h"

namespace fw {

namespace {
std::unique_ptr<TPlatform>& Current() {
    static std::unique_ptr<TPlatform> current = std::make_unique<THeadlessPlatform>();
    return current;
}
} // namespace

TPlatform& Platform() { return *Current(); }

void SetPlatform(std::unique_ptr<TPlatform> platform) {
    // Null is ignored, so Platform never dereferences an empty pointer.
    if (platform) Current() = std::move(platform);
}

} // namespace fw
