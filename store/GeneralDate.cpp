/*
 * Turns a file time into local-time text on a 12-hour clock, adjusting the zero-based month and
 * the year counted from 1900 that std::tm holds.
 */
#include "store/GeneralDate.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace store {

std::string GeneralDateText(platform::FileTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Hours 0 and 12 both show as 12, told apart by AM and PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec,
                  local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace store
