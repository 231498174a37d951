#pragma once

// The story model as JSON, for tandle-story dump: the header counts, then every frame with
// all its line and picture slots, texts in UTF-8 (Qt writes the JSON).

#include "core/storydata/StoryModel.h"

#include <string>

std::string storyModelJson(const tandle::StoryModel& model);
