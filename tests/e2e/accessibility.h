#pragma once

#include <QRect>
#include <QString>

#include <vector>

namespace e2e {

// One object of a program's accessibility tree: what a person sees of a control, as the program
// itself tells it (role, name, state, place on the screen and, for an editable text, its text).
struct Node {
  int depth = 0;
  int parent = -1;
  QString role;
  QString name;
  QString text;
  QRect area;
  bool showing = false;
  bool enabled = false;
  bool checked = false;
  bool focused = false;
};

// The accessibility tree of one program, read in one go.
class Tree {
 public:
  // Parses the listing printed by printTree().
  static Tree parse(const QString& listing);

  const std::vector<Node>& nodes() const { return nodes_; }
  bool empty() const { return nodes_.empty(); }

  // The window (frame, dialog or message) with this title that is on the screen, or -1.
  int window(const QString& title) const;
  // The first control on the screen with one of these roles and this name inside the window, or -1.
  int find(int window, const QStringList& roles, const QString& name) const;
  // The controls on the screen with this role inside the window, in order.
  std::vector<int> all(int window, const QString& role) const;
  // The part of the control that is not hidden by the edges of the windows and panes around it.
  QRect visibleArea(int node) const;
  // The first message box on the screen, or -1.
  int messageBox() const;
  // The texts of the labels inside a node, joined by " | ".
  QString labels(int node) const;
  bool inside(int node, int ancestor) const;
  // The windows in the tree with their state, for failure messages.
  QString windows() const;
  // The listing of a subtree, for failure messages.
  QString describe(int node) const;

 private:
  std::vector<Node> nodes_;
};

// Prints the accessibility tree of the program with this process id (used by the probe mode of the
// test program, which runs in a fresh process each time so that nothing is read from a stale cache).
int printTree(long pid);

}  // namespace e2e
