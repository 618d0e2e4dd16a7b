#pragma once
// An editing aid: normalises its image once in the editor and removes itself. In the running game
// it only reports that it was left behind.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class ImageColorReseter : public Engine::MonoBehaviour {  // design name
  public:
    void Start() override;
    void Update() override;
    // True in the editor; the game never edits.
    static bool editing;
};

}  // namespace DrelkGame
