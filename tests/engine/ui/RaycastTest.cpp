// Which graphics a pointer hits and in which order: layers by sort order,
// nested canvases, and everything that lets a pointer pass through.
#include <functional>

#include "engine/kernel/World.h"
#include "tests/engine/ui/UIFixture.h"

namespace UITests {
namespace {

using RaycastTest = UITest;

// Keeps the raycaster's order, front-most first, so a test can compare whole lists. A point that
// hits nothing gives an empty list.
std::vector<std::string> HitNames(glm::vec2 point) {
    std::vector<RaycastResult> hits;
    UIRaycaster::RaycastAll(point, hits);
    std::vector<std::string> names;
    for (const RaycastResult& h : hits) names.push_back(h.gameObject->GetName());
    return names;
}

// The screen point on which graphics placed at {0, 0} are centred. A 100 x 100 image there covers
// x 590 to 690 and y 310 to 410.
const glm::vec2 kCentre{640, 360};

// All five images share one rectangle, so a point in it hits every one and only the sorting
// decides the order.
TEST_F(RaycastTest, TopMostFirstBySortOrderThenDrawOrder) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 3);
    MakeImage(back, "BackFirst", {0, 0}, {100, 100});
    MakeImage(back, "BackSecond", {0, 0}, {100, 100});
    MakeImage(front, "Front", {0, 0}, {100, 100});
    // A nested canvas over everything, and one that stays in its parent's order.
    RectTransform* holder = MakeRect(back, "PopupHolder");
    // With its own sorting order of 9 the popup beats Front at 3, although it lives inside Back,
    // whose order is 0.
    auto* popup = holder->GetGameObject()->AddComponent<Canvas>();
    popup->overrideSorting = true;
    popup->sortingOrder = 9;
    MakeImage(popup, "Popup", {0, 0}, {100, 100});
    RectTransform* plain = MakeRect(back, "PlainNested");
    // Without overrideSorting the nested canvas is drawn as part of Back. It comes after
    // BackSecond among the children, so its image is hit before that one but still behind Front.
    plain->GetGameObject()->AddComponent<Canvas>();
    MakeImage(plain, "InPlain", {0, 0}, {100, 100});
    UISystem::Get().UpdateCanvases();

    EXPECT_EQ(HitNames(kCentre),
              (std::vector<std::string>{"Popup", "Front", "InPlain", "BackSecond", "BackFirst"}));
    // The single-hit query has to agree with the first entry of the full list.
    EXPECT_EQ(UIRaycaster::RaycastTop(kCentre)->GetGameObject()->GetName(), "Popup");
    EXPECT_TRUE(HitNames({10, 10}).empty());  // outside every rectangle

    // Sort order changes reorder the hits at once.
    front->sortingOrder = 20;
    // 20 now beats the popup's 9. No canvas update runs between the change and this raycast.
    EXPECT_EQ(HitNames(kCentre).front(), "Front");
}

// Rejects pointers on the left half of its graphic.
class RightHalfOnly final : public Engine::Behaviour, public ICanvasRaycastFilter {
public:
    // The border itself counts as valid. The cases use x 600 and 680, both inside the 300-wide
    // target, so only the filter can make the difference.
    bool IsRaycastLocationValid(glm::vec2 screenPoint, Engine::Camera*) override { return screenPoint.x >= 640; }
};

// Each case changes one small tree, Canvas > Outer > Holder > Target, and then asks whether the
// target is still hit. Unchanged, the target covers x 490 to 790 and y 210 to 510.
TEST_F(RaycastTest, WhatLetsAPointerPassThrough) {
    struct Case {
        const char* name;
        // Gets both objects, so that a case can change either the graphic itself or an ancestor of
        // it.
        std::function<void(Image& target, RectTransform& holder)> setUp;
        glm::vec2 point;
        bool hit;
    };
    // The moved target shows how points are chosen: shifted by 250 it covers x 740 to 1040, so 990
    // is a hit there and would miss the target in its old place.
    const Case cases[] = {
        {"plain target", [](Image&, RectTransform&) {}, kCentre, true},
        {"moved target", [](Image& t, RectTransform&) { t.GetRectTransform()->SetAnchoredPosition({250, 0}); },
         {640 + 350, 360}, true},
        {"raycastTarget off", [](Image& t, RectTransform&) { t.raycastTarget = false; }, kCentre, false},
        {"disabled graphic", [](Image& t, RectTransform&) { t.SetEnabled(false); }, kCentre, false},
        {"inactive parent", [](Image&, RectTransform& h) { h.GetGameObject()->SetActive(false); }, kCentre, false},
        {"group not blocking", [](Image&, RectTransform& h) { h.GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         kCentre, false},
        {"group ignoring a non-blocking parent",
         [](Image& t, RectTransform& h) {
             h.GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // The group on the target cuts it off from the holder's group, so the holder's
             // setting no longer reaches it.
             t.GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         kCentre, true},
        {"filter says no", [](Image& t, RectTransform&) { t.GetGameObject()->AddComponent<RightHalfOnly>(); }, {600, 360}, false},
        {"filter says yes", [](Image& t, RectTransform&) { t.GetGameObject()->AddComponent<RightHalfOnly>(); }, {680, 360}, true},
        {"filter on an ancestor", [](Image&, RectTransform& h) { h.GetGameObject()->AddComponent<RightHalfOnly>(); }, {600, 360}, false},
        {"outside the stencil mask",
         [](Image&, RectTransform& h) {
             // The holder now covers x 590 to 690, while the target keeps its 300 units. The point
             // at x 740 is inside the target and outside the holder, so only the mask can reject
             // it.
             h.SetSizeDelta({-300, -300});  // 100 x 100 holder inside a 400 x 400 one
             // The holder's image takes no raycasts, so it adds no hit of its own.
             h.GetGameObject()->AddComponent<Image>()->raycastTarget = false;
             h.GetGameObject()->AddComponent<Mask>();
         },
         {640 + 100, 360}, false},
        {"inside the stencil mask",
         [](Image&, RectTransform& h) {
             // The same mask as before, but x 680 lies within both the holder and the target.
             h.SetSizeDelta({-300, -300});
             h.GetGameObject()->AddComponent<Image>()->raycastTarget = false;
             h.GetGameObject()->AddComponent<Mask>();
         },
         {640 + 40, 360}, true},
        {"not maskable under a mask",
         [](Image& t, RectTransform& h) {
             h.SetSizeDelta({-300, -300});
             h.GetGameObject()->AddComponent<Image>()->raycastTarget = false;
             h.GetGameObject()->AddComponent<Mask>();
             // The point is again x 740, which the mask rejects for a maskable graphic; clearing
             // the flag is what brings the hit back.
             t.maskable = false;
         },
         {640 + 100, 360}, true},
        {"outside a RectMask2D",
         [](Image&, RectTransform& h) {
             // The same geometry as for the stencil mask, but this mask is added without an Image
             // beside it.
             h.SetSizeDelta({-300, -300});
             h.GetGameObject()->AddComponent<RectMask2D>();
         },
         {640 + 100, 360}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* outer = MakeRect(canvas, "Outer", {0, 0}, {400, 400});
        RectTransform* holder = MakeRect(outer, "Holder");  // stretched over Outer
        Image* target = MakeImage(holder, "Target", {0, 0}, {300, 300});
        c.setUp(*target, *holder);
        // No canvas pass first: a raycast refreshes the rectangles it reads.
        const std::vector<std::string> hits = HitNames(c.point);
        // Looks only for the target's name, so other graphics under the point do not affect the
        // result.
        EXPECT_EQ(std::find(hits.begin(), hits.end(), "Target") != hits.end(), c.hit);
        // The canvas must be gone before the next case, or its target would still lie under the
        // point and turn an expected miss into a hit.
        Engine::DestroyImmediate(canvas->GetGameObject());
    }
}

}  // namespace
}  // namespace UITests
