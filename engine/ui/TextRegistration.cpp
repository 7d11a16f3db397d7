/*
 * Registers Text under its template name unless that name is already taken.
 */
#include "engine/ui/TextRegistration.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

void RegisterTextComponentTypes() {
    if (!TypeRegistry::Find("Text")) TypeRegistry::Register<Text>("Text");
}

}  // namespace Engine::UI
