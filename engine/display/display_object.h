// DisplayObject: one node of the display tree, with its transform, switches and listeners.
// Parents own their children (shared), everything else holds weak handles.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/listeners.h"
#include "engine/display/events.h"

namespace engine {

class Clip;
class Container;
class Stage;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Listener = std::function<void(Event&)>;

    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    Container* parent() const { return parent_; }
    Stage* stage() const { return stage_; }
    bool onStage() const { return stage_ != nullptr; }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, clockwise
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    // Whether this object itself can be the target of pointer input.
    bool mouseEnabled() const { return mouseEnabled_; }

    // Setters refuse NaN and infinity (one debug line; the old value stays), so no box, matrix
    // or pixel conversion ever sees them. Code that sets a property of a timeline child takes
    // it over from the parent's keyframes.
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double degrees);
    void setAlpha(double v);
    void setVisible(bool v);
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Transforms: local to parent, and local to stage (or to the topmost ancestor off stage).
    Matrix localMatrix() const;
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // The pointer's last stage position in this object's coordinates (0, 0 off stage).
    Point mousePosition() const;

    // The box around this object's content in its own coordinates (empty when it has none).
    virtual Rect localBounds() const { return {}; }
    // The box of this object's content corners carried by toSpace (for a container: each shown
    // descendant's own corners under its full transform, so nested rotation does not grow it).
    // withHidden counts hidden descendants too.
    virtual Rect boundsIn(const Matrix& toSpace, bool withHidden = false) const;
    // The box around this object's shown content in stage coordinates.
    Rect stageBounds() const;
    // Bounding boxes compared in stage coordinates. Alpha 0 still counts, and so do hidden
    // objects, whether tested themselves or as part of their holder (hidden hit areas).
    bool hitTestObject(const DisplayObject& other) const;
    bool hitTestPoint(double stageX, double stageY) const;

    // Listeners keyed by (event, handler name): adding a name twice has no effect.
    bool addEventListener(std::string_view type, std::string_view handler, Listener fn);
    bool removeEventListener(std::string_view type, std::string_view handler);
    bool hasEventListener(std::string_view type, std::string_view handler) const;
    // A click on this object runs fn under the handler name (removed by that name, kClick).
    bool onClick(std::string_view handler, std::function<void()> fn);
    bool listensFor(std::string_view type) const { return listeners_.hasAny(type); }
    void removeAllEventListeners() { listeners_.removeAll(); }
    // Runs this object's listeners for the event (no bubbling); the object stays alive meanwhile.
    void dispatchEvent(Event& event);
    // Runs the event here and then on each ancestor up to the stage, until propagation stops.
    void dispatchBubbling(Event& event);

    virtual Container* asContainer() { return nullptr; }
    virtual Clip* asClip() { return nullptr; }
    const Container* asContainer() const { return const_cast<DisplayObject*>(this)->asContainer(); }
    const Clip* asClip() const { return const_cast<DisplayObject*>(this)->asClip(); }

    // The parent's timeline placement this instance was made for, or -1 for one added by code.
    int timelineSlot() const { return timelineSlot_; }

    // Keyframes of the parent's timeline: each property code has set since the instance was
    // made is left alone. The first keyframe of a new instance sets every value, visibility too.
    struct Pose {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    };
    void applyKeyframe(const Pose& pose);
    void applyFirstKeyframe(const Pose& pose, bool visible);

    // Bumped by every visible change anywhere, so a renderer can skip frames that show nothing new.
    static std::uint64_t changeCount() { return changeCount_; }
    static void noteChange() { ++changeCount_; }

private:
    friend class Container;
    friend class Stage;

    enum Owned : std::uint8_t {
        kOwnX = 1,
        kOwnY = 2,
        kOwnScaleX = 4,
        kOwnScaleY = 8,
        kOwnRotation = 16,
        kOwnAlpha = 32,
        kOwnVisible = 64
    };
    bool assignFinite(double& field, double v, const char* what);

    std::string name_;
    Container* parent_ = nullptr;
    Stage* stage_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool leaving_ = false;  // its leave-stage notice has been sent
    int timelineSlot_ = -1;
    std::uint8_t ownedByCode_ = 0;  // Owned bits: properties keyframes no longer set
    ListenerSet<Event&> listeners_;

    static inline std::uint64_t changeCount_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// onClick on target when there is one (a screen's part may be missing): false when it is null.
inline bool onClick(DisplayObject* target, std::string_view handler, std::function<void()> fn) {
    return target && target->onClick(handler, std::move(fn));
}

}  // namespace engine
