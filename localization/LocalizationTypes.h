#pragma once
// Start-up of the localisation layer: registers the asset and component
// types that packaged data and templates name (the linker would drop files
// only JSON refers to) and gives the data layer its label lookup (season
// names).
namespace TARN::Localization {

// Idempotent; TARNStyles::Instance calls it before loading.
void RegisterLocalizationTypes();
// Season names and other data-layer labels resolve through the UI-labels table.
void InstallLocalizationLookups();

}  // namespace TARN::Localization
