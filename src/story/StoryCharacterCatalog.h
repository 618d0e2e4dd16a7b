#pragma once
// The catalogue lives with the story directory.
#include "story/directory/StoryCharacterCatalog.h"
