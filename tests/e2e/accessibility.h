#pragma once

#include <QHash>
#include <QRect>
#include <QString>

#include <vector>

namespace e2e {

// One object of a program's accessibility tree: what a person sees of a control, as the program
// itself tells it (role, name, state, place on the screen and, for an editable text, its text; for a
// combo box, its current item).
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
  // The key that presses a button, as the program tells it ("Alt+F"); read only when asked for.
  QString keyBinding;
};

// Whether objects of this role are windows: frames, dialogs, message boxes, windows inside the main window.
bool isWindowRole(const QString& role);

// The accessibility tree of one program, read in one go.
class Tree {
 public:
  const std::vector<Node>& nodes() const { return nodes_; }
  bool empty() const { return nodes_.empty(); }

  // The window (frame, dialog or message) with this title that is on the screen, or -1.
  int window(const QString& title) const;
  // The first control on the screen with one of these roles and this name inside the window, or -1;
  // a combo box also by the item it shows.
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
  friend class TreeReader;
  std::vector<Node> nodes_;
};

// Reads the accessibility tree of one program straight from the accessibility bus of a desktop,
// over one connection kept from read to read. Every property is asked of the program at each read,
// so nothing comes from a cache. What is not on the screen is not walked: of a hidden control only
// the control itself is read, not its contents (a window is always walked, since a window inside the
// main window does not say it is showing while its contents do).
class TreeReader {
 public:
  // sessionBus: the address of the desktop's session bus, through which the accessibility bus is found.
  explicit TreeReader(QString sessionBus);
  ~TreeReader();
  TreeReader(const TreeReader&) = delete;
  TreeReader& operator=(const TreeReader&) = delete;

  // The tree of the program with this process id; empty while the program has not published it yet.
  // False, with the reason, when the accessibility bus cannot be reached.
  bool read(long pid, Tree& tree, QString& error);
  // Whether the reads also ask every button for the key that presses it (one more call a button).
  void setReadsKeyBindings(bool on) { readsKeyBindings_ = on; }

 private:
  bool connect(QString& error);
  QString programOn(long pid);

  QString sessionBus_;
  QString connectionName_;
  bool connected_ = false;
  QString program_;                // the program's name on the accessibility bus, once found
  QHash<QString, QString> roles_;  // the role of each object read, by its path
  bool readsKeyBindings_ = false;
};

}  // namespace e2e
