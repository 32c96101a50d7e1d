#pragma once
// The paging scroll: a row (or column) of image buttons that the finger
// drags, that glides on after a flick and springs back when pulled past
// either end, and whose buttons fire on a tap but not at the end of a drag.
//
// Two objects work together. MoxScroll is a layer that watches every touch
// (single touches at priority -150, not swallowed, so it sees each touch
// before the scene's menus at -128 and the menu still gets it) and moves
// the strip. MoxScrollingMenu holds the buttons and tells a tap from a
// drag: a touch that ends 15 points or more from where it began, in the
// direction of its last move, fires nothing. Just before a tap fires its
// item, the menu stores the tap's window position in the globals getposX
// and getposY, so the item's callback can read where the finger was.
//
// Items can carry a lock icon ("Icon-72.png"), shown by addLock; locks only
// show, they do not stop an item from firing.

#include <cstdarg>
#include <vector>

#include "engine/scene/layer.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_node.h"

class MoxArray;

enum SlideDirection : int {
    SlideVertical = 0,    // items in a column, dragged up and down
    SlideHorizontal = 1,  // items in a row, dragged sideways
};

class MoxScrollingMenu : public MoxButton {
public:
    // A touch that ends this many points or more from where it began, in the
    // direction of its last move, is a drag.
    static constexpr float kDragDistance = 15;

    // An empty menu; a menu of the items up to the first null; a menu of the
    // array's items (other objects are skipped). Null if it cannot be made.
    static MoxScrollingMenu* create();
    static MoxScrollingMenu* create(MoxButtonImage* first, ...);
    static MoxScrollingMenu* createWithItems(MoxButtonImage* first, va_list items);
    static MoxScrollingMenu* createWithArray(MoxArray* array);

    // Whether a touch that began at x = began, last moved to moved and ended
    // at ended is a tap.
    static bool isTap(float began, float moved, float ended);

    // The x of the touch-began, of the latest touch-moved (kept from one
    // touch to the next: a touch without moves sees the last one's, 0
    // before the first) and of the touch-ended.
    float fetchBeganX() const { return beganX_; }
    float fetchMovedX() const { return movedX_; }
    float fetchEndedX() const { return endedX_; }

    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;
    // Switching touches off while a touch is tracked drops that touch (its
    // item unselected), so the menu takes the next touch once it is back on.
    void setTouchEnabled(bool enabled) override;

private:
    float beganX_ = 0, movedX_ = 0, endedX_ = 0;
};

class MoxScroll : public MoxNode<stage::Layer> {
public:
    static constexpr int kTouchPriority = -150;
    // A flick glides on this many times its last step.
    static constexpr float kGlideFactor = 3;
    static constexpr float kGlideDuration = 0.2f;
    // A last step of more than this many points is a flick.
    static constexpr float kFlickStep = 10;
    static constexpr float kPageDuration = 0.1f;
    static constexpr float kResetDuration = 0.001f;

    // A new scroll over the array's menu items: laid out in a row (or a
    // column) with `padding` points between them, the row at origin's y
    // beginning at the left window edge (a column at origin's x beginning at
    // the top edge). Null if it cannot be made: no array, or no menu item in
    // it.
    static MoxScroll* create(MoxArray* items, float padding, stage::Vec2 origin, SlideDirection direction);

    // Hides or shows the strip; the scroll keeps watching touches.
    void applyHidden(bool hidden);
    // The strip to its start in 0.001 s.
    void resetPosition();
    // The strip to its far end / its start in 0.1 s.
    void moveToNextPage();
    void moveToPreviousPage();
    // True: the menu takes no touches and drags are ignored.
    void touchOff(bool flag);
    // True: drags are ignored and a release does nothing.
    void offScrolling(bool flag);
    // Shows the lock icons of items first to last (numbered from 1, both
    // included). Numbers outside 1 .. count are a logged failed assertion
    // and touch nothing; the items in range get their locks.
    void addLock(int first, int last);
    // Hides the lock icon of item n (numbered from 1).
    void removeLock(int n);
    void removeLocks();
    int fetchCount() const { return static_cast<int>(count_); }

    // The menu holding the items (null for a direction without a layout).
    MoxScrollingMenu* fetchMenu() const { return menu_; }
    // The lock icon of item n (numbered from 1), or null.
    MoxButtonImage* fetchLock(int n) const;
    float fetchHalfLength() const { return halfLength_; }
    float fetchItemWidth() const { return itemWidth_; }
    float fetchItemHeight() const { return itemHeight_; }
    // Where the menu stands at the strip's start and at its far end.
    stage::Vec2 startPosition() const;
    stage::Vec2 farEndPosition() const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    // A cancelled drag is let go like a lifted one, so the strip does not
    // stay pulled past an end.
    void touchCancelled(stage::Touch* touch) override { touchEnded(touch); }

private:
    bool initWithItems(MoxArray* items, float padding, stage::Vec2 origin, SlideDirection direction);
    bool horizontal() const { return direction_ == SlideHorizontal; }
    // Whether p lies strictly inside the band across the strip, `reach`
    // item heights (widths for a column) wide.
    bool insideBand(stage::Vec2 p, float reach) const;
    // Moves the menu to `to`, ending whatever move it was making.
    void slideMenuTo(stage::Vec2 to, float duration, bool backOut = false);

    MoxScrollingMenu* menu_ = nullptr;
    std::vector<MoxButtonImage*> locks_;
    stage::Vec2 origin_;
    float padding_ = 0;
    SlideDirection direction_ = SlideVertical;
    float itemWidth_ = 0, itemHeight_ = 0;
    float count_ = 0;
    float halfLength_ = 0;
    stage::Vec2 lastPoint_;
    stage::Vec2 lastStep_;
    bool inBand_ = false;
    bool touchOff_ = false;
    bool scrollingOff_ = false;
};
