#pragma once
// What a process must set up before it loads a match template: every match
// type name a template may use, and the physics layer table whose numbers
// the match content ("Match/Arena", "Match/Pawn", "Match/TARNGame") is
// written against.
#include <string>
#include <vector>

namespace TARN::Game {

// The layers in table order; the content's layer numbers are indices here.
const std::vector<std::string>& MatchLayerNames();

// Defines the layer table (and gravity). Call once at start-up, before the
// first physics object exists.
void ConfigureMatchPhysics();

// Registers the match types that need an explicit call (arena parts, form
// actions, settings classes, the training manager). Harmless to repeat.
void RegisterMatchTypes();

// Connects the match parts that meet through the seams structs (the pawn's
// form-action controller, ...). Call once at start-up, after
// RegisterMatchTypes.
void InstallMatchSeams();

}  // namespace TARN::Game
