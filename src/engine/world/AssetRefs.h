#pragma once
// Reflected fields can only carry text, but some components hold objects made at run time that the
// UI asset keys do not cover (a camera's render texture, skeleton data parsed from text). Such an
// object is written as a key "@<n>" that this registry resolves while it lives, so Instantiate
// copies keep the same object. Objects loaded by path are written as their path instead.
#include <map>
#include <memory>
#include <string>

namespace Engine {

template <class T>
class AssetRefs {
  public:
    // The key for a live asset ("" for null); the same asset always gets the same key.
    static std::string KeyOf(const std::shared_ptr<T>& asset) {
        if (!asset) return {};
        auto& s = S();
        auto it = s.byPtr.find(asset.get());
        if (it != s.byPtr.end()) {
            auto k = s.byKey.find(it->second);
            if (k != s.byKey.end() && k->second.lock() == asset) return it->second;
            if (k != s.byKey.end()) s.byKey.erase(k);
            s.byPtr.erase(it);
        }
        std::string key = "@" + std::to_string(++s.next);
        s.byKey[key] = asset;
        s.byPtr[asset.get()] = key;
        return key;
    }
    static bool IsKey(const std::string& text) { return !text.empty() && text[0] == '@'; }
    // The asset behind a key, or null when it is gone (or the text is not a key).
    static std::shared_ptr<T> Find(const std::string& key) {
        auto& s = S();
        auto it = s.byKey.find(key);
        if (it == s.byKey.end()) return nullptr;
        auto p = it->second.lock();
        if (!p) {
            s.byKey.erase(it);
            return nullptr;
        }
        return p;
    }

  private:
    struct State {
        std::map<std::string, std::weak_ptr<T>> byKey;
        std::map<const T*, std::string>
            byPtr;  // an address reused by a new asset is caught by the lock check
        long long next = 0;
    };
    static State& S() {
        static State s;
        return s;
    }
};

}  // namespace Engine
