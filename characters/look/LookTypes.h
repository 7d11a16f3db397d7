#pragma once
// Registers the look and reveal types by the names templates use.
namespace TARN::DudAzezi {
void RegisterLookTypes();
}
