#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// The layouts are given in twips: 15 twips to a pixel at 96 dots per inch.
namespace twips {
constexpr int kPerPixel = 15;
// Rounds to the nearest pixel, negative places as positive ones (a frame drawn 240 twips above its
// window's top edge lies 16 pixels above it); 15 is odd, so no place lies half-way between two pixels.
constexpr int px(int tw) {
    return tw >= 0 ? (tw + kPerPixel / 2) / kPerPixel : -((-tw + kPerPixel / 2) / kPerPixel);
}
inline QPoint point(int x, int y) { return {px(x), px(y)}; }
inline QSize size(int w, int h) { return {px(w), px(h)}; }
inline QRect rect(int x, int y, int w, int h) { return {px(x), px(y), px(w), px(h)}; }
} // namespace twips

// Colours written as RGB triples in the layouts.
constexpr unsigned rgb(unsigned r, unsigned g, unsigned b) { return (r << 16) | (g << 8) | b; }
// Colours written the old way, &H00BBGGRR&: blue in the high byte, red in the low one.
constexpr unsigned bgr(unsigned v) { return rgb(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
constexpr unsigned kNoColour = 0xFFFFFFFFu;
inline QColor toQColor(unsigned c) { return QColor::fromRgb((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
