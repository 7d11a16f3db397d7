#pragma once
// Registers every form action kind, the utility conditions, the action list
// and the controller under their type names, so that the designer data
// naming them loads. Data-only types are dropped by the linker unless
// something calls this; the controller does when its file is linked in,
// and tools and tests may call it again (it is idempotent).
namespace TARN::Player::Actions {

void RegisterFormActionTypes();

}  // namespace TARN::Player::Actions
