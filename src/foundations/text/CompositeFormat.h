#pragma once
// Numbered-slot formatting as the game's texts write it: "{0}d {1}h". "{{" and "}}" stand for
// single braces; "{n,width}" pads to the width (negative: on the right). A slot whose number has no
// value, or a stray brace, is copied as written (and logged) instead of failing the whole text.
#include <string>
#include <string_view>
#include <vector>

namespace DrelkGame {

class CompositeFormat {
  public:
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);
};

}  // namespace DrelkGame
