#pragma once
// Number texts of the menus: shortened counts ("12.34k") and ordinal
// positions ("21st"), in the device's number culture.
#include <string>

namespace TARN::UI {

// At least a million: millions with at most two decimals and "m"; at least a
// thousand: thousands and "k"; below (negatives too) the plain number.
std::string ShortenNumber(int value);
// The whole number with group separators and its English ordinal suffix.
std::string ToPositionString(int position);

}  // namespace TARN::UI
