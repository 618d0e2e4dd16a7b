#pragma once
// Framework notices. Each notice type has a fixed id made from its name, so a component written
// elsewhere can define new notices without a central list:
//
//   struct LoadThingSuccessEventArgs final : GameEventArgs {
//       static constexpr int EventId = MakeEventId("LoadThingSuccess");
//       int Id() const override { return EventId; }
//   };
//
// Notices carry the user data of the request that caused them (std::any); UserDataIs tells a
// handler whether a notice belongs to its own request.
#include <any>
#include <cstdint>
#include <string_view>

namespace Framework {

constexpr int MakeEventId(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h & 0x7fffffffu);
}

class GameEventArgs {
  public:
    virtual ~GameEventArgs() = default;
    virtual int Id() const = 0;
};

// The pointer held in `userData` when it holds a T* (or const T*), else nullptr.
template <class T>
const T* UserDataAs(const std::any& userData) {
    if (auto* p = std::any_cast<T*>(&userData)) return *p;
    if (auto* p = std::any_cast<const T*>(&userData)) return *p;
    return nullptr;
}

// True when `userData` holds exactly the pointer `owner` (as T* or const T*).
template <class T>
bool UserDataIs(const std::any& userData, const T* owner) {
    return owner && UserDataAs<T>(userData) == owner;
}

}  // namespace Framework
