#pragma once
// Reads the phone screens' data and the overlays from a story file: each entry names its `kind`,
// then the fields of that kind by name, nested records inline. Kinds, fields and enums nobody
// knows, sprite keys and template paths that are absolute or climb with "..", and texts or lists
// past the file's bounds fail the file.
#include <functional>
#include <memory>
#include <string>

#include "story/StoryPartObj.h"
#include "story/StoryPendant.h"
#include "story/StoryPrefabData.h"

namespace DrelkGame {
class StoryForeground;
class StoryTalk;
}  // namespace DrelkGame

namespace DrelkGame::StoryFile {

using TalkRef = std::function<const StoryTalk*(const json&, const Obj&)>;

// A new object of the entry's kind (its fields read later); fails for a missing or unknown kind.
std::unique_ptr<StoryPrefabData> NewPrefabData(const json& j, const std::string& where);
std::unique_ptr<StoryPendant> NewPendant(const json& j, const std::string& where);
void ReadPrefabData(Obj& o, StoryPrefabData& d, const TalkRef& talkRef);
void ReadPendant(Obj& o, StoryPendant& p);
// A template path: below data/, not absolute, never climbing out.
void TemplatePath(Obj& o, const char* key, std::string& out);
// The foreground's screen `kind`: its shipped template, and the data it needs.
void ReadScreenKind(Obj& o, StoryForeground& f);
void CheckScreenData(const Obj& o, const StoryForeground& f);

}  // namespace DrelkGame::StoryFile
