#include "engine/ui/UIBehaviour.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* UIBehaviour::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace Engine::UI
