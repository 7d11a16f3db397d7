#pragma once
namespace TARN::Screens {

// The types of this folder's screens and their parts, under their template names.
void RegisterIntroScreenTypes();

}  // namespace TARN::Screens
