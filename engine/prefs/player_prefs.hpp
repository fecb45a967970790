#pragma once
// The preferences of the current engine, as game code reads and writes them:
// PlayerPrefs::GetInt("Currency"). Absent keys read 0.
#include <cstdint>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/prefs/prefs.hpp"

namespace engine::PlayerPrefs {

inline Prefs& Store() {
    return Engine::Current().Service<Prefs>();
}

inline int32_t GetInt(std::string_view key, int32_t fallback = 0) {
    return Store().GetInt(key, fallback);
}
inline float GetFloat(std::string_view key, float fallback = 0.0f) {
    return Store().GetFloat(key, fallback);
}
inline void SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
inline void SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
inline bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}
inline void DeleteAll() {
    Store().DeleteAll();
}

}  // namespace engine::PlayerPrefs
