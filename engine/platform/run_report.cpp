/*
 * Collects named values and writes them as JSON. They sit in a list, so they are printed in the
 * order their keys were first set. ToJson lets the providers write through Set before it formats
 * anything, so asking again updates their figures in place.
 */
#include "engine/platform/run_report.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

std::string Escape(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out;
}

std::string Format(const RunReport::Value& v) {
    struct Visitor {
        std::string operator()(double d) const {
            // JSON has no way to write infinity or NaN.
            if (!std::isfinite(d)) return "null";
            char buf[32];
            // Six significant digits: 16.666667 is written as 16.6667 and 1234567.0 as
            // 1.23457e+06.
            std::snprintf(buf, sizeof buf, "%.6g", d);
            return buf;
        }
        std::string operator()(long long n) const { return std::to_string(n); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return "\"" + Escape(s) + "\""; }
    };
    return std::visit(Visitor{}, v);
}

}  // namespace

void RunReport::Set(const std::string& key, Value value) {
    auto it = std::find_if(values_.begin(), values_.end(),
                           [&](const auto& kv) { return kv.first == key; });
    if (it == values_.end()) {
        values_.emplace_back(key, std::move(value));
    } else {
        it->second = std::move(value);
    }
}

int RunReport::AddProvider(Provider provider) {
    providers_[nextId_] = std::move(provider);
    // Ids only grow, so the map's key order is the order of adding.
    return nextId_++;
}

void RunReport::RemoveProvider(int id) {
    // An id that is not in the map, such as 0, changes nothing.
    providers_.erase(id);
}

std::string RunReport::ToJson() {
    // A provider must not remove itself while it runs here, since that would destroy the entry
    // this loop stands on.
    for (auto& [id, provider] : providers_) provider(*this);
    std::string json = "{";
    for (size_t i = 0; i < values_.size(); ++i) {
        if (i) json += ",";
        json += "\"" + Escape(values_[i].first) + "\":" + Format(values_[i].second);
    }
    return json + "}";
}

}  // namespace engine
