/*
 * Registers the toolkit's components by name in one fixed list, passing each through a check that
 * skips names the registry already holds.
 */
#include "engine/ui/UIComponents.h"

#include "engine/kernel/TypeRegistry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {
// Looks up the name alone: if another type already holds it, that registration stays and T is not
// added under it.
template <typename T>
void Once(const char* name) {
    if (!TypeRegistry::Find(name)) TypeRegistry::Register<T>(name);
}
}  // namespace

void RegisterUIComponentTypes() {
    Once<RectTransform>("RectTransform");
    Once<Canvas>("Canvas");
    Once<CanvasScaler>("CanvasScaler");
    Once<CanvasGroup>("CanvasGroup");
    Once<Mask>("Mask");
    Once<RectMask2D>("RectMask2D");
    Once<Image>("Image");
    Once<RawImage>("RawImage");
    Once<AspectRatioFitter>("AspectRatioFitter");
}

}  // namespace Engine::UI
