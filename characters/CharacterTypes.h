#pragma once
// Makes the character components and settings assets known by name, so
// templates and data assets can name them ("VidAdurCharacterController",
// "CharacterSettings"). Start-up calls it once before templates load; it is
// safe to call again. (Each type also registers itself when its file is
// linked in, but a type only JSON names may be dropped by the linker.)
namespace Corvane::Character {

void RegisterCharacterTypes();

}  // namespace Corvane::Character
