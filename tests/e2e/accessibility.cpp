/*
 * Answers questions about one snapshot of a program's accessibility tree, held as a flat vector.
 * Parent indexes lead upwards, while a subtree is the run of deeper nodes right after its root, so
 * the nodes must stay in depth-first order with parents before their contents. Searches scan from
 * the front and give an index, or -1 for nothing found; an index is good only for the tree it came
 * from.
 */
#include "e2e/accessibility.h"

#include <QStringList>

namespace e2e {

namespace {

const QStringList kWindowRoles = {QStringLiteral("frame"),          QStringLiteral("dialog"),
                                  QStringLiteral("alert"),          QStringLiteral("window"),
                                  QStringLiteral("internal frame"), QStringLiteral("file chooser")};

}  // namespace

bool isWindowRole(const QString& role) {
  return kWindowRoles.contains(role);
}

bool Tree::inside(int node, int ancestor) const {
  // A negative ancestor means no limit, so find(-1, ...) searches the whole program.
  if (ancestor < 0) return true;
  // The climb starts at the node itself, so a node counts as inside itself.
  for (int n = node; n >= 0; n = nodes_[std::size_t(n)].parent)
    if (n == ancestor) return true;
  return false;
}

QRect Tree::visibleArea(int node) const {
  const Node& n = nodes_[std::size_t(node)];
  // A window may pass without the showing flag, since an inner window does not report it.
  if (!n.showing && !isWindowRole(n.role)) return {};
  QRect area = n.area;
  for (int p = n.parent; p >= 0; p = nodes_[std::size_t(p)].parent) {
    const Node& a = nodes_[std::size_t(p)];
    // The application object and the panes the toolkit leaves without a place do not clip.
    if (a.area.isEmpty()) continue;
    // A control at x 90, 40 wide, in a pane covering 0 to 99 keeps only 90 to 99, so a click at
    // the centre of the result lands on the part in view. Once the area is empty it stays empty.
    area &= a.area;
    // A drop-down menu is a window of its own, over the bar it comes from.
    if (a.role == QLatin1String("popup menu")) break;
  }
  return area;
}

int Tree::window(const QString& title) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    // A window without an area is passed over, and the scan goes on to a later one with the same
    // title.
    if (n.name != title || !isWindowRole(n.role) || n.area.isEmpty()) continue;
    if (n.showing) return int(i);
    // A window inside the main window does not say that it is showing; its contents do.
    for (std::size_t c = i + 1; c < nodes_.size() && nodes_[c].depth > n.depth; ++c)
      if (nodes_[c].parent == int(i) && nodes_[c].showing) return int(i);
  }
  return -1;
}

int Tree::find(int window, const QStringList& roles, const QString& name) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    // A combo box is found by its label or by the item it shows.
    const bool named = n.name == name || (n.role == QLatin1String("combo box") && n.text == name);
    // The first match in tree order wins when several controls share a name.
    if (n.showing && named && roles.contains(n.role) && inside(int(i), window)) return int(i);
  }
  return -1;
}

std::vector<int> Tree::all(int window, const QString& role) const {
  std::vector<int> found;
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].showing && nodes_[i].role == role && inside(int(i), window)) found.push_back(int(i));
  return found;
}

// Unlike window(), this relies on the box's own showing flag.
int Tree::messageBox() const {
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].showing && nodes_[i].role == QLatin1String("alert") && !nodes_[i].area.isEmpty())
      return int(i);
  return -1;
}

// Hidden labels are included too. Desktop::answerTheMessageBox compares this text to tell whether
// the message has changed.
QString Tree::labels(int node) const {
  QStringList texts;
  for (std::size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].role == QLatin1String("label") && !nodes_[i].name.isEmpty() && inside(int(i), node))
      texts << nodes_[i].name;
  return texts.join(QStringLiteral(" | "));
}

QString Tree::windows() const {
  QStringList found;
  for (const Node& n : nodes_)
    if (isWindowRole(n.role))
      found << QStringLiteral("%1 \"%2\" (%3,%4 %5x%6%7)")
                   .arg(n.role, n.name)
                   .arg(n.area.x())
                   .arg(n.area.y())
                   .arg(n.area.width())
                   .arg(n.area.height())
                   .arg(n.showing ? QStringLiteral(", showing") : QString());
  return found.join(QStringLiteral("; "));
}

QString Tree::describe(int node) const {
  QStringList lines;
  // The node must be a valid index here: a -1 from a failed search must not be passed in.
  const int base = nodes_[std::size_t(node)].depth;
  for (std::size_t i = std::size_t(node); i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    // The first node no deeper than the start ends the subtree; the start itself is exempt, as its
    // depth equals base.
    if (i != std::size_t(node) && n.depth <= base) break;
    // Skips only this line, not what lies below it, so the contents of an inner window that does
    // not say it is showing are still listed.
    if (!n.showing) continue;
    lines << QString(2 * (n.depth - base), QLatin1Char(' ')) +
                 QStringLiteral("%1 '%2' (%3,%4 %5x%6)%7")
                     .arg(n.role, n.name)
                     .arg(n.area.x())
                     .arg(n.area.y())
                     .arg(n.area.width())
                     .arg(n.area.height())
                     .arg(n.checked ? QStringLiteral(" checked") : QString());
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace e2e
