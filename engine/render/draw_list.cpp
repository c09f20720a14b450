#include "engine/render/draw_list.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

long long area(const SDL_Rect& r) {
    return static_cast<long long>(r.w) * r.h;
}

void add(const SDL_Rect& box, std::vector<SDL_Rect>& boxes) {
    if (box.w > 0 && box.h > 0) boxes.push_back(box);
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The positions of a longest strictly increasing run of the values (kNone skipped), in O(n log n);
// in the usual frame nothing moved and the run is the whole list.
std::vector<std::size_t> longestIncreasingRun(const std::vector<std::size_t>& values) {
    std::vector<std::size_t> tails;  // position ending the best run of each length
    std::vector<std::size_t> previous(values.size(), kNone);
    for (std::size_t j = 0; j < values.size(); ++j) {
        if (values[j] == kNone) continue;
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), values[j],
                             [&](std::size_t t, std::size_t v) { return values[t] < v; });
        if (at != tails.begin()) previous[j] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(j);
        } else {
            *at = j;
        }
    }
    std::vector<std::size_t> run;
    for (std::size_t j = tails.empty() ? kNone : tails.back(); j != kNone; j = previous[j])
        run.push_back(j);
    return run;
}

}  // namespace

bool sameLook(const DrawItem& a, const DrawItem& b) {
    if (a.turned != b.turned || a.imageId != b.imageId || a.alpha != b.alpha || a.rgb != b.rgb ||
        !sameRect(a.box, b.box) || !sameRect(a.clip, b.clip)) {
        return false;
    }
    // A turned picture leaves the same pixels drawn directly or from its raster.
    if (!a.turned && a.kind != b.kind) return false;
    // A plain box is fixed by its pixel box, a copy by where its corner lands; anything else
    // moves by fractions too.
    if (a.kind == DrawItem::Kind::Fill) return true;
    if (a.at.x != b.at.x || a.at.y != b.at.y) return false;
    if (a.kind == DrawItem::Kind::Copy && !a.turned) return true;
    if (a.kind == DrawItem::Kind::Stretch) return a.size.x == b.size.x && a.size.y == b.size.y;
    return sameMatrix(a.toTarget, b.toTarget) && a.local.x == b.local.x && a.local.y == b.local.y &&
           a.local.width == b.local.width && a.local.height == b.local.height;
}

void addChangedBoxes(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after,
                     std::vector<SDL_Rect>& boxes) {
    // A pixel looks the same when the same objects, looking the same, cover it in the same
    // order. So the objects kept in order (the longest run of the old order that the new one
    // still follows) need a look only at their own change; every other object is drawn again
    // wherever it was and is.
    std::unordered_map<const DisplayObject*, std::size_t> oldIndex;
    oldIndex.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) oldIndex.emplace(before[i].object, i);
    std::vector<std::size_t> matched(after.size(), kNone);  // old index of each new item
    for (std::size_t j = 0; j < after.size(); ++j) {
        if (const auto it = oldIndex.find(after[j].object); it != oldIndex.end())
            matched[j] = it->second;
    }
    std::vector<bool> keptOld(before.size(), false), keptNew(after.size(), false);
    for (const std::size_t j : longestIncreasingRun(matched)) {
        keptNew[j] = true;
        keptOld[matched[j]] = true;
        if (!sameLook(before[matched[j]], after[j])) {
            add(before[matched[j]].box, boxes);
            add(after[j].box, boxes);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!keptOld[i]) add(before[i].box, boxes);
    for (std::size_t j = 0; j < after.size(); ++j)
        if (!keptNew[j]) add(after[j].box, boxes);
}

void mergeBoxes(std::vector<SDL_Rect>& boxes, const SDL_Rect& screen) {
    // The screen as a grid of tiles: every tile a box touches is drawn once, however many
    // boxes touch it, and runs of tiles become as few rectangles as they simply make.
    constexpr int kTile = 32;
    const int columns = (screen.w + kTile - 1) / kTile, rows = (screen.h + kTile - 1) / kTile;
    if (columns <= 0 || rows <= 0) {
        boxes.clear();
        return;
    }
    std::vector<char> marked(static_cast<std::size_t>(columns) * rows, 0);
    for (const SDL_Rect& b : boxes) {
        SDL_Rect inside;
        if (!SDL_IntersectRect(&b, &screen, &inside)) continue;
        const int c0 = (inside.x - screen.x) / kTile,
                  c1 = (inside.x - screen.x + inside.w - 1) / kTile;
        const int r0 = (inside.y - screen.y) / kTile,
                  r1 = (inside.y - screen.y + inside.h - 1) / kTile;
        for (int r = r0; r <= r1; ++r)
            std::fill(marked.begin() + r * columns + c0, marked.begin() + r * columns + c1 + 1, 1);
    }
    boxes.clear();
    long long covered = 0;
    for (int r = 0; r < rows; ++r) {
        const std::size_t rowBegin = boxes.size();  // a run may extend a box ending above it
        for (int c = 0; c < columns;) {
            if (!marked[static_cast<std::size_t>(r) * columns + c]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < columns && marked[static_cast<std::size_t>(r) * columns + end]) ++end;
            SDL_Rect run{screen.x + c * kTile, screen.y + r * kTile, (end - c) * kTile, kTile};
            SDL_Rect clipped;
            SDL_IntersectRect(&run, &screen, &clipped);
            covered += area(clipped);
            bool extended = false;
            for (std::size_t k = 0; k < rowBegin && !extended; ++k) {
                SDL_Rect& above = boxes[k];
                if (above.x == clipped.x && above.w == clipped.w &&
                    above.y + above.h == clipped.y) {
                    above.h += clipped.h;
                    extended = true;
                }
            }
            if (!extended) boxes.push_back(clipped);
            c = end;
        }
    }
    if (covered * 10 > area(screen) * 7) boxes.assign(1, screen);
}

}  // namespace engine
