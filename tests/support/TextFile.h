#pragma once
// Whole files as text, for tests that feed shipped or fixture files to a parser.
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

// The file's bytes; empty when it cannot be read.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace TestSupport
