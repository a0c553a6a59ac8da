/*
 * Plain value types with defaulted equality; the free helpers build rectangles from edges or from
 * a size and clip one rectangle by another.
 */
#pragma once
// Points, sizes and rectangles in pixels. A rectangle holds its left/top
// edges and the edges just past its right/bottom.
namespace fw {

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int cx = 0, cy = 0;
    bool operator==(const TSize&) const = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    // Rect(5, 0, 5, 10) is empty though its height is 10, since it has no width.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TRect&) const = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }
// Bounds(2, 3, 10, 4) gives Rect(2, 3, 12, 7).
inline TRect Bounds(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }
inline TRect Intersect(const TRect& a, const TRect& b) {
    TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
            a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
    // Disjoint or touching inputs come back as the all-zero rectangle, so any two empty
    // intersections compare equal.
    if (r.IsEmpty()) return {};
    return r;
}

} // namespace fw
