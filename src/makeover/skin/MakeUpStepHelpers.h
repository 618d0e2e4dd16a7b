#pragma once
// The small pieces the make-up steps share: the character's own particle systems and anchor
// points (children of its object, by name), the effect player's effects at those anchors, and the
// step endings every table row uses.
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace DrelkGame {

class MixAndMatchSkinBaseManager;
enum class CameraViewPortType;

namespace MakeUpStep {

using Composer = MixAndMatchSkinBaseManager;

bool HasValue(const std::string& s);
bool Contains(const std::vector<std::string>& list, const std::string& v);
// A child of the character by name; null when the character has none (logged once by callers).
Engine::Transform* Anchor(Composer& c, const char* name);

void Play(Composer& c, const char* particle);
void Stop(Composer& c, const char* particle);
void Bling(Composer& c);
void Ding(Composer& c);

// The effect player's bursts at the character's anchors.
void HairEnd(Composer& c);
void DressUpEnd(Composer& c);
void EyeEnd(Composer& c);
void LipEnd(Composer& c);
void NeckEnd(Composer& c);

void Reset(Composer& c);
void RemoveExtras(Composer& c);
void OneTime(Composer& c, bool putUpArm = false, bool eyesOpen = false);
void Camera(Composer& c, CameraViewPortType view);
std::string SecondPath(const Composer& c);

}  // namespace MakeUpStep
}  // namespace DrelkGame
