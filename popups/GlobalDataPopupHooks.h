#pragma once
// Connects the shared game state to the popups: its failed requests open
// Popup_GenericWebError and its season messages Popup_GenericMessage, on
// the process's popup stack. Called once at start-up.
namespace TARN::Popups {

void InstallGlobalDataHooks();

}  // namespace TARN::Popups
