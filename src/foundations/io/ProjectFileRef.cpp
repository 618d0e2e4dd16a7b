#include "foundations/io/ProjectFileRef.h"

#include <algorithm>

#include "engine/io/Application.h"

namespace DrelkGame {
namespace {

std::string ForwardSlashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

}  // namespace

const std::string& ProjectFileRef::DataPath() {
    static const std::string path = [] {
        std::string p = ForwardSlashes(Engine::Application::dataPath());
        while (p.size() > 1 && p.back() == '/') p.pop_back();
        return p;
    }();
    return path;
}

ProjectFileRef::ProjectFileRef(const std::string& path) {
    std::string p = ForwardSlashes(path);
    const std::string& data = DataPath();
    // Only a path inside the data folder (a whole folder name, not "data2/..." for "data").
    bool inside = !data.empty() && p.compare(0, data.size(), data) == 0 &&
                  (p.size() == data.size() || p[data.size()] == '/');
    if (inside) {
        size_t slash = data.rfind('/');
        size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        p = p.substr(nameStart);
    }
    RelativePath = p;
    std::error_code ec;
    File.assign(RelativePath, ec);  // a missing file is fine: the information says so
}

}  // namespace DrelkGame
