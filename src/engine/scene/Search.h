#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// Finding things on stage the way that a person would name them, for scripted play.

namespace engine {

/// The nodes of the running scene that answer to `what`, from front to back: visible, with their middle on screen.
///
/// A node answers to its name, to its text if it is a label, and to its picture's file name with or without the
/// folders. "board > cat" is a "cat" anywhere inside a "board"; "cat#2" is the second match alone.
std::vector<Node*> findAllShown(std::string_view what);
/// The first of them, or null.
Node* findShown(std::string_view what);

/// The middle of the node in the scene's space.
Vec2 middleOf(const Node& node);

/// The visible tree, one node a line.
std::string describeStage();

}  // namespace engine
