/*
 * Keeps the facts the game asks about its machine, taken from the launch overrides where given and
 * otherwise measured or defaulted. It also holds the resolution the game requested and rescales it
 * as the window changes size, and it checks, records and opens web addresses.
 */
#include "engine/platform/device.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

int MachineMemoryMb() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // Zero stands for an amount the system did not report.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplies as long long, since the byte count can exceed a 32-bit long.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Reachable when some interface other than loopback is up with an address.
bool MachineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        found = a->ifa_addr && (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

Device::Device(const DeviceOverrides& o)
    : platform_(o.platform.value_or(RuntimePlatform::Desktop)),
      systemMemoryMb_(o.systemMemoryMb.value_or(MachineMemoryMb())),
      networkReachable_(o.networkReachable.value_or(MachineHasNetwork())),
      dpi_(o.dpi.value_or(96.0f)),
      dpiOverridden_(o.dpi.has_value()),
      safeAreaOverride_(o.safeArea),
      openUrls_(o.openUrls) {}

Device& Device::Current() {
    return Engine::Current().Service<Device>();
}

void Device::SetScreenSize(int width, int height, float dpi) {
    const bool resized = width != screenWidth_ || height != screenHeight_;
    screenWidth_ = width;
    screenHeight_ = height;
    // An overridden dpi stays fixed, and a reported value of zero or less leaves the old one in
    // place.
    if (!dpiOverridden_ && dpi > 0.0f) dpi_ = dpi;
    // A window resized after a request keeps the requested share of it.
    if (resized && resolution_ && !isAndroid() && resolution_->width > 0 &&
        resolution_->height > 0) {
        // Worked out from the stored share, not from the last rounded size, so rounding does not
        // build up over many resizes. A request of 640 in a 1280 window has the share 0.5 and
        // becomes 960 at 1920. The result is at least 1.
        resolution_->width = std::max(1, static_cast<int>(std::lround(requestShare_.x * width)));
        resolution_->height = std::max(1, static_cast<int>(std::lround(requestShare_.y * height)));
    }
}

void Device::SetResolution(const Resolution& resolution) {
    resolution_ = resolution;
    if (isAndroid()) {
        // On Android the size is kept as a request to the window; elsewhere its share of the
        // current screen is stored for later resizes.
        windowRequest_ = resolution;
    } else if (screenWidth_ > 0 && screenHeight_ > 0) {
        requestShare_ = {static_cast<float>(resolution.width) / static_cast<float>(screenWidth_),
                         static_cast<float>(resolution.height) / static_cast<float>(screenHeight_)};
    }
}

void Device::SetQualityLevel(int level) {
    qualityLevel_ = std::clamp(level, 0, 2);
}

std::string Device::appVersion() const {
    return LANESHIFT_VERSION;
}
std::string Device::appIdentifier() const {
    return "com.laneshift.game";
}

// The scheme must be lower case and be followed by something other than a slash. Spaces, control
// characters, quotes, backslashes and backticks are refused. Taking bytes as unsigned lets those
// from 0x80 up pass, where a signed char would be negative and fail the first test.
bool IsSafeWebUrl(const std::string& url) {
    const bool http = url.starts_with("http://");
    const bool https = url.starts_with("https://");
    if (!http && !https) return false;
    const size_t hostStart = http ? 7 : 8;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) {
        return c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`';
    });
}

bool Device::OpenURL(const std::string& url) {
    if (!IsSafeWebUrl(url)) {
        Log::Warn("refused to open \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    // Recorded before the attempt, so the address is listed even if SDL then fails. With opening
    // switched off, recording it counts as success.
    openedUrls_.push_back(url);
    if (!openUrls_) return true;
    // SDL hands the address to the system's URL handler directly, with no shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn(std::string("could not open ") + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
