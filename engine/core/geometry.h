// Points, rectangles and 2D affine transforms in design units.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // Half-open: the left and top edges are inside, the right and bottom ones are not, so a point
    // on the edge shared by two neighbours belongs to just one of them.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // Touching edges do not count: two boxes side by side do not overlap.
    bool intersects(const Rect& o) const {
        return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect intersected(const Rect& o) const {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Without a shared area, touching edges included, the result is the zero Rect at the
        // origin, never one with a negative size.
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
};

// | a c tx |
// | b d ty |
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves to (x, y). With scaleX 2 and 90 degrees, the point
    // (1, 0) lands at (x, y + 2).
    static Matrix fromParts(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        const double r = rotationDeg * M_PI / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }
    // this ∘ other: applies other first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Matrix inverted() const {
        const double det = a * d - b * c;
        // A matrix that flattens the plane, such as one with scaleX 0, has no inverse and gives
        // the identity; invertible() tells that apart from a real result.
        if (std::abs(det) < 1e-12) return {};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is the old one taken through the inverted a to d and negated, so the inverse
        // brings (tx, ty) back to (0, 0).
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned box around a transformed rectangle.
    Rect applyBounds(const Rect& r) const {
        // All four corners count, because after a rotation or a negative scale any of them may be
        // the outermost. A 10 by 10 square turned by 45 degrees gets a box about 14.14 wide.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace engine
