#pragma once
// Makes the match's settings known by name before any file is read: the
// settings classes a file may name in "className" (ConfigGameServer,
// GameplaySettings, ConfigTraining) and the DebugSettings asset type.
// Loading through Configs::LoadFromFile<T> registers T by itself, but a file
// naming another class, or a search for the debug asset, only finds what is
// registered; start-up calls this once. Safe to call again.
namespace TARN::Config {

void RegisterMatchSettings();

}  // namespace TARN::Config
