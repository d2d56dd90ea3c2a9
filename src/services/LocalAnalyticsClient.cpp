#include "services/LocalAnalyticsClient.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

std::string NowIso() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[96];  // room for any int in each field, so nothing is cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
    return buf;
}

}  // namespace

std::string LocalAnalyticsClient::ToJsonLine(const AnalyticsEvent& event, const std::string& isoTime) {
    nlohmann::json j = {{"time", isoTime},
                        {"status", GAProgressionStatusName(event.status)},
                        {"value", static_cast<int>(event.status)},
                        {"progression", event.progression}};
    if (event.score) j["score"] = *event.score;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalyticsClient::NewProgressionEvent(const AnalyticsEvent& event) {
    events_.push_back(event);
    if (path_.empty()) return;
    std::string line = ToJsonLine(event, NowIso());
    line += '\n';
    if (!Append(line)) ++dropped_;
}

bool LocalAnalyticsClient::Append(const std::string& line) {
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    if (!f) return false;
    const long before = std::ftell(f);
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    ok = std::fflush(f) == 0 && ok;
    // A line cut short by a full disk would spoil the file for every reader: take it back.
    if (!ok && before >= 0) {
        if (ftruncate(fileno(f), before) != 0) { /* the file keeps the stub; later lines still parse */ }
    }
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
