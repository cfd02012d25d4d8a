#pragma once

#include "stage/art.h"
#include "stage/clip.h"
#include "ui/segments.h"

/// A wheel of fortune in layers, back to front: rim, one face or several rings, gloss, hub, pointer.
/// Only the faces turn. All but the pointer are centred on the origin.
namespace quelmarin::ui {

struct WheelFace {
    std::vector<Segment> segments;
    double radius = 200;
    double inner_radius = 0; ///< Above 0 the face is a ring.
    double text_size = 0;    ///< 0 fits the labels to the segments.
    double text_radius = 0;  ///< 0 sets them near the edge of a disc, or in the middle of a ring.
};

/// Each label stands upright when its segment is at the top.
stage::Art wheel_face_art(WheelFace face);
/// A gold-edged band of `width` with bulbs, around a face of `radius`, and its shadow.
stage::Art wheel_rim_art(double radius, double width = 26, int bulb_count = 20);
/// The same rim as two layers, the dark well under the face and the band with its shadow, for a wheel
/// that grows: stretched, the band alone is a thin ring, and the well costs only a fill.
struct WheelRim {
    stage::Art well;
    stage::Art band;
};
WheelRim wheel_rim_parts(double radius, double width = 26, int bulb_count = 20);
/// The light on a face of `radius` and the rim's shade, which stay where they are while it turns.
stage::Art wheel_gloss_art(double radius);
/// A gold-framed boss for the result or an emblem to stand on.
stage::Art wheel_hub_art(double radius, const QColor& colour = QColor(0x1a, 0x20, 0x29));
/// Points down, with its tip at the origin.
stage::Art wheel_pointer_art(double length = 52);
/// Lights up the segment under the pointer: the picture for a `Glow` at the wheel's centre.
stage::Art wheel_highlight_art(double inner_radius, double radius, int segment_count);

/// Lies on a rim of the same measures, and makes its bulbs chase each other while it plays.
class WheelLights : public stage::Clip {
public:
    explicit WheelLights(double radius, double width = 26, int bulb_count = 20);
};

/// All layers in one still picture, as for a lobby tile.
void draw_number_wheel(QPainter& painter, const WheelFace& face);

} // namespace quelmarin::ui
