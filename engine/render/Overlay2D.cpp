/*
 * Keeps one process-wide list of quads that both Submit overloads append to and that the drawing
 * side reads and empties through the reference Pending returns.
 */
#include "engine/render/Overlay2D.h"

namespace eng {
namespace {
std::vector<Quad2D>& Queue() {
  static std::vector<Quad2D> q;
  return q;
}
}  // namespace

void Overlay2D::Submit(const Quad2D& q) { Queue().push_back(q); }

void Overlay2D::Submit(std::vector<Quad2D>&& quads) {
  auto& q = Queue();
  if (q.empty()) {
    q = std::move(quads);
  } else {
    q.insert(q.end(), std::make_move_iterator(quads.begin()), std::make_move_iterator(quads.end()));
  }
}

std::vector<Quad2D>& Overlay2D::Pending() { return Queue(); }

}  // namespace eng
