#pragma once
// The UI toolkit: retained-mode screens drawn over the 3D cameras.
//
// How the pieces fit:
// - UI elements are components on ordinary scene objects. RectTransform
//   (RectTransform.h) gives an object a rectangle inside its parent's and
//   drives the object's Transform from it; sibling order is draw order.
// - A Canvas (Canvas.h) is the root of a drawn tree. A root canvas covers
//   the screen; its CanvasScaler (CanvasScaler.h) picks the scale that keeps
//   a reference resolution's layout on any window. Nested canvases can draw
//   as separate layers (overrideSorting + sortingOrder).
// - Graphic (Graphic.h) is the base of everything drawn: Image (sprites:
//   simple, nine-slice, filled), RawImage (any texture, render textures
//   too), and the text component. A graphic fills a mesh in local space;
//   CanvasGroup (CanvasGroup.h) fades and switches whole subtrees.
// - Mask (stencil) and RectMask2D (scissor) cut their children.
// - UISystem (UISystem.h) runs the canvas pass each frame: scalers, layout,
//   fades; UIBatchBuilder (UIBatch.h) turns the canvases into batches on the
//   CPU and UIRenderer draws them in the render system's overlay pass.
// - UIRaycaster (UIRaycaster.h) answers which graphics lie under a screen
//   point, top-most first; the event system stands on it.
// - Sprites (Sprite.h) come from atlases in content/UI/Sprites, written by
//   assetgen; UICamera.h finds or makes the camera of camera canvases.
// Register the component types once with RegisterUIComponentTypes()
// before loading templates that name them.
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBatch.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIRaycaster.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UISystem.h"
