#pragma once

#include "stage/stage.h"

/// Finding things on a stage from outside, as a person in front of it would.
namespace quelmarin::support {

/// `path` is instance names joined by dots; each step finds the nearest descendant of that name.
/// Null if there is none.
stage::Node* find_node(stage::Node& from, const QString& path);

/// A stage point at which a finger hits the node or one of its descendants, as near to its middle as
/// can be. Nothing if it is hidden, covered or off the stage.
std::optional<QPointF> touch_point(stage::Stage& stage, stage::Node& node);

} // namespace quelmarin::support
