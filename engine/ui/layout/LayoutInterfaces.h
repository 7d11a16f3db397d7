#pragma once
// What the layout system asks of components. A component that has a size of
// its own to offer (an image's sprite, a text's lines, a layout group's
// children) implements ILayoutElement; one that sets the sizes of rectangles
// implements ILayoutController: ILayoutGroup for its children,
// ILayoutSelfController for its own rectangle.
//
// A rebuild (LayoutRebuilder) runs in two passes, widths first, because a
// text's height depends on the width it was given:
//   1. CalculateLayoutInputHorizontal on every element, children first;
//   2. SetLayoutHorizontal on every controller, parents first;
//   3. and 4. the same for the vertical axis.
namespace Engine::UI {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    // -1 (or any negative value) means "no opinion" and lets another element
    // on the same object (or the default 0) decide.
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority with an
    // opinion wins (LayoutElement uses 1, images and texts 0).
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets the placement and size of its children.
class ILayoutGroup : public ILayoutController {};

// Sets the size of its own rectangle (ContentSizeFitter).
class ILayoutSelfController : public ILayoutController {};

// A child that layout groups leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine::UI
