#pragma once
// Connects the data layer to the popups: failed requests open
// Popup_GenericWebError, season messages and the maintenance notice
// Popup_GenericMessage, an outdated app Popup_ApplicationUpdate, all on the
// process's popup stack. Called once at start-up.
namespace TARN::Popups {

void InstallGlobalDataHooks();

}  // namespace TARN::Popups
