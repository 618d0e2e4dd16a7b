#pragma once
// Reading the animation stand-ins' JSON files: a relative path is under the data folder, and the
// ".json" ending may be left off.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

bool ReadAnimJsonFile(const std::string& path, std::string& text);

// What a reader loaded by path, kept for the next asker. A file that is missing or unusable is
// kept as null, so it is reported once.
template <class T>
class AnimFileCache {
  public:
    // `parse(text, path)` makes the object from the file's text (null when it cannot); `what`
    // names the kind of file in the error line.
    template <class Parse>
    std::shared_ptr<T> Load(const std::string& path, const char* what, Parse&& parse) {
        if (path.empty()) return nullptr;
        {
            std::lock_guard lock(m_Mutex);
            auto it = m_ByPath.find(path);
            if (it != m_ByPath.end()) return it->second;
        }
        std::string text;
        std::shared_ptr<T> data;
        if (!ReadAnimJsonFile(path, text))
            Log::Error(Str(what, " ", path, ": file not found"));
        else
            data = parse(text, path);
        std::lock_guard lock(m_Mutex);
        m_ByPath[path] = data;
        return data;
    }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_ByPath.clear();
    }

  private:
    std::mutex m_Mutex;
    std::map<std::string, std::shared_ptr<T>> m_ByPath;
};

}  // namespace Engine
